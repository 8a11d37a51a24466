// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/drawdown_view.h"

#include <cstdint>

#include "core/spending.h"
#include "core/withdrawal.h"

namespace ui {
namespace {

QString Heading(const DrawdownInputs& inputs, const core::WithdrawalFigures& found, const QString& sought) {
  if (inputs.question == DrawdownQuestion::Start)
    return QStringLiteral("年利率 %1％で毎月 %2円を%3年：取り崩し開始額 %4円が要ります")
        .arg(inputs.rate, inputs.monthly, inputs.years, sought);
  if (inputs.question == DrawdownQuestion::Rate)
    return QStringLiteral("取り崩し開始額 %1円から毎月 %2円を%3年：年利率 %4％が要ります")
        .arg(inputs.start, inputs.monthly, inputs.years, sought);
  const QString start = QStringLiteral("取り崩し開始額 %1円、年利率 %2％、").arg(inputs.start, inputs.rate);
  if (inputs.question == DrawdownQuestion::Withdrawal)
    return start + QStringLiteral("期間 %1年：毎月 %2円まで取り崩せます").arg(inputs.years, CoreText(found.monthlyText));
  const QString each = start + QStringLiteral("毎月 %1円：").arg(inputs.monthly);
  if (!found.months) return each + QStringLiteral("%1もちます").arg(CoreText(found.termText));
  return each + QStringLiteral("%1で尽きます（残り %2円）").arg(CoreText(found.termText), YenText(found.remainder));
}

}  // namespace

DrawdownAnswer DrawdownView(const DrawdownInputs& inputs) {
  const ConventionTexts convention(inputs.convention);
  const DrawdownQuestion question = inputs.question;
  std::string start = StdText(inputs.start), rate = StdText(inputs.rate);
  // The start or the rate sought first; the drawdown is then how long the
  // withdrawal lasts from it.
  QString sought;
  if (question == DrawdownQuestion::Start) {
    const core::FundOutcome fund =
        core::FundFor(StdText(inputs.monthly), StdText(inputs.years), rate, convention.get());
    if (const auto* refusal = std::get_if<core::Rejected>(&fund)) return {{}, PlanRefusal(*refusal, core::Calculation::Fund)};
    sought = CoreText(std::get<core::FundFigures>(fund).balanceText);
    start = std::get<core::FundFigures>(fund).balanceText;
  } else if (question == DrawdownQuestion::Rate) {
    const core::WithdrawalRateOutcome found =
        core::RateToWithdraw(start, StdText(inputs.monthly), StdText(inputs.years), convention.get());
    if (const auto* refusal = std::get_if<core::Rejected>(&found))
      return {{}, PlanRefusal(*refusal, core::Calculation::WithdrawRate)};
    sought = CoreText(std::get<core::WithdrawalRateFigures>(found).rateText);
    rate = std::get<core::WithdrawalRateFigures>(found).rateText;
  }
  const bool termGiven = question == DrawdownQuestion::Withdrawal;
  const std::string monthly = termGiven ? std::string() : StdText(inputs.monthly);
  const std::string years = termGiven ? StdText(inputs.years) : std::string();
  const core::WithdrawalGoal goal{monthly, years};
  const core::WithdrawalOutcome outcome = core::Withdraw(start, rate, goal, convention.get());
  if (const auto* refusal = std::get_if<core::Rejected>(&outcome)) return {{}, PlanRefusal(*refusal, core::Calculation::Withdraw)};
  const auto& found = std::get<core::WithdrawalFigures>(outcome);
  const core::WithdrawalSchedule schedule = core::WithdrawByYear(start, rate, goal, convention.get());
  if (const auto* refusal = std::get_if<core::Rejected>(&schedule)) return {{}, PlanRefusal(*refusal, core::Calculation::Withdraw)};

  PlanView view;
  view.heading = Heading(inputs, found, sought);
  view.chart = ChartKind::Lines;
  view.columns << QStringLiteral("取り崩し\u200B累計(円)");
  ChartSeries balance{QStringLiteral("残高"), {Plotted(found.start)}, {}, {}};
  view.pointYears << 0;
  if (inputs.afterTax) {
    // The same drawdown, each sale taxed on its balances (core/spending.h).
    const std::string cost = StdText(inputs.cost);
    const core::DrawdownOptions taxed{core::WithdrawalWay::Fixed, "", true, cost, false};
    const core::DrawdownOutcome drawn = core::Draw(start, rate, goal, convention.get(), taxed);
    if (const auto* refusal = std::get_if<core::Rejected>(&drawn))
      return {{}, PlanRefusal(*refusal, core::Calculation::Withdraw)};
    view.columns << QStringLiteral("税額\u200B累計(円)") << QStringLiteral("受取額\u200B累計(円)")
                 << QStringLiteral("残高(円)");
    const auto yen = [](std::int64_t amount) { return YenText(core::Currency::FromWhole(amount)); };
    std::int64_t sold = 0, tax = 0, received = 0;
    for (const core::DrawdownYear& year : std::get<core::DrawdownFigures>(drawn).years) {
      sold += year.sold, tax += year.tax, received += year.received;
      view.rows << FigureRow{year.year, {yen(sold), yen(tax), yen(received), yen(year.balance)}, PartYearTerm(year.paid)};
      balance.yen << Plotted(core::Currency::FromWhole(year.balance));
      balance.finalText = yen(year.balance);
      view.pointYears << year.paid / 12.0;
    }
  } else {
    view.columns << QStringLiteral("残高(円)");
    for (const core::WithdrawalYear& year : std::get<std::vector<core::WithdrawalYear>>(schedule)) {
      view.rows << FigureRow{year.year, {YenText(year.withdrawn), YenText(year.balance)}, PartYearTerm(year.months)};
      balance.yen << Plotted(year.balance);
      balance.finalText = YenText(year.balance);
      view.pointYears << year.months / 12.0;
    }
  }
  view.series << balance;
  if (found.months) {
    // The last full withdrawal: what is left after it is less than a month's.
    const QString note = QStringLiteral("%1で尽きる").arg(CoreText(found.termText));
    view.marks << ChartMark{note, *found.months / 12.0};
    view.markedRow = static_cast<int>(view.rows.size()) - 1;
    view.markedNote = note;
  }
  switch (question) {
    case DrawdownQuestion::Lasts: return {CoreText(found.termText), view};
    case DrawdownQuestion::Withdrawal: return {CoreText(found.monthlyText), view};
    case DrawdownQuestion::Start:
    case DrawdownQuestion::Rate: break;
  }
  return {sought, view};
}

}  // namespace ui
