// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/convention_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <array>
#include <type_traits>

#include "ui/planner/planner_state.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/named_choice.h"
#include "ui/widgets/refusal_text.h"

namespace ui {
namespace {

// A bonus, as a monthly deposit is entered.
constexpr FieldKind kBonusField{10, false, true, core::kPlanAmountPattern};

// A choice's member: its items stand for the member's enum values in order.
struct ChoiceMember {
  int (*get)(const ConventionInputs&) = nullptr;
  void (*set)(ConventionInputs&, int) = nullptr;
};

template <auto member>
constexpr ChoiceMember Chosen() {
  using Enum = std::remove_cvref_t<decltype(ConventionInputs{}.*member)>;
  return {[](const ConventionInputs& in) { return static_cast<int>(in.*member); },
          [](ConventionInputs& in, int index) { in.*member = static_cast<Enum>(index); }};
}

// How a text is entered.
enum class Entry {
  Amount,  // yen, grouped as typed
  Rate,    // percent a year
  Months,  // the bonus months, read by their grammar
};

struct ConventionControl {
  const char* key;      // in the settings file
  const char* name;     // the control's object name
  QString caption;      // with its Alt key
  // A choice: its items, and the member they set.
  QStringList items{};
  ChoiceMember choice{};
  // A text: how it is entered, its unit, and the member it gives.
  Entry entry = Entry::Amount;
  const char* unit = "";
  QString ConventionInputs::*text = nullptr;
  core::Input input = core::Input::Bonus;  // whose range its tooltip gives
  bool savingsOnly = false;                // what a drawdown has no use for, not shown there
  // What one deposit or withdrawal a year has no use for, dimmed then, and
  // why: for deposits, and where it differs, for withdrawals.
  const char* monthlyOnly = nullptr;
  const char* drawnMonthlyOnly = nullptr;
  // A choice's items as one deposit a year reads them.
  QStringList yearlyItems{};
};

// In the order the controls are placed and Tab takes them, two to a row.
const std::array<ConventionControl, 8> kControls{{
    {.key = "rateBasis",
     .name = "cmbRateBasis",
     .caption = QStringLiteral("月利(&B)"),
     .items = {QStringLiteral("年利÷12"), QStringLiteral("年利の12乗根")},
     .choice = Chosen<&ConventionInputs::basis>(),
     .monthlyOnly = "毎年の積立は年利率で年に一度複利になり、月利を使いません",
     .drawnMonthlyOnly = "毎年の取り崩しは年利率で年に一度複利になり、月利を使いません"},
    // One deposit or withdrawal a plan year, compounded yearly: what the
    // tables' 年金終価係数 and 年金現価係数 assume. Beside the rate's basis.
    {.key = "frequency",
     .name = "cmbFrequency",
     .caption = QStringLiteral("頻度(&Z)"),
     .items = {QStringLiteral("毎月"), QStringLiteral("毎年")},
     .choice = Chosen<&ConventionInputs::frequency>()},
    {.key = "timing",
     .name = "cmbTiming",
     .caption = QStringLiteral("タイミング(&T)"),
     .items = {QStringLiteral("月末"), QStringLiteral("月初")},
     .choice = Chosen<&ConventionInputs::timing>(),
     .yearlyItems = {QStringLiteral("年末"), QStringLiteral("年初")}},
    {.key = "account",
     .name = "cmbAccount",
     .caption = QStringLiteral("口座(&C)"),
     .items = {QStringLiteral("課税口座"), QStringLiteral("NISA")},
     .choice = Chosen<&ConventionInputs::account>()},
    {.key = "bonus",
     .name = "txtBonus",
     .caption = QStringLiteral("ボーナス(&N)"),
     .entry = Entry::Amount,
     .unit = "円",
     .text = &ConventionInputs::bonus,
     .input = core::Input::Bonus,
     .savingsOnly = true,
     .monthlyOnly = "毎年の積立にボーナス月はありません"},
    {.key = "bonusMonths",
     .name = "txtBonusMonths",
     .caption = QStringLiteral("ボーナス月(&O)"),
     .entry = Entry::Months,
     .unit = "月",
     .text = &ConventionInputs::bonusMonths,
     .input = core::Input::BonusMonths,
     .savingsOnly = true,
     .monthlyOnly = "毎年の積立にボーナス月はありません"},
    {.key = "fee",
     .name = "txtFee",
     .caption = QStringLiteral("手数料(&F)"),
     .entry = Entry::Rate,
     .unit = "年％",
     .text = &ConventionInputs::fee,
     .input = core::Input::Fee},
    {.key = "inflation",
     .name = "txtInflation",
     .caption = QStringLiteral("インフレ率(&L)"),
     .entry = Entry::Rate,
     .unit = "年％",
     .text = &ConventionInputs::inflation,
     .input = core::Input::Inflation},
}};

}  // namespace

ConventionGroup::ConventionGroup(const Beep& beep, QWidget* parent)
    : QGroupBox(QStringLiteral("計算条件"), parent) {
  setObjectName(QStringLiteral("grpConventions"));
  auto* grid = new QGridLayout(this);
  const ConventionInputs defaults;
  // A text control, starting from its member's default.
  const auto field = [&](const ConventionControl& control) -> QLineEdit* {
    const core::Quantity& quantity = core::QuantityOf(core::Calculation::Savings, control.input);
    if (control.entry == Entry::Months) {
      auto* months = new QLineEdit(defaults.*control.text, this);
      months->setToolTip(QStringLiteral("ボーナスの月、%1〜%2をひとつかふたつ（%3）")
                             .arg(quantity.least)
                             .arg(quantity.most)
                             .arg(QString::fromUtf8(quantity.byDefault)));
      // Only what months are written with; whether they are months is for
      // their grammar to say, with its reason (core/bonus_months.h).
      months->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), months));
      return months;
    }
    auto* entry = new EntryField(control.entry == Entry::Amount ? kBonusField : kRateField, this);
    entry->setText(defaults.*control.text);
    entry->setToolTip(InputRange(core::Calculation::Savings, control.input));
    entry->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00,000,000")));
    connect(entry, &EntryField::refused, this, [beep] { beep(); });
    return entry;
  };
  for (const ConventionControl& control : kControls) {
    QWidget* widget = nullptr;
    if (control.text) {
      QLineEdit* text = field(control);
      connect(text, &QLineEdit::textChanged, this, &ConventionGroup::changed);
      widget = text;
    } else {
      // Read by its caption, as its name is set below.
      auto* box = new NamedChoice(this);
      box->addItems(control.items);
      box->setCurrentIndex(control.choice.get(defaults));
      connect(box, &QComboBox::currentIndexChanged, this, &ConventionGroup::changed);
      widget = box;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setAccessibleName(control.caption.section(QStringLiteral("(&"), 0, 0));
    // A caption with its key and a control, two to a row, so that the group
    // fits the side panel on a small or scaled screen; a choice, which has
    // no unit, takes the unit's room too. A row whose controls a drawdown
    // goes without takes no height there.
    auto* label = new QLabel(control.caption, this);
    label->setBuddy(widget);
    const int at = static_cast<int>(controls_.size());
    const int row = at / 2, column = 3 * (at % 2);
    grid->addWidget(label, row, column);
    grid->addWidget(widget, row, column + 1, 1, *control.unit ? 1 : 2);
    QLabel* unit = *control.unit ? new QLabel(QString::fromUtf8(control.unit), this) : nullptr;
    if (unit) grid->addWidget(unit, row, column + 2);
    controls_.push_back(widget);
    labels_.push_back(label);
    units_.push_back(unit);
    tips_.push_back(widget->toolTip());
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  connect(this, &ConventionGroup::changed, this, &ConventionGroup::Follow);
}

QStringList ConventionGroup::Keys() {
  QStringList keys;
  for (const ConventionControl& control : kControls) keys << QString::fromLatin1(control.key);
  return keys;
}

ConventionInputs ConventionGroup::inputs() const {
  ConventionInputs in;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ConventionControl& control = kControls[i];
    if (!control.text) control.choice.set(in, static_cast<const QComboBox*>(controls_[i])->currentIndex());
  }
  // A bonus dimmed for yearly deposits stands as typed, for monthly ones again.
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ConventionControl& control = kControls[i];
    if (control.text && !(in.frequency == core::Frequency::Yearly && control.monthlyOnly))
      in.*control.text = static_cast<const QLineEdit*>(controls_[i])->text();
  }
  return in;
}

