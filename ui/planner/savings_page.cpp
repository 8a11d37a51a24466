// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/savings_page.h"

#include <QGridLayout>

#include "ui/planner/convention_group.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/plan_field.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/risk_group.h"
#include "ui/planner/risk_run.h"
#include "ui/planner/risk_view.h"
#include "ui/planner/schedule_group.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/result_box.h"

namespace ui {
namespace {

// Amounts of a plan, where 0 is an answer and shown as one.
constexpr FieldKind kInitialField{11, false, true, core::kPlanAmountPattern};
constexpr FieldKind kMonthlyField{10, false, true, core::kPlanAmountPattern};

// The order is a contract: it indexes kFields, fields_, the constructor's starting texts and the
// first five slots of texts(). kFinal must stay last, because texts() and Restore() loop up to it
// to reach the fields that are typed into.
enum Field { kInitial, kMonthly, kYears, kRate, kTarget, kFinal };

// One row per Field, in that enum's order. The final balance has no field kind and no core input,
// since it is only shown: code that goes through entry() either stops before it or tests for null
// first.
constexpr std::array<PlanQuantity, 6> kFields{{
    {"txtInitial", "初期元本(&I)", "円", &kInitialField, core::Input::Initial},
    {"txtMonthly", "毎月の積立額(&M)", "円", &kMonthlyField, core::Input::Monthly},
    {"txtYears", "期間(&Y)", "年", &kTermField, core::Input::Years, nullptr, true},
    {"txtRate", "年利率(&R)", "％", &kRateField, core::Input::Rate},
    {"txtTarget", "目標額(&G)", "円", &kTotalField, core::Input::Target,
     "目標の残高。最終残高を求めるときはなくても可で、それに届く毎月の積立額も示します。"},
    {"txtFinal", "最終残高", "円", nullptr, std::nullopt,
     "この計画の期間の終わりの残高（税引後を選ぶと税引後）"},
}};

struct Question {
  const char* name;
  const char* caption;
  SavingsQuestion question;
  Field field;  // the field that becomes the answer
};
// A question is known by its index here: question() is used as one, AddQuestions gets the options
// in this order, and Restore() is given a remembered one. Moving a row would make a remembered
// number pick another question.
constexpr std::array<Question, 4> kQuestions{{
    {"optBalance", "最終残高(&E)", SavingsQuestion::Balance, kFinal},
    {"optMonthly", "毎月の積立額(&D)", SavingsQuestion::Monthly, kMonthly},
    {"optTerm", "期間(&P)", SavingsQuestion::Term, kYears},
    {"optRate", "利回り(&U)", SavingsQuestion::Rate, kRate},
}};

// The plan's ranges as the core gives them, from copies of the plan and of
// every text, so that the work may outlive the inputs it was asked for.
RiskWork RangesWork(const PlanShown& shown, const RiskInputs& risk, core::Taxation taxation) {
  const core::SavingsPlan plan = shown.plan;
  const std::string expected = StdText(risk.expectedReturn), sigma = StdText(risk.risk), runs = StdText(risk.runs),
                    target = StdText(shown.texts.target);
  // An empty runsNow means the count the user typed, and anything else replaces it: with 5000
  // typed, "" asks for 5000 runs and "500" for 500. Returning nothing means the core gave no
  // result, while a refusal is an outcome of its own, passed on to be shown.
  return [=](const std::string& runsNow, std::stop_token stop) -> std::optional<RiskOutcome> {
    const core::RiskOptions options{expected, sigma, runsNow.empty() ? runs : runsNow, {},
                                    core::ReturnModel::Lognormal, RiskRun::Threads()};
    core::SavingsRisk ranges = core::SavingsRanges(plan, options, target, taxation, stop);
    if (!ranges) return std::nullopt;
    if (auto* refusal = std::get_if<core::Rejected>(&*ranges)) return RiskOutcome(*refusal);
    return RiskOutcome(std::move(std::get<core::SavingsRange>(*ranges)));
  };
}

// A caption's words replaced, its Alt key kept: 毎年の積立額(&M).
QString Renamed(const char* label, const QString& name) {
  // The caption must contain "(&". Without it indexOf gives -1 and mid returns the whole caption,
  // so the old words would follow the new name.
  const QString caption = QString::fromUtf8(label);
  return name + caption.mid(caption.indexOf(QStringLiteral("(&")));
}

}  // namespace

// Ask, inputs and Refresh use the fields without a null check, so none of them may run before the
// loop below has made all six. The conventions group is only remembered here; TakeConventions puts
// it in place.
SavingsPage::SavingsPage(QWidget* page, int stripHeight, const Beep& beep, const SavingsStart& start,
                         ConventionGroup* conventions)
    : PlannerPage(page, stripHeight), conventions_(conventions) {
  std::vector<std::pair<const char*, QString>> options;
  for (const Question& q : kQuestions) options.emplace_back(q.name, QString::fromUtf8(q.caption));
  AddQuestions("grpQuestion", options, [this] { Ask(); });

  QGridLayout* grid = AddFields();
  // In Field order. The deposit and the target start empty, and the last slot keeps the list as
  // long as kFields.
  const QStringList starts{start.initial, QString(), start.years, start.rate, QString(), QString()};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The fields that a question can turn from an entry into an answer. The final balance is not
    // among them, as it is an answer under every question.
    const bool solvable = i == kMonthly || i == kYears || i == kRate;
    // The final balance is the answer the results open with.
    if (i == kFinal) grid = AddAnswers();
    // The inputs take rows 0 to 4 by their index. The final balance starts again at row 0, because
    // AddAnswers has just put another grid in place of theirs.
    auto* field = new PlanField(kFields[i], core::Calculation::Savings, solvable, grid,
                                i == kFinal ? 0 : static_cast<int>(i), 0, this, beep);
    // Filled before the connection below is made, so a starting text does not go out as a change.
    if (field->entry()) field->entry()->setText(starts[static_cast<qsizetype>(i)]);
    connect(field, &PlanField::changed, this, &SavingsPage::changed);
    fields_[i] = field;
  }
  schedule_ = new ScheduleGroup(beep, this);
  connect(schedule_, &ScheduleGroup::changed, this, &SavingsPage::changed);
  risk_ = new RiskGroup(core::Flow::Saving, beep, this);
  AddGroups(schedule_, risk_);
  connect(risk_, &RiskGroup::changed, this, &SavingsPage::changed);
  riskRun_ = new RiskRun(this);
  // The full runs' figures, come in the background, shown as they come.
  connect(riskRun_, &RiskRun::updated, this, &SavingsPage::changed);
  MarkConventionsPlace();
  answerLine_ = AddLine("lblDeposit");
  rangeLine_ = AddLine("lblRanges");
  convention_ = AddLine("lblConvention");
  AddFigures("lblSavings", QStringLiteral("savings"));
}


