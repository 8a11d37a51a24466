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
  in.years = std::get<std::int32_t>(months) / 12;
  in.way = texts.drawdown.way;
  if (in.way == WithdrawalWay::Fixed || in.way == WithdrawalWay::Indexed) {
    const auto yen = reading::ReadYen(texts.withdrawal, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(yen)) return *rejected;
    if (std::get<Currency>(yen) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    in.withdrawal = std::get<Currency>(yen).WholeUnits();
  }
  const auto from = reading::ReadWhole(texts.from, Input::WithdrawFrom, 1, in.years);
  if (const Rejected* rejected = RefusalOf(from)) return *rejected;
  in.from = std::get<std::int32_t>(from);
  if (in.from - 1 > kMaxSavingsYears) return Rejected{Input::WithdrawFrom, Reason::OverLimit};
  if (!texts.age.empty()) {
    const auto age = reading::ReadWhole(texts.age, Input::Age, 0, kMaxAge);
    if (const Rejected* rejected = RefusalOf(age)) return *rejected;
    in.age = std::get<std::int32_t>(age);
  }
  return std::nullopt;
}

// The plan years with deposits before the withdrawals: the schedule's, or
// all of them.
std::int32_t DepositYears(const LifePlanInputs& in) {
  const std::int32_t scheduled = in.saving.terms.schedule.depositYears;
  return scheduled > 0 ? std::min(scheduled, in.from - 1) : in.from - 1;
}

// The savings when the withdrawals start, and a row a year up to then.
std::variant<SavingsFigures, Rejected> Saved(const LifePlanInputs& in, std::vector<LifePlanYear>& rows) {
  const std::int32_t savedYears = in.from - 1;
  if (savedYears == 0) {
    // Nothing saved yet: the initial sum is the start.
    SavingsFigures start;
    start.deposited = start.balance = start.afterTax = start.realBalance = start.realAfterTax = in.saving.initial;
    return start;
  }
  SavingsPlan plan = in.saving;
  plan.months = 12 * savedYears;
  const SavingsSchedule schedule = SavingsByYear(plan);
  if (const auto* rejected = std::get_if<Rejected>(&schedule)) return *rejected;
  const std::int32_t depositYears = DepositYears(in);
  for (const SavingsFigures& year : std::get<std::vector<SavingsFigures>>(schedule)) {
    const Phase phase = year.years <= depositYears ? Phase::Saving : Phase::Holding;
    rows.push_back({year.years, {}, phase, year.deposited, year.balance, 0, 0, 0});
  }
  return std::get<std::vector<SavingsFigures>>(schedule).back();
}

}  // namespace

std::variant<LifePlanInputs, Rejected> ReadLifePlan(std::string_view initial, std::string_view monthly,
                                                    std::string_view years, std::string_view rate,
                                                    const Convention& convention, const LifePlanTexts& texts) {
  LifePlanInputs in;
  if (const std::optional<Rejected> rejected = ReadWithdrawing(years, texts, in)) return *rejected;
  // The plan's own inputs read and refused as Savings does; a year of it
  // when the withdrawals start at once.
  const std::int32_t savedYears = in.from - 1;
  auto saving = ReadSavings(initial, monthly, std::int32_t{12} * std::max(savedYears, 1), rate, convention);
  if (const Rejected* rejected = RefusalOf(saving)) return *rejected;
  in.saving = std::get<SavingsPlan>(saving);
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
  const auto stepRate = StepRate(in.saving.rate, terms);
  if (const Rejected* rejected = RefusalOf(stepRate)) return *rejected;
  LifePlanFigures f;
  f.years = in.years;
  f.fromYear = in.from;
  f.age = in.age;
  const std::int32_t savedYears = in.from - 1;
  // Deposits stop when the withdrawals start, or before: a schedule's
  // deposit years past them say nothing the plan could do.
  if (in.saving.terms.schedule.depositYears > savedYears) return Rejected{Input::DepositYears, Reason::OverLimit};
  f.depositYears = DepositYears(in);
  auto saved = Saved(in, f.byYear);
  if (const Rejected* rejected = RefusalOf(saved)) return *rejected;
  f.saved = std::move(std::get<SavingsFigures>(saved));

  Drawdown d;
  d.start = f.saved.balance.WholeUnits();
  d.cost = in.cost.value_or(f.saved.deposited.WholeUnits());
  d.growth = 1.0 + std::get<double>(stepRate);
  d.atStart = terms.atStart();
  d.rule = {in.way, in.withdrawal, in.percent, {}, PerYear(terms)};
  if (in.way == WithdrawalWay::Indexed) d.rule.inflation = terms.inflation;
  d.taxed = in.afterTax && !terms.nisa();
  d.net = in.net;
  d.count = d.rule.perYear * (in.years - savedYears);
  const DrawdownRun run = RunDrawdown(d, true);
  if (run.beyondRange || !InRange(run)) return Rejected::Together(Reason::BalanceBeyondRange);

  f.drawdown.rule = d.rule;
  f.drawdown.taxed = d.taxed;
  f.drawdown.net = d.net;
  f.drawdown.startCost = d.cost;
  f.drawdown.sold = run.sold;
  f.drawdown.tax = run.tax;
  f.drawdown.received = run.received;
  f.drawdown.cost = run.cost;
  f.drawdown.years = run.years;
  WithdrawalFigures& drawn = f.drawdown.withdrawal;
  drawn.start = f.saved.balance;
  drawn.monthly = Currency::FromWhole(in.withdrawal > 0 ? in.withdrawal : run.first);
  drawn.months = run.paid * PeriodMonths(d.rule);
  drawn.termText = TermText(*drawn.months);
  drawn.withdrawn = Currency::FromWhole(run.sold);
  drawn.remainder = Currency::FromWhole(run.balance);
  if (run.runsOutMonth) f.runsOutMonth = 12 * savedYears + *run.runsOutMonth;
  for (const DrawdownYear& year : run.years) {
    f.byYear.push_back({savedYears + year.year, {}, Phase::Drawing, f.saved.deposited,
                        Currency::FromWhole(year.balance), year.sold, year.tax, year.received});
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
