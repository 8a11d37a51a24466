// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/savings_answer.h"


namespace ui {
namespace {

QString Shown(const core::SavingsFigures& plan, core::Taxation taxation) {
  return CoreText(taxation == core::Taxation::AfterTax ? plan.afterTaxText : plan.balanceText);
}

// The calculation that answers a question.
core::Calculation Answering(SavingsQuestion question) {
  switch (question) {
    case SavingsQuestion::Balance: break;
    case SavingsQuestion::Monthly: return core::Calculation::Deposit;
    case SavingsQuestion::Term: return core::Calculation::Term;
    case SavingsQuestion::Rate: return core::Calculation::Rate;
  }
  return core::Calculation::Savings;
}

// Why a question has no answer.
SavingsAnswer None(core::Rejected refusal, SavingsQuestion question) {
  return {{}, {}, {}, PlanRefusal(refusal, Answering(question)), std::nullopt};
}

SavingsAnswer WithPlan(QString answer, QString line, const PlanOutcome& figures) {
  const auto* view = std::get_if<PlanView>(&figures);
  return {std::move(answer), std::move(line), view ? view->topText : QString(), figures, std::nullopt};
}

QString Reaching(const SavingsInputs& inputs, core::Taxation taxation) {
  return QStringLiteral("目標額 %1円%2に届く")
      .arg(inputs.target, taxation == core::Taxation::AfterTax ? QStringLiteral("（税引後）") : QString());
}

QString DepositSentence(const SavingsInputs& inputs, const core::DepositFigures& found, core::Taxation taxation) {
  return Reaching(inputs, taxation) +
         QStringLiteral("毎月の積立額：%1円（%2年後の%3 %4円）")
             .arg(CoreText(found.monthlyText), inputs.years,
                  FigureName(taxation == core::Taxation::AfterTax ? &core::SavingsFigures::afterTax
                                                                   : &core::SavingsFigures::balance),
                  Shown(found.plan, taxation));
}

// Beside a final balance, the monthly deposit that reaches the target;
// nothing without a target. A refusal the plan's figures say already is
// not said again.
QString DepositLine(const SavingsInputs& inputs, const ConventionTexts& convention, core::Taxation taxation,
                    const NoFigures* planRefused) {
  if (inputs.target.isEmpty()) return {};
  const core::DepositOutcome deposit = core::DepositFor(StdText(inputs.target), StdText(inputs.initial),
                                                        StdText(inputs.years), StdText(inputs.rate), taxation,
                                                        convention.get());
  if (const auto* refusal = std::get_if<core::Rejected>(&deposit)) {
    const QString reason = PlanRefusal(*refusal, core::Calculation::Deposit).reason;
    if (planRefused && planRefused->reason == reason) return {};
    return QStringLiteral("目標額 %1円：%2").arg(inputs.target, reason);
  }
  return DepositSentence(inputs, std::get<core::DepositFigures>(deposit), taxation);
}

}  // namespace

SavingsAnswer Answer(const SavingsInputs& inputs, SavingsQuestion question, core::Taxation taxation) {
  const ConventionTexts convention(inputs.convention);
  SavingsInputs plan = inputs;
  switch (question) {
    case SavingsQuestion::Balance: {
      const PlanOutcome figures = SavingsView(inputs, taxation);
      const auto* refused = std::get_if<NoFigures>(&figures);
      SavingsAnswer answer = WithPlan({}, DepositLine(inputs, convention, taxation, refused), figures);
      answer.answer = answer.finalBalance;
      answer.plan = inputs;
      return answer;
    }
    case SavingsQuestion::Monthly: {
      const auto found = core::DepositFor(StdText(inputs.target), StdText(inputs.initial), StdText(inputs.years),
                                          StdText(inputs.rate), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& deposit = std::get<core::DepositFigures>(found);
      plan.monthly = CoreText(deposit.monthlyText);
      SavingsAnswer answer = WithPlan(plan.monthly, DepositSentence(inputs, deposit, taxation), SavingsView(plan, taxation));
      answer.plan = plan;
      return answer;
    }
    case SavingsQuestion::Term: {
      const auto found = core::TermFor(StdText(inputs.target), StdText(inputs.initial), StdText(inputs.monthly),
                                       StdText(inputs.rate), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& term = std::get<core::TermFigures>(found);
      const QString text = CoreText(term.termText);
      return WithPlan(text,
                      Reaching(inputs, taxation) +
                          QStringLiteral("期間：%1（そのときの残高 %2円）").arg(text, Shown(term.plan, taxation)),
                      SavingsView(plan, taxation, &term.plan));
    }
    case SavingsQuestion::Rate: {
      const auto found = core::RateFor(StdText(inputs.target), StdText(inputs.initial), StdText(inputs.monthly),
                                       StdText(inputs.years), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& rate = std::get<core::RateFigures>(found);
      plan.rate = CoreText(rate.rateText);
      SavingsAnswer answer =
          WithPlan(plan.rate,
                   Reaching(inputs, taxation) + QStringLiteral("年利率：%1％（%2年後の残高 %3円）")
                                                    .arg(plan.rate, inputs.years, Shown(rate.plan, taxation)),
                   SavingsView(plan, taxation));
      answer.plan = plan;
      return answer;
    }
  }
  return None({core::Input::Target, core::Reason::Empty}, question);
}

}  // namespace ui
