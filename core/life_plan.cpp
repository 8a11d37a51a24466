// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/life_plan.h"

#include <algorithm>
#include <string>

#include "core/reading.h"
#include "core/term.h"
#include "core/withdrawal.h"

namespace core {
namespace {

using reading::RefusalOf;

// The texts of the withdrawals, read into the inputs before the plan's own.
std::optional<Rejected> ReadWithdrawing(std::string_view years, const LifePlanTexts& texts, LifePlanInputs& in) {
  // Read as every plan's term, so that "30y" or "360m" are 30 years; the
  // withdrawals start at a plan year's start, so the plan is whole years.
  const auto months = ReadTerm(years, kMaxWithdrawalYears);
  if (const Rejected* rejected = RefusalOf(months)) return *rejected;
  if (std::get<std::int32_t>(months) % 12 != 0) return Rejected{Input::Years, Reason::PlanYears};
  const std::int32_t planYears = std::get<std::int32_t>(months) / 12;
  in.way = texts.drawdown.way;
  if (in.way == WithdrawalWay::Fixed || in.way == WithdrawalWay::Indexed) {
    const auto yen = reading::ReadYen(texts.withdrawal, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(yen)) return *rejected;
    if (std::get<Currency>(yen) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    in.withdrawal = std::get<Currency>(yen).WholeUnits();
  }
  const auto from = reading::ReadWhole(texts.from, Input::WithdrawFrom, 1, planYears);
  if (const Rejected* rejected = RefusalOf(from)) return *rejected;
  const std::int32_t savedYears = std::get<std::int32_t>(from) - 1;
  if (savedYears > kMaxSavingsYears) return Rejected{Input::WithdrawFrom, Reason::OverLimit};
  in.saving.months = 12 * savedYears;
  in.drawingMonths = 12 * (planYears - savedYears);
  if (!texts.age.empty()) {
    const auto age = reading::ReadWhole(texts.age, Input::Age, 0, kMaxAge);
    if (const Rejected* rejected = RefusalOf(age)) return *rejected;
    in.age = std::get<std::int32_t>(age);
  }
  return std::nullopt;
}

// The plan years the saving phase reaches into, a part year counted.
std::int32_t SavedYears(const LifePlanInputs& in) { return (in.saving.months + 11) / 12; }

// The plan years with deposits before the withdrawals: the schedule's, or
// all of them.
std::int32_t DepositYears(const LifePlanInputs& in) {
  const std::int32_t scheduled = in.saving.terms.schedule.depositYears;
  return scheduled > 0 ? std::min(scheduled, SavedYears(in)) : SavedYears(in);
}

// The savings when the withdrawals start, and a row a year up to then.
std::variant<SavingsFigures, Rejected> Saved(const LifePlanInputs& in, std::vector<LifePlanYear>& rows) {
  if (in.saving.months == 0) {
    // Nothing saved yet: the initial sum is the start.
    SavingsFigures start;
    start.deposited = start.balance = start.afterTax = start.realBalance = start.realAfterTax = in.saving.initial;
    return start;
  }
  const SavingsSchedule schedule = SavingsByYear(in.saving);
  if (const auto* rejected = std::get_if<Rejected>(&schedule)) return *rejected;
  const std::int32_t depositYears = DepositYears(in);
  for (const SavingsFigures& year : std::get<std::vector<SavingsFigures>>(schedule)) {
    const Phase phase = year.years <= depositYears ? Phase::Saving : Phase::Holding;
    rows.push_back({year.years, year.months, {}, phase, year.deposited, year.balance, 0, 0, 0});
  }
  return std::get<std::vector<SavingsFigures>>(schedule).back();
}

// The withdrawals' inputs from the savings' balance at the drawdown's step
// rate `i`, as Withdraw takes them.
WithdrawalInputs DrawingFrom(const LifePlanInputs& in, const SavingsFigures& saved, double i) {
  const ConventionValues& terms = in.saving.terms;
  WithdrawalInputs from;
  from.start = saved.balance;
  from.i = i;
  from.iLow = StepRateBeyond(in.drawingRate.value_or(in.saving.rate), terms, i);
  from.atStart = terms.atStart();
  from.terms = terms;
  return from;
}

}  // namespace

std::variant<LifePlanInputs, Rejected> ReadContinued(const SavingsPlan& saving, std::int32_t hold,
                                                     std::string_view rate, const WithdrawalGoal& goal,
                                                     const DrawdownOptions& options) {
  LifePlanInputs in;
  in.saving = saving;
  if (hold > 0) {
    // Held after whole years of deposits, which stop there.
    if (saving.months % 12 != 0) return Rejected{Input::Years, Reason::PlanYears};
    if (in.saving.terms.schedule.depositYears == 0) in.saving.terms.schedule.depositYears = saving.months / 12;
    in.saving.months += 12 * hold;
  }
  if (hold < 0 || in.saving.months > kMaxSavingsMonths) return Rejected{Input::WithdrawFrom, Reason::OverLimit};
  if (!rate.empty()) {
    const auto drawingRate = reading::ReadRatePercent(rate);
    if (const Rejected* rejected = RefusalOf(drawingRate)) return *rejected;
    in.drawingRate = std::get<Currency>(drawingRate);
  }
  in.way = options.way;
  const bool balanceAlone = in.way == WithdrawalWay::Percent || in.way == WithdrawalWay::Spread;
  // A sum is given, or sought over the term given.
  if (!goal.monthly.empty() || (!balanceAlone && goal.years.empty())) {
    const auto yen = reading::ReadYen(goal.monthly, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(yen)) return *rejected;
    if (std::get<Currency>(yen) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    in.withdrawal = std::get<Currency>(yen).WholeUnits();
  }
  if (!goal.years.empty()) {
    const auto months = ReadTerm(goal.years, kMaxWithdrawalYears);
    if (const Rejected* rejected = RefusalOf(months)) return *rejected;
    if (in.saving.terms.yearly() && std::get<std::int32_t>(months) % 12 != 0)
      return Rejected{Input::Years, Reason::WholeYears};
    in.drawingMonths = std::get<std::int32_t>(months);
  }
  const auto values = ReadWayValues(options);
  if (const Rejected* rejected = RefusalOf(values)) return *rejected;
  in.percent = std::get<WayValues>(values).percent;
  in.afterTax = options.afterTax;
  in.net = options.net;
  // As Draw refuses them: a share of the balance, or the balance spread,
  // takes no sum, and what is to arrive after tax is given, never sought.
  if (balanceAlone && in.withdrawal > 0) return Rejected{Input::Years, Reason::Empty};
  if (!balanceAlone && in.withdrawal == 0 && in.net) return Rejected{Input::Withdrawal, Reason::Empty};
  return in;
}

std::variant<DrawdownPlan, Rejected> DrawdownFrom(const LifePlanInputs& in) {
  const auto stepRate = StepRate(in.drawingRate.value_or(in.saving.rate), in.saving.terms);
  if (const Rejected* rejected = RefusalOf(stepRate)) return *rejected;
  std::vector<LifePlanYear> rows;
  const auto saved = Saved(in, rows);
  if (const Rejected* rejected = RefusalOf(saved)) return *rejected;
  DrawdownPlan plan{DrawingFrom(in, std::get<SavingsFigures>(saved), std::get<double>(stepRate)), in.way,
                    {in.percent, in.cost}, in.afterTax, in.net};
  if (in.withdrawal > 0) plan.withdrawal.monthly = Currency::FromWhole(in.withdrawal);
  plan.withdrawal.months = in.drawingMonths.value_or(0);
  return plan;
}

std::variant<LifePlanInputs, Rejected> ReadLifePlan(std::string_view initial, std::string_view monthly,
                                                    std::string_view years, std::string_view rate,
                                                    const Convention& convention, const LifePlanTexts& texts) {
  LifePlanInputs in;
  if (const std::optional<Rejected> rejected = ReadWithdrawing(years, texts, in)) return *rejected;
  // The plan's own inputs read and refused as Savings does; a year of it
  // when the withdrawals start at once.
  const std::int32_t savedMonths = in.saving.months;
  auto saving = ReadSavings(initial, monthly, std::max(savedMonths, std::int32_t{12}), rate, convention);
  if (const Rejected* rejected = RefusalOf(saving)) return *rejected;
  in.saving = std::get<SavingsPlan>(saving);
  in.saving.months = savedMonths;
  // A fee over the rate is refused before the way's own inputs.
  if (const auto rate = StepRate(in.saving.rate, in.saving.terms); const Rejected* rejected = RefusalOf(rate))
    return *rejected;
  const auto values = ReadWayValues(texts.drawdown);
  if (const Rejected* rejected = RefusalOf(values)) return *rejected;
  in.percent = std::get<WayValues>(values).percent;
  in.cost = std::get<WayValues>(values).cost;
  in.afterTax = texts.drawdown.afterTax;
  in.net = texts.drawdown.net;
  return in;
}

LifePlanOutcome LifePlan(const LifePlanInputs& in) {
  const ConventionValues& terms = in.saving.terms;
  // The saving phase's rate is refused first, a fee over it, as Savings does.
  if (const auto rate = StepRate(in.saving.rate, terms); const Rejected* rejected = RefusalOf(rate))
    return *rejected;
  const Currency drawingRate = in.drawingRate.value_or(in.saving.rate);
  const auto stepRate = StepRate(drawingRate, terms);
  if (const Rejected* rejected = RefusalOf(stepRate)) return *rejected;
  const bool followsBalance = in.way == WithdrawalWay::Percent || in.way == WithdrawalWay::Spread;
  if (followsBalance && !in.drawingMonths) return Rejected{Input::Years, Reason::Empty};
  LifePlanFigures f;
  f.fromYear = in.saving.months / 12 + 1;
  f.age = in.age;
  // Deposits stop when the withdrawals start, or before: a schedule's
  // deposit years past them say nothing the plan could do.
  if (terms.schedule.depositYears > SavedYears(in)) return Rejected{Input::DepositYears, Reason::OverLimit};
  f.depositYears = DepositYears(in);
  auto saved = Saved(in, f.byYear);
  if (const Rejected* rejected = RefusalOf(saved)) return *rejected;
  f.saved = std::move(std::get<SavingsFigures>(saved));

  const WithdrawalInputs from = DrawingFrom(in, f.saved, std::get<double>(stepRate));
  Drawdown d;
  d.cost = in.cost.value_or(f.saved.deposited.WholeUnits());
  d.rule = {in.way, in.withdrawal, in.percent, {}, PerYear(terms)};
  if (in.way == WithdrawalWay::Indexed) d.rule.inflation = terms.inflation;
  d.taxed = in.afterTax && !terms.nisa();
  d.net = in.net;
  const std::int32_t period = PeriodMonths(d.rule);
  // Without a term, one withdrawal past 200 years tells whether it lasts them.
  d.count = in.drawingMonths ? *in.drawingMonths / period : kLongestWithdrawalMonths / period + 1;
  DrawdownRun run = RunFrom(from, d, true);
  if (run.beyondRange || !InRange(run)) return Rejected::Together(Reason::BalanceBeyondRange);
  const bool lastsBeyond = !in.drawingMonths && !run.runsOutMonth;
  if (lastsBeyond) {
    // Paid past 200 years: the figures stop there, as withdraw's do.
    d.count = kLongestWithdrawalMonths / period;
    run = RunFrom(from, d, true);
  }
  f.drawdown = FiguresOf(run, d, lastsBeyond);

  const std::int32_t savedMonths = in.saving.months;
  if (run.runsOutMonth) f.runsOutMonth = savedMonths + *run.runsOutMonth;
  for (const DrawdownYear& year : run.years) {
    f.byYear.push_back({SavedYears(in) + year.year, savedMonths + period * year.paid, {}, Phase::Drawing,
                        f.saved.deposited, Currency::FromWhole(year.balance), year.sold, year.tax, year.received});
  }
  if (in.age)
    for (LifePlanYear& year : f.byYear) year.age = *in.age + year.year - 1;
  return f;
}

LifePlanOutcome LifePlan(std::string_view initial, std::string_view monthly, std::string_view years,
                         std::string_view rate, const Convention& convention, const LifePlanTexts& texts) {
  const auto read = ReadLifePlan(initial, monthly, years, rate, convention, texts);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  return LifePlan(std::get<LifePlanInputs>(read));
}

}  // namespace core
