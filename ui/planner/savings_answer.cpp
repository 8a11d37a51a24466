// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/savings_answer.h"


namespace ui {
namespace {

// Turns the savings page's texts into the answer to the question asked, with a sentence about it
// and the figures to show. For a final balance the texts are read as a plan, and the deposit that
// would reach the target is told beside it. For the other questions they are read as a goal, the
// core solves for the input sought, and the view is built from the plan with that answer in it. A
// refusal at reading or solving ends as the reason in place of the figures.
QString Shown(const core::SavingsFigures& plan, core::Taxation taxation) {
  return YenText(taxation == core::Taxation::AfterTax ? plan.afterTax : plan.balance);
}

// The calculation that answers a question.
core::Calculation Answering(SavingsQuestion question) {
  // Balance leaves the switch for the return below it, and so shares the Savings calculation.
  switch (question) {
    case SavingsQuestion::Balance: break;
    case SavingsQuestion::Monthly: return core::Calculation::Deposit;
    case SavingsQuestion::Term: return core::Calculation::Term;
    case SavingsQuestion::Rate: return core::Calculation::Rate;
  }
  return core::Calculation::Savings;
}

// Why a question has no answer.
SavingsAnswer None(core::Rejected refusal, SavingsQuestion question, const SavingsInputs& inputs) {
  // The refusal takes the place of the figures, worded for the calculation that was tried. The
  // texts stay empty and no plan is kept.
  return {{}, {}, {}, PlanRefusal(refusal, Answering(question), inputs.convention.frequency), std::nullopt};
}

// The figures may themselves be a refusal: the final balance is then empty, while the answer and
// its line are kept.
SavingsAnswer WithPlan(QString answer, QString line, const PlanOutcome& figures) {
  const auto* view = std::get_if<PlanView>(&figures);
  return {std::move(answer), std::move(line), view ? view->topText : QString(), figures, std::nullopt};
}

// The target is quoted as it was typed, not formatted anew from the number read.
QString Reaching(const SavingsInputs& inputs, core::Taxation taxation) {
  return QStringLiteral("目標額 %1円%2に届く")
      .arg(inputs.target, taxation == core::Taxation::AfterTax ? QStringLiteral("（税引後）") : QString());
}

// The term and the balance come from the plan found with the deposit, not from the inputs, so the
// sentence agrees with the deposit it names.
QString DepositSentence(const SavingsInputs& inputs, const core::DepositFigures& found, core::Taxation taxation) {
  return Reaching(inputs, taxation) +
         QStringLiteral("%1：%2円（%3後の%4 %5円）")
             .arg(DepositName(inputs.convention.frequency), YenText(found.monthly),
                  CoreText(core::TermText(found.plan.months)),
                  FigureName(taxation == core::Taxation::AfterTax ? &core::SavingsFigures::afterTax
                                                                   : &core::SavingsFigures::balance),
                  Shown(found.plan, taxation));
}

// Beside a final balance, the monthly deposit that reaches the target;
// nothing without a target. A refusal the plan's figures say already is
// not said again.
QString DepositLine(const SavingsInputs& inputs, const SavingsTexts& texts, core::Taxation taxation,
                    const NoFigures* planRefused) {
  if (inputs.target.isEmpty()) return {};
  // A goal that can't be read is turned into a deposit outcome, so that a refusal at reading and
  // one at solving go through the same branch below.
  const auto goal = texts.Goal(core::Calculation::Deposit);
  const core::DepositOutcome deposit = std::holds_alternative<core::Rejected>(goal)
                                           ? core::DepositOutcome(std::get<core::Rejected>(goal))
                                           : core::DepositFor(std::get<core::SavingsGoal>(goal), taxation);
  if (const auto* refusal = std::get_if<core::Rejected>(&deposit)) {
    // Compared as worded, since the plan's refusal is at hand only as its reason. The two are
    // worded for different calculations, so only a reason that reads the same is dropped.
    const QString reason = PlanRefusal(*refusal, core::Calculation::Deposit, inputs.convention.frequency).reason;
    if (planRefused && planRefused->reason == reason) return {};
    return QStringLiteral("目標額 %1円：%2").arg(inputs.target, reason);
  }
  return DepositSentence(inputs, std::get<core::DepositFigures>(deposit), taxation);
}

}  // namespace

// Balance is dealt with first and returns, as it alone reads a plan and not a goal. The others
// stop at the first refusal.
SavingsAnswer Answer(const SavingsInputs& inputs, SavingsQuestion question, core::Taxation taxation) {
  const SavingsTexts texts(inputs);
  if (question == SavingsQuestion::Balance) {
    const auto read = texts.Plan();
    const PlanOutcome figures =
        std::holds_alternative<core::Rejected>(read)
            ? PlanOutcome(PlanRefusal(std::get<core::Rejected>(read), core::Calculation::Savings, inputs.convention.frequency))
            : SavingsView(inputs, std::get<core::SavingsPlan>(read), texts.Target(), taxation);
    const auto* refused = std::get_if<NoFigures>(&figures);
    SavingsAnswer answer = WithPlan({}, DepositLine(inputs, texts, taxation, refused), figures);
    // The final balance is known only once WithPlan has taken it from the view, so the answer is
    // filled in afterwards. It is empty where the figures were refused.
    answer.answer = answer.finalBalance;
    // Kept whenever the texts could be read as a plan, even if the view then gave no figures.
    if (const auto* plan = std::get_if<core::SavingsPlan>(&read)) answer.plan = PlanShown{inputs, *plan};
    return answer;
  }
  const auto read = texts.Goal(Answering(question));
  if (const auto* refusal = std::get_if<core::Rejected>(&read)) return None(*refusal, question, inputs);
  const core::SavingsGoal& goal = std::get<core::SavingsGoal>(read);
  // The plan with the answer in the place of the input sought; its heading
  // says the answer as it is shown.
  PlanShown shown{inputs, goal.plan};
  switch (question) {
    // Has returned above; named here so that the switch covers the question.
    case SavingsQuestion::Balance: break;
    case SavingsQuestion::Monthly: {
      const auto found = core::DepositFor(goal, taxation);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question, inputs);
      const auto& deposit = std::get<core::DepositFigures>(found);
      // The text and the number are changed together, because the view takes both: one without the
      // other would show a deposit that the figures were not worked out from.
      shown.texts.monthly = YenText(deposit.monthly);
      shown.plan.monthly = deposit.monthly;
      SavingsAnswer answer = WithPlan(shown.texts.monthly, DepositSentence(inputs, deposit, taxation),
                                      SavingsView(shown.texts, shown.plan, goal.target, taxation));
      answer.plan = shown;
      return answer;
    }
    case SavingsQuestion::Term: {
      const auto found = core::TermFor(goal, taxation);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question, inputs);
      const auto& term = std::get<core::TermFigures>(found);
      const QString text = CoreText(core::TermText(term.months));
      // Here the inputs and the goal's plan go to the view unchanged, with the plan found handed
      // over beside them. No plan is put in the answer, unlike for the deposit and the rate.
      return WithPlan(text,
                      Reaching(inputs, taxation) +
                          QStringLiteral("期間：%1（そのときの残高 %2円）").arg(text, Shown(term.plan, taxation)),
                      SavingsView(inputs, goal.plan, goal.target, taxation, &term.plan));
    }
    case SavingsQuestion::Rate: {
      const auto found = core::RateFor(goal, taxation);
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question, inputs);
      const auto& rate = std::get<core::RateFigures>(found);
      // This one text serves as the answer, in the sentence and in the view's inputs, so the three
      // can't differ. The plan takes the rate itself, not the text read back.
      shown.texts.rate = CoreText(core::RateText(rate.rate));
      shown.plan.rate = rate.rate;
      SavingsAnswer answer =
          WithPlan(shown.texts.rate,
                   Reaching(inputs, taxation) + QStringLiteral("年利率：%1％（%2後の残高 %3円）")
                                                    .arg(shown.texts.rate, CoreText(core::TermText(rate.plan.months)),
                                                         Shown(rate.plan, taxation)),
                   SavingsView(shown.texts, shown.plan, goal.target, taxation));
      answer.plan = shown;
      return answer;
    }
  }
  // The deposit, term and rate cases return on their own, so no question handled above gets this
  // far; it gives the function a result after the switch.
  return None({core::Input::Target, core::Reason::Empty}, question, inputs);
}

}  // namespace ui
