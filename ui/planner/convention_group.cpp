// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/convention_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "ui/planner/planner_state.h"
#include "ui/widgets/entry_field.h"

namespace ui {
namespace {

// A bonus, as a monthly deposit is entered.
constexpr FieldKind kBonusField{10, false, true, core::kPlanAmountPattern};

}  // namespace

ConventionGroup::ConventionGroup(const Beep& beep, QWidget* parent)
    : QGroupBox(QStringLiteral("計算条件"), parent) {
  setObjectName(QStringLiteral("grpConventions"));
  auto* grid = new QGridLayout(this);
  int at = 0;
  // A caption with its key and a control: the rate basis, whose choices are
  // long, on a row of its own, then two to a row, so that the group fits
  // the side panel on a small or scaled screen.
  const auto place = [&](const QString& caption, QWidget* control, const QString& unit = {}) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(control);
    control->setAccessibleName(caption.section(QStringLiteral("(&"), 0, 0));
    const int slot = at == 0 ? 0 : at + 1;
    const int row = slot / 2, column = 3 * (slot % 2);
    grid->addWidget(label, row, column);
    // The first, alone on its row, across the whole group.
    grid->addWidget(control, row, column + 1, 1, at == 0 ? 5 : 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, this), row, column + 2);
    controls_.push_back(control);
    ++at;
  };
  const auto choice = [&](const char* name, const QString& caption, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    connect(box, &QComboBox::currentIndexChanged, this, &ConventionGroup::changed);
    place(caption, box);
    return box;
  };
  const auto amount = [&](const char* name, const QString& caption, const FieldKind& kind, const QString& unit,
                          core::Input input) {
    auto* entry = new EntryField(kind, this);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setToolTip(QStringLiteral("0〜%1").arg(PlanLimit(input)));
    entry->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00,000,000")));
    connect(entry, &EntryField::refused, this, [beep] { beep(); });
    connect(entry, &QLineEdit::textChanged, this, &ConventionGroup::changed);
    place(caption, entry, unit);
    return entry;
  };
  choices_[0] = choice("cmbRateBasis", QStringLiteral("月利(&B)"),
                       {QStringLiteral("年利÷12"), QStringLiteral("年利の12乗根")});
  choices_[1] = choice("cmbTiming", QStringLiteral("タイミング(&T)"), {QStringLiteral("月末"), QStringLiteral("月初")});
  choices_[2] = choice("cmbAccount", QStringLiteral("口座(&C)"), {QStringLiteral("課税口座"), QStringLiteral("NISA")});
  texts_[0] = amount("txtBonus", QStringLiteral("ボーナス(&N)"), kBonusField, QStringLiteral("円"), core::Input::Bonus);
  auto* months = new QLineEdit(QStringLiteral("6,12"), this);
  months->setObjectName(QStringLiteral("txtBonusMonths"));
  months->setToolTip(QStringLiteral("ボーナスの月、1〜12をひとつかふたつ（6,12）"));
  // Only what months are written with; whether they are months is for
  // their grammar to say, with its reason (core/bonus_months.h).
  months->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), months));
  connect(months, &QLineEdit::textChanged, this, &ConventionGroup::changed);
  place(QStringLiteral("ボーナス月(&O)"), months, QStringLiteral("月"));
  texts_[1] = months;
  texts_[2] = amount("txtFee", QStringLiteral("手数料(&F)"), kRateField, QStringLiteral("年％"), core::Input::Fee);
  texts_[3] = amount("txtInflation", QStringLiteral("インフレ率(&L)"), kRateField, QStringLiteral("年％"),
                     core::Input::Inflation);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
}

ConventionInputs ConventionGroup::inputs() const {
  return {.basis = choices_[0]->currentIndex() == 1 ? core::RateBasis::Effective : core::RateBasis::Nominal,
          .timing = choices_[1]->currentIndex() == 1 ? core::Timing::Start : core::Timing::End,
          .bonus = texts_[0]->text(),
          .bonusMonths = texts_[1]->text(),
          .fee = texts_[2]->text(),
          .inflation = texts_[3]->text(),
          .account = choices_[2]->currentIndex() == 1 ? core::Account::Nisa : core::Account::Taxable};
}

std::array<QString, 4> ConventionGroup::texts() const {
  return {texts_[0]->text(), texts_[1]->text(), texts_[2]->text(), texts_[3]->text()};
}

std::array<int, 3> ConventionGroup::choices() const {
  return {choices_[0]->currentIndex(), choices_[1]->currentIndex(), choices_[2]->currentIndex()};
}

void ConventionGroup::Restore(const std::array<QString, 4>& texts, const std::array<int, 3>& choices) {
  for (std::size_t i = 0; i < texts.size(); ++i) RestoreText(texts_[i], texts[i]);
  for (std::size_t i = 0; i < choices.size(); ++i) choices_[i]->setCurrentIndex(choices[i]);
}

void ConventionGroup::SetFlow(core::Flow flow) {
  const bool saving = flow == core::Flow::Saving;
  for (QWidget* control : {static_cast<QWidget*>(choices_[2]), static_cast<QWidget*>(texts_[0]),
                           static_cast<QWidget*>(texts_[1]), static_cast<QWidget*>(texts_[3])})
    control->setEnabled(saving);
}

}  // namespace ui
