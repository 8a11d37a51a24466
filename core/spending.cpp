// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spending.h"

#include <algorithm>
#include <cmath>

#include "core/reading.h"
#include "core/search.h"
#include "core/term.h"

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
    if (k > 0 && k % rule.perYear == 0) index *= rise;
    total += index * discount;
    discount /= h;
  }
  return total;
}

// Whether a drawdown of `rule` pays each of `count` withdrawals in full: a
// fixed sum by its closed form, whose balance past the amount range has
// passed 0 or not by its sign (at a high rate over a century a start too
// small falls past the range below 0); an indexed one withdrawal by
// withdrawal, stopping at the first it cannot pay, so that a balance past
// the range has grown past any withdrawal.
bool PaysAll(const WithdrawalInputs& in, const WithdrawalRule& rule, std::int32_t count) {
  if (rule.way == WithdrawalWay::Fixed) return PaysEach(in, Currency::FromWhole(rule.amount), count);
  Drawdown d;
  d.start = in.start.WholeUnits();
  d.growth = 1.0 + in.i;
  d.atStart = in.atStart;
  d.rule = rule;
  d.count = count;
  const DrawdownRun run = RunDrawdown(d, false);
  return run.beyondRange || !run.runsOutMonth;
}

// The start that pays the rule's sums by the closed form, the guess of the
// start a withdrawal needs: a fixed sum's W × (1 − h⁻ⁿ) / i × a, an indexed
// one's sum of each year's sum as rounded down (YearAmount) over its growth
// to then, so that only the balances' rounding, half a yen a withdrawal at
// most, lies between it and the answer.
double StartFor(const WithdrawalInputs& in, const WithdrawalRule& rule, std::int32_t count) {
  const double w = static_cast<double>(rule.amount);
  if (rule.way == WithdrawalWay::Fixed) {
    if (in.i == 0) return w * count;
    const double a = in.atStart ? 1 + in.i : 1;
    return w * -std::expm1(-count * std::log1p(in.i)) / in.i * a;
  }
  const double h = 1.0 + in.i;
  double total = 0, discount = in.atStart ? 1.0 : 1.0 / h, yearSum = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    if (k % rule.perYear == 0) yearSum = static_cast<double>(YearAmount(rule, k / rule.perYear + 1));
    total += yearSum * discount;
    discount /= h;
  }
  return total;
}

struct Question {
  std::int64_t monthly = 0;  // yen
  std::int32_t months = 0;
};

std::variant<Question, Rejected> ReadQuestion(std::string_view monthly, std::string_view years) {
  const auto w = reading::ReadYen(monthly, Input::Withdrawal, kMaxWithdrawalYen);
  if (const Rejected* rejected = RefusalOf(w)) return *rejected;
  if (std::get<Currency>(w) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
  const auto months = ReadTerm(years, kMaxWithdrawalYears);
  if (const Rejected* rejected = RefusalOf(months)) return *rejected;
  return Question{std::get<Currency>(w).WholeUnits(), std::get<std::int32_t>(months)};
}

WithdrawalRule RuleOf(WithdrawalWay way, std::int64_t monthly, const ConventionValues& terms) {
  return {way, monthly, {}, way == WithdrawalWay::Indexed ? terms.inflation : Currency{}, PerYear(terms)};
}

// The answer with the drawdown it makes: how long its withdrawal lasts from
// the start, at the rate, the search found; refused as that drawdown is (a
// sum that outlasts two centuries may leave more than the range holds).
template <typename Found>
std::variant<Found, Rejected> WithDrawdown(Found found, const DrawdownGoal& goal, WithdrawalInputs at) {
  at.monthly = goal.monthly;
  at.months = 0;
  const DrawdownOutcome drawn = Draw(DrawdownPlan{std::move(at), goal.way, {}, false, false});
  if (const Rejected* rejected = RefusalOf(drawn)) return *rejected;
  found.drawdown = std::get<DrawdownFigures>(drawn).withdrawal;
  return found;
}

constexpr bool BalanceAlone(WithdrawalWay way) { return way == WithdrawalWay::Percent || way == WithdrawalWay::Spread; }

}  // namespace

