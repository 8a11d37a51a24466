// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/drawdown_page.h"

#include <QToolTip>

#include <QGridLayout>
#include <QPushButton>
#include <QValidator>

#include "core/withdrawal.h"
#include "ui/planner/convention_group.h"
#include "ui/planner/drawdown_view.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/plan_field.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/risk_group.h"
#include "ui/planner/risk_run.h"
#include "ui/planner/risk_view.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/refusal_text.h"
#include "ui/widgets/result_box.h"

namespace ui {
namespace {

constexpr core::Pattern kCenturyPattern{"###"};
constexpr FieldKind kStartField{15, false, true, core::kPlanAmountPattern};
constexpr FieldKind kWithdrawalField{11, false, true, core::kPlanAmountPattern};
constexpr FieldKind kDrawdownYearsField{3, false, false, kCenturyPattern};

enum Field { kStart, kRate, kMonthly, kYears };

constexpr std::array<PlanQuantity, 4> kFields{{
    {"txtStart", "取り崩し開始額(&S)", "円", &kStartField, core::Input::StartBalance},
    {"txtDrawRate", "年利率(&R)", "％", &kRateField, core::Input::Rate},
    {"txtWithdrawal", "毎月の取り崩し額(&M)", "円", &kWithdrawalField, core::Input::Withdrawal},
    {"txtDrawYears", "期間(&Y)", "年", &kDrawdownYearsField, core::Input::Years},
}};

// What of the start was paid in, for the tax on its sales: the start itself
// when left empty.
constexpr PlanQuantity kCostField{"txtCost", "取得価額(&Z)", "円", &kStartField, core::Input::Cost,
                                  "課税口座で売却益を求める元の払込額。空欄なら取り崩し開始額"};

}  // namespace

DrawdownPage::DrawdownPage(QWidget* page, int stripHeight, const Beep& beep, ConventionGroup* conventions,
                           std::function<QString()> savingsResult)
    : PlannerPage(page, stripHeight), beep_(beep), savingsResult_(std::move(savingsResult)), conventions_(conventions) {
  AddQuestions("grpDrawdownQuestion",
               {{"optLasts", QStringLiteral("期間（いつまでもつか）(&H)")},
                {"optWithdrawal", QStringLiteral("毎月の取り崩し額(&J)")},
                {"optFund", QStringLiteral("必要な開始額(&I)")},
                {"optDrawRate", QStringLiteral("必要な年利率(&P)")}},
               [this] { Ask(); });

  QGridLayout* grid = AddFields();
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The start's button on a row of its own under it.
    const int row = static_cast<int>(i) + (i > kStart ? 1 : 0);
    auto* field = new PlanField(kFields[i], core::Calculation::Withdraw, true, grid, row, 0, this, beep);
    connect(field, &PlanField::changed, this, &DrawdownPage::changed);
    fields_[i] = field;
  }
  cost_ = new PlanField(kCostField, core::Calculation::Withdraw, false, grid, static_cast<int>(kFields.size()) + 1, 0,
                        this, beep);
  connect(cost_, &PlanField::changed, this, &DrawdownPage::changed);
  fromSavings_ = new QPushButton(QStringLiteral("積立の結果から(&K)"), this);
  fromSavings_->setObjectName(QStringLiteral("cmdFromSavings"));
  fromSavings_->setToolTip(QStringLiteral("積立のページの最終残高（課税口座では税引後）を取り崩し開始額にします。"));
  connect(fromSavings_, &QPushButton::clicked, this, &DrawdownPage::TakeSavingsResult);
  grid->addWidget(fromSavings_, 1, 1, Qt::AlignLeft);
  risk_ = new RiskGroup(core::Flow::Withdrawing, beep, this);
  AddGroup(risk_);
  connect(risk_, &RiskGroup::changed, this, &DrawdownPage::changed);
  riskRun_ = new RiskRun(this);
  connect(riskRun_, &RiskRun::updated, this, &DrawdownPage::changed);
  MarkConventionsPlace();
  convention_ = AddLine("lblDrawConvention");
  taxLine_ = AddLine("lblBeforeTax");
  taxLine_->setText(kBeforeTax);
  rangeLine_ = AddLine("lblDrawRanges");
  AddFigures("lblDrawdown", QStringLiteral("drawdown"));
  Ask();
}


void DrawdownPage::TakeConventions() {
  QList<QWidget*> controls;
  for (const PlanField* field : fields_) {
    controls << field->entry();
    if (field->answer()) controls << field->answer();
    if (field == fields_[kStart]) controls << fromSavings_;
  }
  controls << cost_->entry();
  controls << risk_->controls();
  // A drawdown has no bonus, inflation or account of its own.
  PlaceConventions(conventions_, core::Flow::Withdrawing, controls);
}

namespace {

// The field each question solves for, in its order.
constexpr std::array<Field, 4> kSought{kYears, kMonthly, kStart, kRate};

}  // namespace

void DrawdownPage::Ask() {
  const Field sought = kSought[static_cast<std::size_t>(question())];
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetSolved(i == static_cast<std::size_t>(sought));
  // A start that is sought is not taken from the savings.
  fromSavings_->setEnabled(sought != kStart);
  emit changed();
}