void SavingsPage::TakeConventions() {
  // Not every field has all three widgets, hence the null tests. The list goes field by field and
  // then through the two groups, whose own controls come in the order Tab takes them.
  QList<QWidget*> controls;
  for (const PlanField* field : fields_) {
    if (field->entry()) controls << field->entry();
    if (field->months()) controls << field->months();
    if (field->answer()) controls << field->answer();
  }
  controls << schedule_->controls() << risk_->controls();
  PlaceConventions(conventions_, core::Flow::Saving, controls);
}

void SavingsPage::Ask() {
  // The final balance is solved whatever is asked, along with the question's own field. Asking for
  // the rate makes kRate and kFinal answers and leaves the other four as entries; asking for the
  // balance leaves all five inputs as entries.
  const Field solved = kQuestions[static_cast<std::size_t>(question())].field;
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetSolved(i == kFinal || i == solved);
  emit changed();
}

SavingsInputs SavingsPage::inputs() const {
  SavingsInputs in{fields_[kInitial]->text(), fields_[kMonthly]->text(), fields_[kYears]->text(),
                   fields_[kRate]->text(),    fields_[kTarget]->text(),  conventions_->inputs()};
  // The schedule comes from this page's own group rather than the shared conventions, so it is put
  // in afterwards. A closed group gives an empty one.
  in.convention.schedule = schedule_->inputs();
  return in;
}

void SavingsPage::Refresh(core::Taxation taxation) {
  // First, so that a yearly plan's term is read without its months.
  NameDeposit(conventions_->inputs().frequency);
  const SavingsInputs in = inputs();
  const Question& asked = kQuestions[static_cast<std::size_t>(question())];
  convention_->setText(Convention(in.convention));
  SavingsAnswer answer = Answer(in, asked.question, taxation);
  // Must come before the pane is shown: it writes the ranges into answer.figures, which the next
  // line displays.
  ShowRanges(answer, taxation);
  pane()->Show(answer.figures);
  // When the balance itself is asked for, the next line alone shows the answer, and its last
  // argument says that it is the one asked for.
  if (asked.field != kFinal) fields_[asked.field]->ShowAnswer(answer.answer);
  fields_[kFinal]->ShowAnswer(answer.finalBalance, asked.field == kFinal);
  answerLine_->setText(answer.line);
  answerLine_->setVisible(!answer.line.isEmpty());
}

void SavingsPage::NameDeposit(core::Frequency frequency) {
  const QString name = DepositName(frequency);
  fields_[kMonthly]->Rename(Renamed(kFields[kMonthly].label, name));
  // A yearly plan's term is whole years.
  fields_[kYears]->SetMonthsUsed(frequency == core::Frequency::Monthly, "毎年の積立の期間は年だけです");
  // The question is found by the field it solves, not by position. Each caption keeps its own key:
  // in a yearly plan the field reads 毎年の積立額(&M) and the question 毎年の積立額(&D).
  for (std::size_t q = 0; q < kQuestions.size(); ++q)
    if (kQuestions[q].field == kMonthly) RenameQuestion(static_cast<int>(q), Renamed(kQuestions[q].caption, name));
}