std::variant<DrawdownGoal, Rejected> ReadFundGoal(std::string_view monthly, std::string_view years,
                                                  std::string_view rate, const Convention& convention,
                                                  WithdrawalWay way) {
  const auto question = ReadQuestion(monthly, years);
  if (const Rejected* rejected = RefusalOf(question)) return *rejected;
  // The start is the search's; every other input is read as a drawdown reads it.
  const auto read = ReadWithdrawalFrom(Currency::FromWhole(1), rate, {"", years}, convention);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  return DrawdownGoal{Currency::FromWhole(std::get<Question>(question).monthly), std::get<WithdrawalInputs>(read), way};
}

std::variant<DrawdownGoal, Rejected> ReadWithdrawRateGoal(std::string_view start, std::string_view monthly,
                                                          std::string_view years, const Convention& convention,
                                                          WithdrawalWay way) {
  const auto b0 = reading::ReadYen(start, Input::StartBalance, kMaxStartBalanceYen);
  if (const Rejected* rejected = RefusalOf(b0)) return *rejected;
  if (std::get<Currency>(b0) == Currency{}) return Rejected{Input::StartBalance, Reason::Zero};
  const auto question = ReadQuestion(monthly, years);
  if (const Rejected* rejected = RefusalOf(question)) return *rejected;
  const Question& q = std::get<Question>(question);
  const auto terms = ReadConvention(convention);
  if (const Rejected* rejected = RefusalOf(terms)) return *rejected;
  DrawdownGoal goal{Currency::FromWhole(q.monthly), {}, way};
  WithdrawalInputs& in = goal.withdrawal;
  in.terms = std::get<ConventionValues>(terms);
  if (in.terms.yearly() && q.months % 12 != 0) return Rejected{Input::Years, Reason::WholeYears};
  in.start = std::get<Currency>(b0);
  in.atStart = in.terms.atStart();
  in.months = q.months;
  return goal;
}

FundOutcome FundFor(const DrawdownGoal& goal) {
  WithdrawalInputs in = goal.withdrawal;
  const WithdrawalRule rule = RuleOf(goal.way, goal.monthly.WholeUnits(), in.terms);
  const std::int32_t count = in.months / PeriodMonths(rule);
  FundFigures found;
  // A larger start grows to at least as much at every step and pays the
  // same sums, so each balance along the way is no lower.
  const auto pays = [&](std::int64_t start) {
    ++found.evaluations;
    in.start = Currency::FromWhole(start);
    return PaysAll(in, rule, count);
  };
  const double guess = std::ceil(StartFor(in, rule, count));
  const bool inRange = guess >= 1 && guess < static_cast<double>(kMaxStartBalanceYen);
  std::int64_t low = 1, high = kMaxStartBalanceYen;
  std::optional<std::int64_t> first;
  if (inRange && rule.way == WithdrawalWay::Fixed) {
    // The closed form's answer is the search's to a yen or two.
    first = static_cast<std::int64_t>(guess);
  } else if (inRange) {
    // Withdrawal by withdrawal, each balance is rounded by at most half a
    // yen, which moves the start needed by at most half a yen a withdrawal.
    const std::int64_t window = count / 2 + 2;
    low = std::max<std::int64_t>(1, static_cast<std::int64_t>(guess) - window);
    high = std::min(kMaxStartBalanceYen, static_cast<std::int64_t>(guess) + window);
    if (!pays(high)) low = high, high = kMaxStartBalanceYen;
    else if (low > 1 && pays(low)) high = low, low = 1;
  }
  if (high == kMaxStartBalanceYen && !pays(high)) return Rejected{Input::Withdrawal, Reason::Unreachable};
  found.balance = Currency::FromWhole(search::Smallest(low, high, pays, first));
  in.start = found.balance;
  return WithDrawdown(std::move(found), goal, std::move(in));
}