void DrawdownPage::TakeSavingsResult() {
  const QString balance = savingsResult_();
  // Nothing to take, or more than a drawdown starts from.
  int at = 0;
  QString text = balance;
  if (balance.isEmpty() || fields_[kStart]->entry()->validator()->validate(text, at) != QValidator::Acceptable) {
    beep_();
    // Said at the field it would have filled, as a refused input is.
    QWidget* start = fields_[kStart]->entry();
    const QString why = balance.isEmpty()
                            ? QStringLiteral("積立のページに最終残高がありません。")
                            : QStringLiteral("積立の結果 %1円は、取り崩し開始額の上限 %2 を超えます。")
                                  .arg(balance, InputLimit(core::Calculation::Withdraw, core::Input::StartBalance));
    QToolTip::showText(start->mapToGlobal(QPoint(0, start->height())), why, start);
    return;
  }
  fields_[kStart]->entry()->setText(balance);
}

DrawdownInputs DrawdownPage::inputs() const {
  return {fields_[kStart]->text(),
          fields_[kRate]->text(),
          fields_[kMonthly]->text(),
          fields_[kYears]->text(),
          static_cast<DrawdownQuestion>(question()),
          conventions_->inputs(),
          afterTax_,
          cost_->text()};
}

void DrawdownPage::Refresh(core::Taxation taxation) {
  afterTax_ = taxation == core::Taxation::AfterTax;
  taxLine_->setText(afterTax_ ? kSalesTaxed : kBeforeTax);
  const DrawdownInputs in = inputs();
  convention_->setText(Convention(in.convention, core::Flow::Withdrawing));
  DrawdownAnswer answer = DrawdownView(in);
  ShowRanges(answer, in);
  pane()->Show(answer.figures);
  fields_[kSought[static_cast<std::size_t>(question())]]->ShowAnswer(answer.answer);
}

QStringList DrawdownPage::Notes() const {
  QStringList notes{convention_->text(), taxLine_->text()};
  if (!rangeLine_->text().isEmpty()) notes << rangeLine_->text();
  return notes;
}

void DrawdownPage::ShowRanges(DrawdownAnswer& answer, const DrawdownInputs& in) {
  const RiskInputs risk = risk_->inputs();
  auto* view = std::get_if<PlanView>(&answer.figures);
  // The ranges are of the drawdown's own questions: how long, how much.
  const bool termGiven = in.question == DrawdownQuestion::Withdrawal;
  const bool ranged = risk.asked() && view && (termGiven || in.question == DrawdownQuestion::Lasts);
  rangeLine_->setVisible(ranged);
  if (!ranged) return;
  const QString monthly = termGiven ? QString() : in.monthly, years = termGiven ? in.years : QString();
  const QStringList parts{in.start, in.rate, monthly, years, risk.expectedReturn, risk.risk, risk.runs,
                          Convention(in.convention, core::Flow::Withdrawing)};
  const std::string start = StdText(in.start), withdrawal = StdText(monthly), term = StdText(years),
                    expected = StdText(risk.expectedReturn.isEmpty() ? in.rate : risk.expectedReturn),
                    sigma = StdText(risk.risk), runs = StdText(risk.runs);
  const ConventionInputs convention = in.convention;
  const RiskWork work = [=](const std::string& runsNow, std::stop_token stop) -> std::optional<RiskOutcome> {
    const ConventionTexts texts(convention);
    const core::RiskOptions options{expected, sigma, runsNow.empty() ? runs : runsNow, {},
                                    core::ReturnModel::Lognormal, RiskRun::Threads()};
    core::DrawdownRisk ranges = core::DrawdownRanges(start, {withdrawal, term}, texts.get(), options, stop);
    if (!ranges) return std::nullopt;
    if (auto* refusal = std::get_if<core::Rejected>(&*ranges)) return RiskOutcome(*refusal);
    return RiskOutcome(std::move(std::get<core::DrawdownRange>(*ranges)));
  };
  const int count = risk.runs.isEmpty() ? core::kDefaultRuns : QString(risk.runs).remove(QLatin1Char(',')).toInt();
  const RiskShown* shown = riskRun_->For(parts.join(QChar(0x1F)), count, work);
  if (!shown) {
    rangeLine_->setText(QStringLiteral("幅を試算中…"));
    return;
  }
  if (const auto* refusal = std::get_if<core::Rejected>(&shown->outcome)) {
    rangeLine_->setText(PlanRefusal(*refusal, core::Calculation::Withdraw).reason);
    return;
  }
  const auto& range = std::get<core::DrawdownRange>(shown->outcome);
  AddRanges(*view, range.years, false);
  rangeLine_->setText(DrawdownSentence(range, shown->estimate));
}

bool DrawdownPage::riskOpen() const { return risk_->isChecked(); }

std::array<QString, 3> DrawdownPage::riskTexts() const { return risk_->texts(); }

void DrawdownPage::RestoreRisk(bool open, const std::array<QString, 3>& texts) { risk_->Restore(open, texts); }

std::array<QString, 4> DrawdownPage::texts() const {
  std::array<QString, 4> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields_[i]->text();
  return texts;
}

QString DrawdownPage::costText() const { return cost_->text(); }

void DrawdownPage::RestoreCost(const QString& text) { RestoreText(cost_->entry(), text); }

void DrawdownPage::Restore(const std::array<QString, 4>& texts, int sought) {
  for (std::size_t i = 0; i < texts.size(); ++i) RestoreText(fields_[i]->entry(), texts[i]);
  Choose(sought);
}

}  // namespace ui
