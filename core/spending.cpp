// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spending.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/reading.h"

namespace core {
namespace {

using reading::RefusalOf;

// The largest of low ... high for which `holds` does, it holding for low
// and, as the caller argues, for every value below one it holds for; from a
// guess, stepping away by doubling steps and then halving between, so that a
// guess a few off costs a few evaluations.
template <typename Holds>
std::int64_t LargestFrom(std::int64_t guess, std::int64_t low, std::int64_t high, const Holds& holds) {
  std::int64_t yes = low, no = high + 1;
  guess = std::clamp(guess, low, high);
  if (holds(guess)) {
    yes = guess;
    for (std::int64_t step = 1; yes < high; step *= 2) {
      const std::int64_t at = std::min(high, yes + step);
      if (!holds(at)) {
        no = at;
        break;
      }
      yes = at;
    }
  } else {
    no = guess;
    for (std::int64_t step = 1; no > low + 1; step *= 2) {
      const std::int64_t at = std::max(low, no - step);
      if (holds(at)) {
        yes = at;
        break;
      }
      no = at;
    }
  }
  while (no - yes > 1) {
    const std::int64_t middle = yes + (no - yes) / 2;
    (holds(middle) ? yes : no) = middle;
  }
  return yes;
}

// What a whole yen of the first year's sum takes from the start: the sum of
// each withdrawal's index over its growth to then. The guess of the largest
// indexed withdrawal a term allows is the start over this.
double PresentValueOfOneYen(const WithdrawalInputs& in, const WithdrawalRule& rule, std::int32_t count) {
  const double h = 1.0 + in.i;
  const double rise = 1.0 + rule.inflation.ToDouble() / 100.0;
  double total = 0, index = 1, discount = in.atStart ? 1.0 : 1.0 / h;
  for (std::int32_t k = 0; k < count; ++k) {
    if (k > 0 && k % 12 == 0) index *= rise;
    total += index * discount;
    discount /= h;
  }
  return total;
}

DrawdownFigures FiguresOf(const DrawdownRun& run, const Drawdown& d, bool lastsBeyond) {
  DrawdownFigures f;
  f.taxed = d.taxed;
  f.sold = run.sold;
  f.tax = run.tax;
  f.received = run.received;
  f.cost = run.cost;
  WithdrawalFigures& w = f.withdrawal;
  w.start = Currency::FromWhole(d.start);
  const bool fixedSum = d.rule.way == WithdrawalWay::Fixed || d.rule.way == WithdrawalWay::Indexed;
  w.monthly = Currency::FromWhole(fixedSum ? d.rule.amount : run.first);
  FormatPatternInto(w.monthlyText, w.monthly, kPlanAmountPattern);
  if (!lastsBeyond) w.months = run.paid;
  w.termText = w.months ? TermText(*w.months) : std::string(kBeyondTwoHundredYears);
  w.withdrawn = Currency::FromWhole(run.sold);
  w.remainder = Currency::FromWhole(run.balance);
  f.years = run.years;
  return f;
}

}  // namespace

DrawdownOutcome Draw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                     const Convention& convention, const DrawdownOptions& options) {
  const auto read = ReadWithdrawal(start, rate, goal, convention);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const WithdrawalInputs& in = std::get<WithdrawalInputs>(read);
  Drawdown d;
  d.start = in.start.WholeUnits();
  d.cost = d.start;
  d.growth = 1.0 + in.i;
  d.atStart = in.atStart;
  d.taxed = options.afterTax && !in.terms.nisa();
  d.net = options.net;
  d.rule.way = options.way;
  d.rule.inflation = in.terms.inflation;
  if (options.way == WithdrawalWay::Percent) {
    const auto percent = reading::ReadPercent(options.percent, Input::WithdrawalPercent, kMaxWithdrawalPercent);
    if (const Rejected* rejected = RefusalOf(percent)) return *rejected;
    if (std::get<Currency>(percent) == Currency{}) return Rejected{Input::WithdrawalPercent, Reason::Zero};
    d.rule.percent = std::get<Currency>(percent);
  }
  if (options.afterTax && !options.cost.empty()) {
    const auto cost = reading::ReadYen(options.cost, Input::Cost, kMaxStartBalanceYen);
    if (const Rejected* rejected = RefusalOf(cost)) return *rejected;
    d.cost = std::get<Currency>(cost).WholeUnits();
  }
  const bool balanceAlone = options.way == WithdrawalWay::Percent || options.way == WithdrawalWay::Spread;
  if (balanceAlone && !in.monthly) {
    d.count = 12 * in.years;
  } else if (balanceAlone) {
    return Rejected{Input::Years, Reason::Empty};
  }

  if (options.way == WithdrawalWay::Fixed && !options.net) {
    // Today's drawdown, and the tax of each sale on its balances.
    const WithdrawalOutcome plain = Withdraw(start, rate, goal, convention);
    if (const auto* rejected = std::get_if<Rejected>(&plain)) return *rejected;
    const WithdrawalFigures& figures = std::get<WithdrawalFigures>(plain);
    d.rule.amount = figures.monthly.WholeUnits();
    d.count = figures.months.value_or(kLongestWithdrawalMonths);
    d.balanceAfter = [&in, &figures](std::int32_t k) -> std::optional<std::int64_t> {
      const Converted<Currency> shown = BalanceAfter(in, figures.monthly, k);
      if (!shown) return std::nullopt;
      return shown->WholeUnits();
    };
    const DrawdownRun run = RunDrawdown(d, true);
    DrawdownFigures f = FiguresOf(run, d, !figures.months);
    f.withdrawal = figures;
    return f;
  }

  bool lastsBeyond = false;
  if (in.monthly) {
    d.rule.amount = in.monthly->WholeUnits();
    d.count = kLongestWithdrawalMonths + 1;
  } else if (!balanceAlone) {
    if (options.net) return Rejected{Input::Withdrawal, Reason::Empty};
    // A larger first sum makes every indexed sum at least as large, so the
    // balance after each withdrawal no larger: a sum that lasts the term has
    // every smaller one lasting it too.
    d.count = 12 * in.years;
    const auto lasts = [&d](std::int64_t w) {
      Drawdown tried = d;
      tried.rule.amount = w;
      const DrawdownRun run = RunDrawdown(tried, false);
      return !run.runsOutMonth && !run.beyondRange;
    };
    const double perYen = PresentValueOfOneYen(in, d.rule, d.count);
    d.rule.amount = LargestFrom(static_cast<std::int64_t>(static_cast<double>(d.start) / perYen), 0,
                                kMaxWithdrawalYen, lasts);
  }
  DrawdownRun run = RunDrawdown(d, true);
  if (run.beyondRange) return Rejected::Together(Reason::BalanceBeyondRange);
  if (in.monthly && !run.runsOutMonth) {
    // Paid past 200 years: the figures stop there, as today's do.
    lastsBeyond = true;
    d.count = kLongestWithdrawalMonths;
    run = RunDrawdown(d, true);
  }
  return FiguresOf(run, d, lastsBeyond);
}

}  // namespace core