QStringList SavingsPage::Notes() const {
  QStringList notes{convention_->text()};
  if (!answerLine_->text().isEmpty()) notes << answerLine_->text();
  if (!rangeLine_->text().isEmpty()) notes << rangeLine_->text();
  return notes;
}

// Changes `answer` in place, and only in the last step. Each earlier return leaves the figures
// without ranges; where a risk is asked for and there are figures, it puts the reason in the range
// line instead.
void SavingsPage::ShowRanges(SavingsAnswer& answer, core::Taxation taxation) {
  const RiskInputs risk = risk_->inputs();
  auto* view = std::get_if<PlanView>(&answer.figures);
  rangeLine_->setVisible(risk.asked() && view);
  if (!risk.asked() || !view) return;
  if (!answer.plan) {
    rangeLine_->setText(QStringLiteral("幅は期間を年で決めた計画に示します"));
    return;
  }
  const SavingsInputs& plan = answer.plan->texts;
  // The paths of returns are drawn a month at a time, of a steady deposit.
  if (plan.convention.frequency == core::Frequency::Yearly) {
    rangeLine_->setText(QStringLiteral("幅は毎月の積立に示します"));
    return;
  }
  if (!answer.plan->plan.terms.schedule.steady()) {
    rangeLine_->setText(QStringLiteral("幅は積立の変更のない計画に示します"));
    return;
  }
  // The key that tells one set of runs from another, so whatever RangesWork reads must be part of
  // it. The texts are those with the answer put in, so a newly solved rate makes a new key. The
  // 0x1F separator keeps neighbours apart: without it "12" and "3" would join to the same text as
  // "1" and "23".
  const QStringList parts{plan.initial, plan.monthly, plan.years, plan.rate, plan.target, risk.expectedReturn,
                          risk.risk, risk.runs, Convention(plan.convention), taxation == core::Taxation::AfterTax
                                                                                  ? QStringLiteral("after")
                                                                                  : QStringLiteral("before")};
  // Null while there is nothing to show yet. The run's updated signal leaves this page as changed,
  // so that a later Refresh can ask again with the same key.
  const RiskShown* shown = riskRun_->For(parts.join(QChar(0x1F)), risk.runCount(), RangesWork(*answer.plan, risk, taxation));
  if (!shown) {
    rangeLine_->setText(QStringLiteral("幅を試算中…"));
    return;
  }
  // The core's refusal takes the place of the ranges in the line; the plan's own figures stay as
  // they are.
  if (const auto* refusal = std::get_if<core::Rejected>(&shown->outcome)) {
    rangeLine_->setText(PlanRefusal(*refusal, core::Calculation::Savings, plan.convention.frequency).reason);
    return;
  }
  const auto& range = std::get<core::SavingsRange>(shown->outcome);
  AddRanges(*view, range.years, taxation == core::Taxation::AfterTax);
  rangeLine_->setText(RangeSentence(range, taxation, shown->estimate));
}

bool SavingsPage::refining() const { return riskRun_->refining(); }

bool SavingsPage::riskOpen() const { return risk_->isChecked(); }

bool SavingsPage::scheduleOpen() const { return schedule_->isChecked(); }

std::array<QString, 5> SavingsPage::scheduleTexts() const { return schedule_->texts(); }

void SavingsPage::RestoreSchedule(bool open, const std::array<QString, 5>& texts) { schedule_->Restore(open, texts); }

std::array<QString, 3> SavingsPage::riskTexts() const { return risk_->texts(); }

void SavingsPage::RestoreRisk(bool open, const std::array<QString, 3>& texts) { risk_->Restore(open, texts); }

// Works the answer out afresh and always before tax, whatever taxation the page was last refreshed
// with. Where there are no figures, the reason is handed on unchanged.
SavedPlan SavingsPage::PlanShown() const {
  const SavingsAnswer answer =
      Answer(inputs(), kQuestions[static_cast<std::size_t>(question())].question, core::Taxation::BeforeTax);
  if (const auto* none = std::get_if<NoFigures>(&answer.figures)) return *none;
  // A term found in months ends in a part year, which a drawdown by plan years cannot follow.
  if (!answer.plan) return NoFigures{QStringLiteral("積立の期間が年で決まる計画から続けられます。")};
  return *answer.plan;
}

std::array<QString, 6> SavingsPage::texts() const {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < kFinal; ++i) texts[i] = fields_[i]->entry()->text();
  // The final balance has no typed text, so its slot carries the months of the term instead.
  // Restore() reads the slot back the same way, and the two must change together.
  texts[kFinal] = fields_[kYears]->months()->text();
  return texts;
}

// `question` is an index into kQuestions. The texts must be in the order that texts() gives.
void SavingsPage::Restore(const std::array<QString, 6>& texts, int question) {
  for (std::size_t i = 0; i < kFinal; ++i) RestoreText(fields_[i]->entry(), texts[i]);
  RestoreText(fields_[kYears]->months(), texts[kFinal]);
  Choose(question);
}

}  // namespace ui
