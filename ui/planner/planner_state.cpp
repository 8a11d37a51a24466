// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_state.h"

#include <QLineEdit>
#include <QSettings>
#include <QValidator>

#include "ui/planner/convention_group.h"
#include "ui/widgets/settings_saved.h"

namespace ui {
namespace {

// Keeps the planner's inputs, choices and window layout between runs in the application's
// settings, under one group named planner. Loading and saving walk the same key tables, so a
// table's order ties each key to its slot in the state's arrays, and both sides must use the same
// key and the same stored form. Loading gives nothing until a state has been saved; after that, a
// missing or ill-typed value falls back on its own without spoiling the rest. Texts come back
// unchecked from loading, and a separate step puts one into a field only if the field's validator
// accepts it.
constexpr std::array<const char*, 6> kSavingsKeys{"initial", "monthly", "years", "rate", "target", "months"};
constexpr std::array<const char*, 3> kRiskKeys{"expectedReturn", "risk", "runs"};
// The same three inputs as above under keys of their own: all keys share one flat group, so a
// repeated name would make one page overwrite the other's value.
constexpr std::array<const char*, 3> kDrawdownRiskKeys{"drawdownExpectedReturn", "drawdownRisk", "drawdownRuns"};
constexpr std::array<const char*, 5> kDrawdownKeys{"drawdownStart", "drawdownRate", "drawdownMonthly", "drawdownYears",
                                                   "drawdownMonths"};
constexpr std::array<const char*, 4> kSplitterKeys{"growthSplitter", "savingsSplitter", "drawdownSplitter",
                                                   "factorsSplitter"};
constexpr std::array<const char*, 5> kScheduleKeys{"raise", "raiseYen", "depositYears", "changes", "lumps"};
constexpr std::array<const char*, 5> kFactorKeys{"factorRateFrom", "factorRateTo", "factorRateStep", "factorYears",
                                                 "factorAmount"};

}  // namespace

std::optional<PlannerState> LoadPlannerState() {
  // A file that does not parse reads as holding nothing, or what parsed of it.
  QSettings settings;
  settings.beginGroup(QStringLiteral("planner"));
  // Saving always writes the page, so its absence means that no state was ever saved here.
  if (!settings.contains(QStringLiteral("page"))) return std::nullopt;
  // Each value read as its own kind: a list or a number where a text
  // belongs reads as nothing.
  const auto text = [&settings](QAnyStringView key) {
    // A list such as 5:30000,10:0 typed by hand into an INI file without quotes comes back as a
    // QStringList, not a QString, and so reads as empty. A missing key gives an invalid QVariant,
    // with the same result.
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
  };
  PlannerState state;
  for (std::size_t i = 0; i < kSavingsKeys.size(); ++i) state.savings[i] = text(kSavingsKeys[i]);
  for (std::size_t i = 0; i < kRiskKeys.size(); ++i) state.risk[i] = text(kRiskKeys[i]);
  // Saved as a bool, not as text, so it is read with toBool, which takes a stored bool and the
  // text "true" alike; text() would drop a real bool.
  state.riskOpen = settings.value(QStringLiteral("riskOpen")).toBool();
  for (std::size_t i = 0; i < kDrawdownRiskKeys.size(); ++i) state.drawdownRisk[i] = text(kDrawdownRiskKeys[i]);
  state.drawdownRiskOpen = settings.value(QStringLiteral("drawdownRiskOpen")).toBool();
  for (std::size_t i = 0; i < kDrawdownKeys.size(); ++i) state.drawdown[i] = text(kDrawdownKeys[i]);
  // A key that was not saved stays out of the map, so it can be told from one saved as empty.
  for (const QString& key : ConventionGroup::Keys())
    if (settings.contains(key)) state.conventions[key] = text(key);
  state.afterTax = text("afterTax") == QLatin1String("true");
  // A number, or the first choice; one that is not among the choices is
  // passed over where it is chosen.
  const auto choice = [&text](const char* key) { return text(key).toInt(); };
  state.page = choice("page");
  state.question = choice("question");
  // Remembered before the start and the rate could be sought: whether the
  // years were given.
  state.drawdownQuestion = settings.contains(QStringLiteral("drawdownQuestion"))
                               ? choice("drawdownQuestion")
                               : (text("termGiven") == QLatin1String("true") ? 1 : 0);
  state.drawdownCost = text("drawdownCost");
  // Remembered before there was a 係数表: its starting inputs.
  state.scheduleOpen = text("scheduleOpen") == QLatin1String("true");
  for (std::size_t i = 0; i < kScheduleKeys.size(); ++i) state.schedule[i] = text(kScheduleKeys[i]);
  // Saving always writes this key, so it tells whether the factor inputs below were ever saved or
  // are merely empty.
  state.factors.remembered = settings.contains(QStringLiteral("factor"));
  state.factors.factor = choice("factor");
  for (std::size_t i = 0; i < kFactorKeys.size(); ++i) state.factors.texts[i] = text(kFactorKeys[i]);
  state.factors.cell = {choice("factorColumn"), choice("factorRow")};
  // Filled by position: two texts or two flags swapped here would still compile and land in each
  // other's place.
  state.drawdownChoices = {choice("drawdownWay"), text("drawdownPercent"), text("drawdownAge"),
                           text("drawdownContinues") == QLatin1String("true"),
                           text("drawdownNet") == QLatin1String("true"), text("drawdownHold")};
  state.geometry = settings.value(QStringLiteral("geometry")).toByteArray();
  for (std::size_t i = 0; i < kSplitterKeys.size(); ++i)
    state.splitters[i] = settings.value(QLatin1String(kSplitterKeys[i])).toByteArray();
  return state;
}

void SavePlannerState(const PlannerState& state, QWidget* window) {
  QSettings settings;
  settings.beginGroup(QStringLiteral("planner"));
  for (std::size_t i = 0; i < kSavingsKeys.size(); ++i)
    settings.setValue(QLatin1String(kSavingsKeys[i]), state.savings[i]);
  for (std::size_t i = 0; i < kRiskKeys.size(); ++i) settings.setValue(QLatin1String(kRiskKeys[i]), state.risk[i]);
  settings.setValue(QStringLiteral("riskOpen"), state.riskOpen);
  for (std::size_t i = 0; i < kDrawdownRiskKeys.size(); ++i)
    settings.setValue(QLatin1String(kDrawdownRiskKeys[i]), state.drawdownRisk[i]);
  settings.setValue(QStringLiteral("drawdownRiskOpen"), state.drawdownRiskOpen);
  for (std::size_t i = 0; i < kDrawdownKeys.size(); ++i)
    settings.setValue(QLatin1String(kDrawdownKeys[i]), state.drawdown[i]);
  // Only the keys in the map are written; one that is not there keeps what the settings already
  // hold.
  for (auto value = state.conventions.cbegin(); value != state.conventions.cend(); ++value)
    settings.setValue(value.key(), value.value());
  // Numbers go in as text because loading accepts only strings: a stored integer would read as
  // empty, and so as 0.
  settings.setValue(QStringLiteral("question"), QString::number(state.question));
  settings.setValue(QStringLiteral("drawdownQuestion"), QString::number(state.drawdownQuestion));
  settings.setValue(QStringLiteral("drawdownCost"), state.drawdownCost);
  settings.setValue(QStringLiteral("scheduleOpen"), state.scheduleOpen ? QStringLiteral("true") : QStringLiteral("false"));
  for (std::size_t i = 0; i < kScheduleKeys.size(); ++i)
    settings.setValue(QLatin1String(kScheduleKeys[i]), state.schedule[i]);
  settings.setValue(QStringLiteral("factor"), QString::number(state.factors.factor));
  for (std::size_t i = 0; i < kFactorKeys.size(); ++i)
    settings.setValue(QLatin1String(kFactorKeys[i]), state.factors.texts[i]);
  settings.setValue(QStringLiteral("factorColumn"), QString::number(state.factors.cell.x()));
  settings.setValue(QStringLiteral("factorRow"), QString::number(state.factors.cell.y()));
  settings.setValue(QStringLiteral("drawdownWay"), QString::number(state.drawdownChoices.way));
  settings.setValue(QStringLiteral("drawdownPercent"), state.drawdownChoices.percent);
  settings.setValue(QStringLiteral("drawdownAge"), state.drawdownChoices.age);
  settings.setValue(QStringLiteral("drawdownContinues"),
                    state.drawdownChoices.continues ? QStringLiteral("true") : QStringLiteral("false"));
  settings.setValue(QStringLiteral("drawdownHold"), state.drawdownChoices.hold);
  settings.setValue(QStringLiteral("drawdownNet"),
                    state.drawdownChoices.net ? QStringLiteral("true") : QStringLiteral("false"));
  settings.setValue(QStringLiteral("afterTax"), state.afterTax ? QStringLiteral("true") : QStringLiteral("false"));
  settings.setValue(QStringLiteral("page"), QString::number(state.page));
  settings.setValue(QStringLiteral("geometry"), state.geometry);
  for (std::size_t i = 0; i < kSplitterKeys.size(); ++i)
    settings.setValue(QLatin1String(kSplitterKeys[i]), state.splitters[i]);
  // The group is closed first, so that SaveSettings gets the settings at their root and not inside
  // planner.
  settings.endGroup();
  SaveSettings(settings, window);
}

// The text is taken by value because validate may change its argument, and what it leaves is what
// the field gets. Text that is invalid or only a beginning leaves the field as it was. The field
// must have a validator.
void RestoreText(QLineEdit* field, QString text) {
  int at = 0;
  if (field->validator()->validate(text, at) == QValidator::Acceptable) field->setText(text);
}

}  // namespace ui