ConventionValues ConventionGroup::values() const {
  ConventionValues values;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ConventionControl& control = kControls[i];
    values[QString::fromLatin1(control.key)] =
        control.text ? static_cast<const QLineEdit*>(controls_[i])->text()
                     : QString::number(static_cast<const QComboBox*>(controls_[i])->currentIndex());
  }
  return values;
}

void ConventionGroup::Restore(const ConventionValues& values) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ConventionControl& control = kControls[i];
    const auto value = values.constFind(QString::fromLatin1(control.key));
    if (value == values.constEnd()) continue;
    if (control.text) {
      RestoreText(static_cast<QLineEdit*>(controls_[i]), *value);
      continue;
    }
    auto* box = static_cast<QComboBox*>(controls_[i]);
    bool number = false;
    const int index = value->toInt(&number);
    if (number && index >= 0 && index < box->count()) box->setCurrentIndex(index);
  }
}

void ConventionGroup::SetFlow(core::Flow flow) {
  flow_ = flow;
  const bool saving = flow == core::Flow::Saving;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    controls_[i]->setEnabled(true);
    if (kControls[i].savingsOnly) {
      controls_[i]->setVisible(saving);
      labels_[i]->setVisible(saving);
      if (units_[i]) units_[i]->setVisible(saving);
    }
  }
  Follow();
}

void ConventionGroup::Follow() {
  const bool yearly = inputs().frequency == core::Frequency::Yearly;
  const bool drawing = flow_ == core::Flow::Withdrawing;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ConventionControl& control = kControls[i];
    if (control.monthlyOnly) {
      const bool unused = yearly;
      controls_[i]->setEnabled(!unused);
      labels_[i]->setEnabled(!unused);
      // Why it is dimmed, in its tooltip and for a screen reader.
      const char* said = drawing && control.drawnMonthlyOnly ? control.drawnMonthlyOnly : control.monthlyOnly;
      const QString why = unused ? QString::fromUtf8(said) : QString();
      controls_[i]->setAccessibleDescription(why);
      controls_[i]->setToolTip(unused ? why : tips_[i]);
    }
    if (!control.yearlyItems.isEmpty()) {
      auto* box = static_cast<QComboBox*>(controls_[i]);
      const QStringList& items = yearly ? control.yearlyItems : control.items;
      for (int item = 0; item < box->count(); ++item) box->setItemText(item, items.value(item));
    }
  }
}

void ConventionGroup::SetInflationUsed(bool used) {
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (kControls[i].text == &ConventionInputs::inflation) controls_[i]->setEnabled(used);
}

}  // namespace ui