WithdrawalRateOutcome RateToWithdraw(const DrawdownGoal& goal) {
  WithdrawalInputs in = goal.withdrawal;
  const WithdrawalRule rule = RuleOf(goal.way, goal.monthly.WholeUnits(), in.terms);
  const std::int32_t count = in.months / PeriodMonths(rule);
  WithdrawalRateFigures found;
  // A higher rate makes the monthly rate no lower (the fee is taken off it
  // exactly, and a rate below the fee pays nothing), and a balance that is
  // still there grows by at least as much each month.
  constexpr std::int64_t kStep = Currency::kScale / 100;  // 0.01 % in counts of the percent
  const auto pays = [&](std::int64_t steps) {
    ++found.evaluations;
    return !SetRate(in, Currency::FromCount(steps * kStep)) && PaysAll(in, rule, count);
  };
  const std::int64_t highest = kMaxRatePercent * 100;
  if (!pays(highest)) return Rejected{Input::Withdrawal, Reason::Unreachable};
  found.rate = Currency::FromCount(search::Smallest(0, highest, pays) * kStep);
  // The rate found pays, so the fee is not over it.
  SetRate(in, found.rate);
  return WithDrawdown(std::move(found), goal, std::move(in));
}

FundOutcome FundFor(std::string_view monthly, std::string_view years, std::string_view rate,
                    const Convention& convention, WithdrawalWay way) {
  return reading::Then(ReadFundGoal(monthly, years, rate, convention, way),
                       [](const DrawdownGoal& goal) { return FundFor(goal); });
}

WithdrawalRateOutcome RateToWithdraw(std::string_view start, std::string_view monthly, std::string_view years,
                                     const Convention& convention, WithdrawalWay way) {
  return reading::Then(ReadWithdrawRateGoal(start, monthly, years, convention, way),
                       [](const DrawdownGoal& goal) { return RateToWithdraw(goal); });
}

std::string DrawdownText(const ConventionValues& terms, const DrawdownFigures& figures) {
  constexpr std::string_view kBeforeTax = "、税引前";
  std::string text = ConventionText(terms, Flow::Withdrawing);
  if (text.ends_with(kBeforeTax)) text.resize(text.size() - kBeforeTax.size());
  switch (figures.rule.way) {
    case WithdrawalWay::Fixed: text += "、定額"; break;
    case WithdrawalWay::Percent: text += "、定率（年" + PercentText(figures.rule.percent) + "％）"; break;
    case WithdrawalWay::Indexed: text += "、物価連動（年" + PercentText(figures.rule.inflation) + "％）"; break;
    case WithdrawalWay::Spread: text += "、期間指定"; break;
  }
  if (figures.net) text += "（受取額）";
  if (!figures.taxed) return text + std::string(kBeforeTax);
  return text + "、売却益に税率20.315％（取得価額" + PlanAmountText(Currency::FromWhole(figures.startCost)) +
         "円）";
}

std::variant<WayValues, Rejected> ReadWayValues(const DrawdownOptions& options) {
  WayValues values;
  if (options.way == WithdrawalWay::Percent) {
    const auto percent = reading::ReadPercent(options.percent, Input::WithdrawalPercent, kMaxWithdrawalPercent);
    if (const Rejected* rejected = RefusalOf(percent)) return *rejected;
    if (std::get<Currency>(percent) == Currency{}) return Rejected{Input::WithdrawalPercent, Reason::Zero};
    values.percent = std::get<Currency>(percent);
  }
  if (options.afterTax && !options.cost.empty()) {
    const auto cost = reading::ReadYen(options.cost, Input::Cost, kMaxStartBalanceYen);
    if (const Rejected* rejected = RefusalOf(cost)) return *rejected;
    values.cost = std::get<Currency>(cost).WholeUnits();
  }
  return values;
}

DrawdownFigures FiguresOf(const DrawdownRun& run, const Drawdown& d, bool lastsBeyond) {
  DrawdownFigures f;
  f.rule = d.rule;
  f.taxed = d.taxed;
  f.net = d.net;
  f.startCost = d.cost;
  f.sold = run.sold;
  f.tax = run.tax;
  f.received = run.received;
  f.cost = run.cost;
  WithdrawalFigures& w = f.withdrawal;
  w.start = Currency::FromWhole(d.start);
  const bool fixedSum = d.rule.way == WithdrawalWay::Fixed || d.rule.way == WithdrawalWay::Indexed;
  w.monthly = Currency::FromWhole(fixedSum ? d.rule.amount : run.first);
  if (!lastsBeyond) w.months = run.paid * PeriodMonths(d.rule);
  w.withdrawn = Currency::FromWhole(run.sold);
  w.remainder = Currency::FromWhole(run.balance);
  f.years = run.years;
  return f;
}

