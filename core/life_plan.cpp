// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/life_plan.h"

#include <string>

#include "core/reading.h"
#include "core/withdrawal.h"

namespace core {
namespace {

using reading::RefusalOf;

struct Withdrawing {
  std::int32_t years = 0;
  std::int32_t from = 0;
  std::optional<std::int32_t> age;
  std::int64_t monthly = 0;  // yen; none for the ways that take the balance alone
};

std::variant<Withdrawing, Rejected> ReadWithdrawing(std::string_view years, const LifePlanTexts& texts) {
  Withdrawing w;
  const auto n = reading::ReadYears(years, kMaxWithdrawalYears);
  if (const Rejected* rejected = RefusalOf(n)) return *rejected;
  w.years = std::get<std::int32_t>(n);
  const WithdrawalWay way = texts.drawdown.way;
  if (way == WithdrawalWay::Fixed || way == WithdrawalWay::Indexed) {
    const auto yen = reading::ReadYen(texts.withdrawal, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(yen)) return *rejected;
    if (std::get<Currency>(yen) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    w.monthly = std::get<Currency>(yen).WholeUnits();
  }
  const auto from = reading::ReadWhole(texts.from, Input::WithdrawFrom, 1, w.years);
  if (const Rejected* rejected = RefusalOf(from)) return *rejected;
  w.from = std::get<std::int32_t>(from);
  if (w.from - 1 > kMaxSavingsYears) return Rejected{Input::WithdrawFrom, Reason::OverLimit};
  if (!texts.age.empty()) {
    const auto age = reading::ReadWhole(texts.age, Input::Age, 0, kMaxAge);
    if (const Rejected* rejected = RefusalOf(age)) return *rejected;
    w.age = std::get<std::int32_t>(age);
  }
  return w;
}

}  // namespace

LifePlanOutcome LifePlan(std::string_view initial, std::string_view monthly, std::string_view years,
                         std::string_view rate, const Convention& convention, const LifePlanTexts& texts) {
  const auto read = ReadWithdrawing(years, texts);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const Withdrawing& w = std::get<Withdrawing>(read);
  const std::int32_t savedYears = w.from - 1;
  // The plan's own inputs read and refused as Savings does; a year of it
  // when the withdrawals start at once.
  const std::string savedText = std::to_string(savedYears > 0 ? savedYears : 1);
  const SavingsSchedule schedule = SavingsByYear(initial, monthly, savedText, rate, convention);
  if (const auto* rejected = std::get_if<Rejected>(&schedule)) return *rejected;
  const auto start = ReadWithdrawal("1", rate, {"", years}, convention);
  if (const Rejected* rejected = RefusalOf(start)) return *rejected;
  const WithdrawalInputs& in = std::get<WithdrawalInputs>(start);

  LifePlanFigures f;
  f.years = w.years;
  f.fromYear = w.from;
  f.age = w.age;
  const auto ageIn = [&w](std::int32_t year) { return w.age ? std::optional(*w.age + year - 1) : std::nullopt; };
  const auto& saving = std::get<std::vector<SavingsFigures>>(schedule);
  if (savedYears > 0) {
    f.saved = saving.back();
    for (const SavingsFigures& year : saving)
      f.byYear.push_back({year.years, ageIn(year.years), false, year.deposited, year.balance, 0, 0, 0});
  } else {
    // Nothing saved yet: the initial sum, which the plan's reading took, is the start.
    const Currency initialSum = std::get<Currency>(reading::ReadYen(initial, Input::Initial, kMaxInitialYen));
    f.saved.deposited = f.saved.balance = f.saved.afterTax = initialSum;
  }

  Drawdown d;
  d.start = f.saved.balance.WholeUnits();
  d.cost = f.saved.deposited.WholeUnits();
  d.growth = 1.0 + in.i;
  d.atStart = in.atStart;
  d.rule = {texts.drawdown.way, w.monthly, {}, {}, 12};
  if (texts.drawdown.way == WithdrawalWay::Indexed) d.rule.inflation = in.terms.inflation;
  if (texts.drawdown.way == WithdrawalWay::Percent) {
    const auto percent = reading::ReadPercent(texts.drawdown.percent, Input::WithdrawalPercent, kMaxWithdrawalPercent);
    if (const Rejected* rejected = RefusalOf(percent)) return *rejected;
    if (std::get<Currency>(percent) == Currency{}) return Rejected{Input::WithdrawalPercent, Reason::Zero};
    d.rule.percent = std::get<Currency>(percent);
  }
  if (texts.drawdown.afterTax && !texts.drawdown.cost.empty()) {
    const auto cost = reading::ReadYen(texts.drawdown.cost, Input::Cost, kMaxStartBalanceYen);
    if (const Rejected* rejected = RefusalOf(cost)) return *rejected;
    d.cost = std::get<Currency>(cost).WholeUnits();
  }
  d.taxed = texts.drawdown.afterTax && !in.terms.nisa();
  d.net = texts.drawdown.net;
  d.count = 12 * (w.years - savedYears);
  const DrawdownRun run = RunDrawdown(d, true);
  if (run.beyondRange) return Rejected::Together(Reason::BalanceBeyondRange);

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
  drawn.monthly = Currency::FromWhole(w.monthly > 0 ? w.monthly : run.first);
  drawn.months = run.paid;
  drawn.termText = TermText(run.paid);
  drawn.withdrawn = Currency::FromWhole(run.sold);
  drawn.remainder = Currency::FromWhole(run.balance);
  if (run.runsOutMonth) f.runsOutMonth = 12 * savedYears + *run.runsOutMonth;
  for (const DrawdownYear& year : run.years) {
    const std::int32_t planYear = savedYears + year.year;
    f.byYear.push_back({planYear, ageIn(planYear), true, f.saved.deposited, Currency::FromWhole(year.balance),
                        year.sold, year.tax, year.received});
  }
  return f;
}

}  // namespace core
