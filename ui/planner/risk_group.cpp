// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/risk_group.h"

#include <QGridLayout>

#include "ui/planner/plan_field.h"
#include "ui/planner/planner_state.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/refusal_text.h"

namespace ui {
namespace {

// A count of runs, grouped as an amount is.
constexpr FieldKind kRunsField{7, false, true, core::kPlanAmountPattern};

// The order is a contract: the drawdown table below borrows labels and tips by index, and inputs()
// and texts() read positions 0, 1 and 2 as return, risk and runs. Moving a row here means moving
// it in all of them.
constexpr std::array<PlanQuantity, 3> kSavingsFields{{
    {"txtReturn", "想定リターン(&X)", "％", &kRateField, core::Input::Return, "一年の収益の期待値（%1）。空欄なら年利率"},
    {"txtRisk", "リスク(標準偏差)(&W)", "％", &kRateField, core::Input::Risk,
     "一年の収益の標準偏差（%1）。空欄ならリスクを考えない"},
    {"txtRuns", "試行回数(&Q)", "回", &kRunsField, core::Input::Runs, "引く経路の数（%1）。空欄なら%2"},
}};
// The same on the drawdown page, under names of their own.
constexpr std::array<PlanQuantity, 3> kDrawdownFields{{
    {"txtDrawReturn", kSavingsFields[0].label, "％", &kRateField, core::Input::Return, kSavingsFields[0].tip},
    {"txtDrawRisk", kSavingsFields[1].label, "％", &kRateField, core::Input::Risk, kSavingsFields[1].tip},
    {"txtDrawRuns", kSavingsFields[2].label, "回", &kRunsField, core::Input::Runs, kSavingsFields[2].tip},
}};

}  // namespace

// The flow settles everything that differs between the two pages: the group's name, the table its
// fields are built from and the calculation they belong to. Any flow but Saving gets the drawdown
// set.
RiskGroup::RiskGroup(core::Flow flow, const Beep& beep, QWidget* parent)
    : FoldingGroup(QStringLiteral("リスク(&V)"),
                   flow == core::Flow::Saving ? QStringLiteral("grpRisk") : QStringLiteral("grpDrawRisk"),
                   QStringLiteral("収益の振れで計画がどこまで届くか：多くの経路の幅と確率"), parent) {
  const bool saving = flow == core::Flow::Saving;
  const auto& fields = saving ? kSavingsFields : kDrawdownFields;
  auto* grid = new QGridLayout(body());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields_[i] = new PlanField(fields[i], saving ? core::Calculation::Savings : core::Calculation::Withdraw, false,
                               grid, static_cast<int>(i), 0, body(), beep);
    connect(fields_[i], &PlanField::changed, this, &RiskGroup::changed);
  }
}

// The default comes from the Savings row whichever page asks, as the inputs don't record their
// page. Typed text may hold grouping commas, which toInt would refuse: "10,000" is read as 10000.
// Text that is no number gives 0.
int RiskInputs::runCount() const {
  if (runs.isEmpty()) return static_cast<int>(DefaultOf(core::Calculation::Savings, core::Input::Runs).value_or(0));
  return QString(runs).remove(QLatin1Char(',')).toInt();
}

// A closed group gives three empty strings, so asked() is false whatever is still typed in the
// fields.
RiskInputs RiskGroup::inputs() const {
  if (!isChecked()) return {};
  return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
}

// The group itself comes first, then its entries in table order. The cast is there because the
// list holds non-const widgets while this method is const.
QList<QWidget*> RiskGroup::controls() const {
  QList<QWidget*> controls{const_cast<RiskGroup*>(this)};
  for (const PlanField* field : fields_) controls << field->entry();
  return controls;
}

// Unlike inputs(), this gives the texts of a closed group too, so that what was typed is
// remembered.
std::array<QString, 3> RiskGroup::texts() const {
  return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
}

// Takes the texts in the order texts() gives them; the open state comes separately, since texts()
// does not hold it.
void RiskGroup::Restore(bool open, const std::array<QString, 3>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) RestoreText(fields_[i]->entry(), texts[i]);
  setChecked(open);
}

}  // namespace ui
