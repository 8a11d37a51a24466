// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/savings_answer.h"

#include "ui/refusal_text.h"

namespace ui {
namespace {

std::string Std(const QString& text) { return text.toStdString(); }

QString Shown(const core::SavingsFigures& plan, core::Taxation taxation) {
  return CoreText(taxation == core::Taxation::AfterTax ? plan.afterTaxText : plan.balanceText);
}

// Why a question has no answer: a target beyond reach, said for what was
// searched, or the inputs' refusal.
SavingsAnswer None(core::Rejected refusal, SavingsQuestion question) {
  QString reason = RefusalText(refusal, core::Page::PrincipalToTotal, true);
  if (refusal.reason == core::Reason::Unreachable && question == SavingsQuestion::Term)
    reason = QStringLiteral("%1積み立てても目標額に届きません。").arg(PlanLimit(core::Input::Years));
  if (refusal.reason == core::Reason::Unreachable && question == SavingsQuestion::Rate)
    reason = QStringLiteral("年利率%1でも目標額に届きません。").arg(PlanLimit(core::Input::Rate));
  return {{}, {}, {}, NoFigures{reason}};
}

SavingsAnswer WithPlan(QString answer, QString line, const PlanOutcome& figures) {
  const auto* view = std::get_if<PlanView>(&figures);
  return {std::move(answer), std::move(line), view ? view->topText : QString(), figures};
}

QString Reaching(const SavingsInputs& inputs, core::Taxation taxation) {
  return QStringLiteral("目標額 %1円%2に届く")
      .arg(inputs.target, taxation == core::Taxation::AfterTax ? QStringLiteral("（税引後）") : QString());
}

}  // namespace

SavingsAnswer Answer(const SavingsInputs& inputs, SavingsQuestion question, core::Taxation taxation) {
  const ConventionTexts convention(inputs.convention);
  SavingsInputs plan = inputs;
  switch (question) {
    case SavingsQuestion::Balance: {
      const PlanOutcome figures = SavingsView(inputs, taxation);
      SavingsAnswer answer = WithPlan({}, DepositLine(inputs, taxation), figures);
      answer.answer = answer.finalBalance;
      return answer;
    }
    case SavingsQuestion::Monthly: {
      const auto found = core::DepositFor(Std(inputs.target), Std(inputs.initial), Std(inputs.years),
                                          Std(inputs.rate), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& deposit = std::get<core::DepositFigures>(found);
      plan.monthly = CoreText(deposit.monthlyText);
      return WithPlan(plan.monthly, DepositSentence(inputs, deposit, taxation), SavingsView(plan, taxation));
    }
    case SavingsQuestion::Term: {
      const auto found = core::TermFor(Std(inputs.target), Std(inputs.initial), Std(inputs.monthly),
                                       Std(inputs.rate), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& term = std::get<core::TermFigures>(found);
      const QString text = CoreText(term.termText);
      return WithPlan(text,
                      Reaching(inputs, taxation) +
                          QStringLiteral("期間：%1（そのときの残高 %2円）").arg(text, Shown(term.plan, taxation)),
                      SavingsView(plan, taxation, &term.plan));
    }
    case SavingsQuestion::Rate: {
      const auto found = core::RateFor(Std(inputs.target), Std(inputs.initial), Std(inputs.monthly),
                                       Std(inputs.years), taxation, convention.get());
      if (const auto* refusal = std::get_if<core::Rejected>(&found)) return None(*refusal, question);
      const auto& rate = std::get<core::RateFigures>(found);
      plan.rate = CoreText(rate.rateText);
      return WithPlan(plan.rate,
                      Reaching(inputs, taxation) + QStringLiteral("年利率：%1％（%2年後の残高 %3円）")
                                                       .arg(plan.rate, inputs.years, Shown(rate.plan, taxation)),
                      SavingsView(plan, taxation));
    }
  }
  return None({core::Input::Target, core::Reason::Empty}, question);
}

}  // namespace ui