DrawdownRun RunFrom(const WithdrawalInputs& in, Drawdown& d, bool byYear) {
  d.start = in.start.WholeUnits();
  d.growth = 1.0 + in.i;
  d.atStart = in.atStart;
  if (d.rule.way == WithdrawalWay::Fixed && !d.net) {
    const Currency w = Currency::FromWhole(d.rule.amount);
    d.balanceAfter = [in, w](std::int32_t k) -> std::optional<std::int64_t> {
      const Converted<Currency> shown = BalanceAfter(in, w, k);
      if (!shown) return std::nullopt;
      return shown->WholeUnits();
    };
  }
  return RunDrawdown(d, byYear);
}

std::variant<DrawdownPlan, Rejected> ReadDrawdown(std::string_view start, std::string_view rate,
                                                  const WithdrawalGoal& goal, const Convention& convention,
                                                  const DrawdownOptions& options) {
  const auto read = ReadWithdrawal(start, rate, goal, convention);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const auto values = ReadWayValues(options);
  if (const Rejected* rejected = RefusalOf(values)) return *rejected;
  DrawdownPlan plan{std::get<WithdrawalInputs>(read), options.way, std::get<WayValues>(values), options.afterTax,
                    options.net};
  const bool sumGiven = plan.withdrawal.monthly.has_value();
  // A share of the balance, or the balance spread, is no sum given.
  if (BalanceAlone(options.way) && sumGiven) return Rejected{Input::Years, Reason::Empty};
  // What is to arrive after tax is given, never sought.
  if (!BalanceAlone(options.way) && !sumGiven && options.net) return Rejected{Input::Withdrawal, Reason::Empty};
  return plan;
}

DrawdownOutcome Draw(const DrawdownPlan& plan) {
  const WithdrawalInputs& in = plan.withdrawal;
  Drawdown d;
  d.start = in.start.WholeUnits();
  d.growth = 1.0 + in.i;
  d.atStart = in.atStart;
  d.taxed = plan.afterTax && !in.terms.nisa();
  d.net = plan.net;
  d.rule.way = plan.way;
  d.rule.inflation = in.terms.inflation;
  d.rule.perYear = PerYear(in.terms);
  d.rule.percent = plan.values.percent;
  d.cost = plan.values.cost.value_or(d.start);
  const bool balanceAlone = BalanceAlone(plan.way);
  if (balanceAlone) d.count = in.months / PeriodMonths(d.rule);

  if (plan.way == WithdrawalWay::Fixed && !plan.net) {
    // Today's drawdown, and the tax of each sale on its balances.
    const WithdrawalOutcome plain = Withdraw(in);
    if (const auto* rejected = std::get_if<Rejected>(&plain)) return *rejected;
    const WithdrawalFigures& figures = std::get<WithdrawalFigures>(plain);
    d.rule.amount = figures.monthly.WholeUnits();
    d.count = figures.months.value_or(kLongestWithdrawalMonths) / PeriodMonths(d.rule);
    const DrawdownRun run = RunFrom(in, d, true);
    DrawdownFigures f = FiguresOf(run, d, !figures.months);
    f.withdrawal = figures;
    return f;
  }

  bool lastsBeyond = false;
  if (in.monthly) {
    d.rule.amount = in.monthly->WholeUnits();
    d.count = kLongestWithdrawalMonths / PeriodMonths(d.rule) + 1;
  } else if (!balanceAlone) {
    // A larger first sum makes every indexed sum at least as large, so the
    // balance after each withdrawal no larger: a sum that lasts the term has
    // every smaller one lasting it too.
    d.count = in.months / PeriodMonths(d.rule);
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
  if (run.beyondRange || !InRange(run)) return Rejected::Together(Reason::BalanceBeyondRange);
  if (in.monthly && !run.runsOutMonth) {
    // Paid past 200 years: the figures stop there, as today's do.
    lastsBeyond = true;
    d.count = kLongestWithdrawalMonths / PeriodMonths(d.rule);
    run = RunDrawdown(d, true);
  }
  return FiguresOf(run, d, lastsBeyond);
}

DrawdownOutcome Draw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                     const Convention& convention, const DrawdownOptions& options) {
  return reading::Then(ReadDrawdown(start, rate, goal, convention, options),
                       [](const DrawdownPlan& plan) { return Draw(plan); });
}

}  // namespace core
