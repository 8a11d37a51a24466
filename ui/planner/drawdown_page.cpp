// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/drawdown_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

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
#include "ui/widgets/named_choice.h"
#include "ui/widgets/refusal_text.h"
#include "ui/widgets/result_box.h"

namespace ui {
namespace {

constexpr core::Pattern kCenturyPattern{"###"};
constexpr FieldKind kStartField{15, false, true, core::kPlanAmountPattern};
constexpr FieldKind kWithdrawalField{11, false, true, core::kPlanAmountPattern};
constexpr FieldKind kDrawdownYearsField{3, false, false, kCenturyPattern};
constexpr FieldKind kAgeField{3, false, false, kCenturyPattern};
constexpr core::Pattern kTwoDigitPattern{"##"};
constexpr FieldKind kHoldField{2, false, false, kTwoDigitPattern};

enum Field { kStart, kRate, kMonthly, kYears };

constexpr std::array<PlanQuantity, 4> kFields{{
    {"txtStart", "取り崩し開始額(&S)", "円", &kStartField, core::Input::StartBalance},
    {"txtDrawRate", "年利率(&R)", "％", &kRateField, core::Input::Rate},
    {"txtWithdrawal", "毎月の取り崩し額(&M)", "円", &kWithdrawalField, core::Input::Withdrawal},
    {"txtDrawYears", "期間(&Y)", "年", &kDrawdownYearsField, core::Input::Years, nullptr, true},
}};

// What of the start was paid in, for the tax on its sales: the start itself
// when left empty.
constexpr PlanQuantity kCostField{"txtCost", "取得価額(&U)", "円", &kStartField, core::Input::Cost,
                                  "課税口座で売却益を求める元の払込額。空欄なら取り崩し開始額"};

// 定率's share of the balance, and the age the rows and the axis go by.
constexpr PlanQuantity kPercentField{"txtDrawPercent", "割合(&E)", "年％", &kRateField,
                                     core::Input::WithdrawalPercent,
                                     "定率で毎年取り崩す残高の割合（0〜100％）。毎月はその12分の1"};
constexpr PlanQuantity kAgeQuantity{"txtAge", "年齢(&G)", "歳", &kAgeField, core::Input::Age,
                                    "表の最初の年の年齢（0〜120歳）。積立から続けるときは積立を始めるときの年齢。表と横軸を年齢で示します"};
// Continuing, the years the savings are held before the withdrawals.
constexpr PlanQuantity kHoldQuantity{"txtHold", "据え置き(&O)", "年", &kHoldField, std::nullopt,
                                     "積立のあと、取り崩しを始めるまで残高を運用だけで置く年数。積立と合わせて50年まで。空欄なら0年"};

// In the order of core::WithdrawalWay.
const std::array<QString, 4> kWays{QStringLiteral("定額"), QStringLiteral("定率"), QStringLiteral("物価連動"),
                                   QStringLiteral("期間指定")};

enum Row { kWayRow = static_cast<int>(kFields.size()) + 1, kCostRow };

// The question and the field of the withdrawal, their Alt keys kept when
// they are named a year's.
constexpr int kWithdrawalQuestion = static_cast<int>(DrawdownQuestion::Withdrawal);
QString WithdrawalCaption(core::Frequency frequency, const char* key) {
  const core::Quantity& withdrawal = core::QuantityOf(core::Calculation::Withdraw, core::Input::Withdrawal);
  return QString::fromUtf8(withdrawal.CaptionFor(frequency == core::Frequency::Yearly)) + QString::fromLatin1(key);
}

}  // namespace

DrawdownPage::DrawdownPage(QWidget* page, int stripHeight, const Beep& beep, ConventionGroup* conventions,
                           std::function<SavedPlan()> savedPlan)
    : PlannerPage(page, stripHeight), beep_(beep), savedPlan_(std::move(savedPlan)), conventions_(conventions) {
  AddQuestions("grpDrawdownQuestion",
               {{"optLasts", QStringLiteral("期間（いつまでもつか）(&H)")},
                {"optWithdrawal", WithdrawalCaption(core::Frequency::Monthly, "(&J)")},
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
  // The way, over what it takes: 定率's percent, the inflation of 計算条件
  // for 物価連動, the years for 期間指定.
  way_ = new NamedChoice(this);
  way_->setObjectName(QStringLiteral("cmbWay"));
  for (const QString& way : kWays) way_->addItem(way);
  way_->setAccessibleName(QStringLiteral("取り崩し方"));
  way_->setToolTip(QStringLiteral("定額：毎回同じ額　定率：残高の一定割合　物価連動：毎年インフレ率だけ増える額　"
                                  "期間指定：残高を残りの回数で割った額"));
  auto* wayCaption = new QLabel(QStringLiteral("取り崩し方(&D)"), this);
  wayCaption->setBuddy(way_);
  grid->addWidget(wayCaption, kWayRow, 0);
  // 定率's share beside the way, on its row.
  auto* wayRow = new QGridLayout;
  wayRow->addWidget(way_, 0, 0);
  grid->addLayout(wayRow, kWayRow, 1, 1, 2);
  connect(way_, &QComboBox::currentIndexChanged, this, &DrawdownPage::ShowWay);
  percent_ = new PlanField(kPercentField, core::Calculation::Withdraw, false, wayRow, 0, 1, this, beep);
  percent_->entry()->setAccessibleName(QStringLiteral("取り崩し率"));
  percent_->entry()->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000")));
  wayRow->setColumnStretch(2, 1);
  connect(percent_, &PlanField::changed, this, &DrawdownPage::changed);
  cost_ = new PlanField(kCostField, core::Calculation::Withdraw, false, grid, kCostRow, 0, this, beep);
  connect(cost_, &PlanField::changed, this, &DrawdownPage::changed);
  // A sum's own option in the place of 定率's share, which has none.
  net_ = new QCheckBox(QStringLiteral("受取額で指定(&N)"), this);
  net_->setObjectName(QStringLiteral("chkNet"));
  net_->setAccessibleName(QStringLiteral("取り崩し額を税引後の受取額で指定"));
  net_->setToolTip(QStringLiteral("取り崩し額を、税を引かれたあとに受け取る額とします。売却額はそれを受け取る最も少ない額です。"
                                  "税引後の課税口座で、取り崩し額を入力するときに使えます"));
  wayRow->addWidget(net_, 0, 1, 1, 3);
  connect(net_, &QCheckBox::toggled, this, &DrawdownPage::changed);

  continues_ = new QCheckBox(QStringLiteral("積立から続ける(&K)"), this);
  continues_->setAccessibleName(QStringLiteral("積立の結果から続ける"));
  continues_->setObjectName(QStringLiteral("chkContinue"));
  continues_->setToolTip(QStringLiteral("積立のページの計画の最後の残高から取り崩します。積立を変えると取り崩しも変わり、"
                                        "表とグラフは積立から取り崩しまで続けて示します。取得価額は積立の払込額です。"));
  connect(continues_, &QCheckBox::toggled, this, &DrawdownPage::ShowWay);
  // Under the start, and the age beside it, so that the panel fits a
  // scaled screen's height.
  auto* startRow = new QGridLayout;
  startRow->addWidget(continues_, 0, 0);
  startRow->setColumnStretch(1, 1);
  age_ = new PlanField(kAgeQuantity, core::Calculation::Savings, false, startRow, 0, 2, this, beep);
  age_->entry()->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00000")));
  connect(age_, &PlanField::changed, this, &DrawdownPage::changed);
  grid->addLayout(startRow, 1, 1, 1, 2);
  // Continuing, the hold in the place of the cost, which the savings give.
  hold_ = new PlanField(kHoldQuantity, core::Calculation::Savings, false, grid, kCostRow, 0, this, beep);
  connect(hold_, &PlanField::changed, this, &DrawdownPage::changed);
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
  ShowWay();
}


void DrawdownPage::TakeConventions() {
  QList<QWidget*> controls;
  for (const PlanField* field : fields_) {
    controls << field->entry();
    if (field->months()) controls << field->months();
    if (field->answer()) controls << field->answer();
    if (field == fields_[kStart]) controls << continues_ << age_->entry();
  }
  controls << way_ << percent_->entry() << net_ << cost_->entry() << hold_->entry();
  controls << risk_->controls();
  // A drawdown has no bonus of its own.
  PlaceConventions(conventions_, core::Flow::Withdrawing, controls);
  ShowWay();
}

void DrawdownPage::ShowWay() {
  const auto way = static_cast<core::WithdrawalWay>(way_->currentIndex());
  percent_->SetEnabled(way == core::WithdrawalWay::Percent);
  percent_->SetVisible(way == core::WithdrawalWay::Percent);
  net_->setVisible(way != core::WithdrawalWay::Percent);
  // The shared 計算条件, while they stand on this page.
  if (isAncestorOf(conventions_)) conventions_->SetInflationUsed(way == core::WithdrawalWay::Indexed);
  // A withdrawal that follows the balance is the answer, over the years given.
  const bool follows = FollowsBalance(way);
  const bool continuing = continues_->isChecked();
  OfferQuestion(static_cast<int>(DrawdownQuestion::Lasts), !follows);
  OfferQuestion(static_cast<int>(DrawdownQuestion::Rate), !follows);
  // A start the savings give is not sought, nor is the cost typed.
  OfferQuestion(static_cast<int>(DrawdownQuestion::Start), !follows && !continuing);
  cost_->SetEnabled(!continuing);
  cost_->SetVisible(!continuing);
  hold_->SetVisible(continuing);
  if (follows) Choose(static_cast<int>(DrawdownQuestion::Withdrawal));
  else if (continuing && question() == static_cast<int>(DrawdownQuestion::Start))
    Choose(static_cast<int>(DrawdownQuestion::Lasts));
  Ask();
}

namespace {

// The field each question solves for, in its order.
constexpr std::array<Field, 4> kSought{kYears, kMonthly, kStart, kRate};

}  // namespace

void DrawdownPage::Ask() {
  const Field sought = kSought[static_cast<std::size_t>(question())];
  // Continuing, the start shows what the savings come to.
  const bool followed = continues_->isChecked();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->SetSolved(i == static_cast<std::size_t>(sought) || (i == kStart && followed));
  // A start that is sought is not taken from the savings.
  continues_->setEnabled(sought != kStart);
  emit changed();
}

void DrawdownPage::NameWithdrawal(core::Frequency frequency) {
  fields_[kMonthly]->Rename(WithdrawalCaption(frequency, "(&M)"));
  RenameQuestion(kWithdrawalQuestion, WithdrawalCaption(frequency, "(&J)"));
  fields_[kYears]->SetMonthsUsed(frequency == core::Frequency::Monthly, "毎年の取り崩しの期間は年だけです");
}

bool DrawdownPage::netOffered() const {
  const auto way = static_cast<core::WithdrawalWay>(way_->currentIndex());
  return afterTax_ && conventions_->inputs().account != core::Account::Nisa && !FollowsBalance(way) &&
         question() == static_cast<int>(DrawdownQuestion::Lasts);
}

DrawdownInputs DrawdownPage::inputs() const {
  return {fields_[kStart]->text(),
          fields_[kRate]->text(),
          fields_[kMonthly]->text(),
          fields_[kYears]->text(),
          static_cast<DrawdownQuestion>(question()),
          conventions_->inputs(),
          afterTax_,
          netOffered() && net_->isChecked(),
          cost_->text(),
          static_cast<core::WithdrawalWay>(way_->currentIndex()),
          percent_->text(),
          age_->text(),
          continues_->isChecked() ? std::optional(savedPlan_()) : std::nullopt,
          hold_->text()};
}

void DrawdownPage::Refresh(core::Taxation taxation) {
  afterTax_ = taxation == core::Taxation::AfterTax;
  // First, so that a yearly drawdown's term is read without its months.
  NameWithdrawal(conventions_->inputs().frequency);
  net_->setEnabled(netOffered());
  const DrawdownInputs in = inputs();
  const bool nisa = in.convention.account == core::Account::Nisa;
  taxLine_->setText(!afterTax_ ? kBeforeTax : nisa ? kNisaSales : kSalesTaxed);
  DrawdownAnswer answer = DrawdownView(in);
  // What the figures follow, or while there are none, the convention alone.
  convention_->setText(answer.convention.isEmpty() ? Convention(in.convention, core::Flow::Withdrawing)
                                                   : answer.convention);
  ShowRanges(answer, in);
  pane()->Show(answer.figures);
  fields_[kSought[static_cast<std::size_t>(question())]]->ShowAnswer(answer.answer);
  if (in.continues && question() != static_cast<int>(DrawdownQuestion::Start))
    fields_[kStart]->ShowAnswer(answer.start, false);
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
  // Of a drawdown alone, whose years are the figures' own, and whose paths
  // of returns are drawn a month at a time.
  if (in.continues || !answer.drawdown) {
    rangeLine_->setText(QStringLiteral("幅は積立から続けない取り崩しに示します"));
    return;
  }
  if (in.convention.frequency == core::Frequency::Yearly) {
    rangeLine_->setText(QStringLiteral("幅は毎月の取り崩しに示します"));
    return;
  }
  const QString monthly = termGiven ? QString() : in.monthly, years = termGiven ? in.years : QString();
  const QStringList parts{in.start, in.rate, monthly, years, risk.expectedReturn, risk.risk, risk.runs,
                          Convention(in.convention, core::Flow::Withdrawing), QString::number(static_cast<int>(in.way)),
                          in.percent, in.afterTax ? in.cost : QStringLiteral("-"),
                          in.net ? QStringLiteral("net") : QString()};
  // Of the drawdown shown, as it was read: at the expected return, or where
  // none is given at its own rate; each path follows the page's way and tax.
  const core::DrawdownPlan drawdown = *answer.drawdown;
  const std::string expected = StdText(risk.expectedReturn), sigma = StdText(risk.risk), runs = StdText(risk.runs);
  const RiskWork work = [=](const std::string& runsNow, std::stop_token stop) -> std::optional<RiskOutcome> {
    const core::RiskOptions options{expected, sigma, runsNow.empty() ? runs : runsNow, {},
                                    core::ReturnModel::Lognormal, RiskRun::Threads()};
    core::DrawdownRisk ranges = core::DrawdownRanges(drawdown, options, stop);
    if (!ranges) return std::nullopt;
    if (auto* refusal = std::get_if<core::Rejected>(&*ranges)) return RiskOutcome(*refusal);
    return RiskOutcome(std::move(std::get<core::DrawdownRange>(*ranges)));
  };
  const RiskShown* shown = riskRun_->For(parts.join(QChar(0x1F)), risk.runCount(), work);
  if (!shown) {
    rangeLine_->setText(QStringLiteral("幅を試算中…"));
    return;
  }
  if (const auto* refusal = std::get_if<core::Rejected>(&shown->outcome)) {
    rangeLine_->setText(PlanRefusal(*refusal, core::Calculation::Withdraw, in.convention.frequency).reason);
    return;
  }
  const auto& range = std::get<core::DrawdownRange>(shown->outcome);
  AddRanges(*view, range.years, false);
  rangeLine_->setText(DrawdownSentence(range, shown->estimate));
}

bool DrawdownPage::riskOpen() const { return risk_->isChecked(); }

std::array<QString, 3> DrawdownPage::riskTexts() const { return risk_->texts(); }

void DrawdownPage::RestoreRisk(bool open, const std::array<QString, 3>& texts) { risk_->Restore(open, texts); }

std::array<QString, 5> DrawdownPage::texts() const {
  std::array<QString, 5> texts;
  for (std::size_t i = 0; i < fields_.size(); ++i) texts[i] = fields_[i]->entry()->text();
  texts[fields_.size()] = fields_[kYears]->months()->text();
  return texts;
}

QString DrawdownPage::costText() const { return cost_->text(); }

void DrawdownPage::RestoreCost(const QString& text) { RestoreText(cost_->entry(), text); }

bool DrawdownPage::continues() const { return continues_->isChecked(); }

DrawdownChoices DrawdownPage::choices() const {
  return {way_->currentIndex(), percent_->text(), age_->text(), continues_->isChecked(), net_->isChecked(), hold_->text()};
}

void DrawdownPage::RestoreChoices(const DrawdownChoices& choices) {
  if (choices.way >= 0 && choices.way < way_->count()) way_->setCurrentIndex(choices.way);
  continues_->setChecked(choices.continues);
  net_->setChecked(choices.net);
  RestoreText(percent_->entry(), choices.percent);
  RestoreText(age_->entry(), choices.age);
  RestoreText(hold_->entry(), choices.hold);
}

void DrawdownPage::Restore(const std::array<QString, 5>& texts, int sought) {
  for (std::size_t i = 0; i < fields_.size(); ++i) RestoreText(fields_[i]->entry(), texts[i]);
  RestoreText(fields_[kYears]->months(), texts[fields_.size()]);
  Choose(sought);
}

}  // namespace ui
