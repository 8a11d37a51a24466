// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/convert.h"
#include "core/schedule_balance.h"
#include "core/savings.h"
#include "core/search.h"

namespace core::plan {
namespace {

constexpr Currency Yen(std::int64_t yen) { return Currency::FromWhole(yen); }

std::int32_t BonusesWithin(const Plan& plan, std::int32_t months) {
  std::int32_t count = 0;
  for (const std::int32_t month : plan.terms.bonusMonths) count += BonusCount(month, months);
  return count;
}

// The deposits made by the end of month k: one a month, or one a plan year
// at its end (month 12 y) or its start (month 12 (y − 1) + 1).
std::int32_t DepositCount(const Plan& plan, std::int32_t k) {
  if (!plan.terms.yearly()) return k;
  return plan.terms.atStart() ? (k + 11) / 12 : k / 12;
}

// Each plan year's deposit, worked out once for a call: plan year y's is
// [y − 1]. A steady plan's years are not made at all: each plan with NISA
// makes this three times, and zeroing fifty amounts cost as much as the
// steady plan's search for its stop.
class YearDeposits {
 public:
  explicit YearDeposits(const Plan& plan) : first_(plan.monthly) {
    if (!plan.steady) plan.terms.schedule.Deposits(plan.monthly, years_.emplace());
  }
  Currency operator[](std::int32_t year) const {
    return years_ ? (*years_)[static_cast<std::size_t>(std::min(year, kMaxSavingsYears) - 1)] : first_;
  }

 private:
  Currency first_;
  std::optional<std::array<Currency, kMaxSavingsYears>> years_;
};

// The regular deposits made by the end of month k.
Currency RegularThrough(const Plan& plan, const YearDeposits& deposits, std::int32_t k) {
  if (plan.steady) return plan.monthly * DepositCount(plan, k);
  Currency sum;
  for (std::int32_t year = 1; 12 * (year - 1) < k; ++year) {
    const std::int32_t count = DepositCount(plan, std::min(k, 12 * year)) - DepositCount(plan, 12 * (year - 1));
    sum = sum + deposits[year] * count;
  }
  return sum;
}

// The lump sums paid by the end of month k, each in its plan year's first.
Currency LumpsThrough(const Plan& plan, std::int32_t k) {
  Currency sum;
  for (const YearSum& lump : plan.terms.schedule.lumps)
    if (12 * (lump.year - 1) + 1 <= k) sum = sum + lump.amount;
  return sum;
}

// What is put in by the end of month k, before any stop: the initial sum,
// the deposits, the bonuses and the lump sums. Within the amount range: a
// raise of 20 % a year from 10,000,000 a month puts in some 5 × 10^12 yen
// over 50 years.
Currency DepositsThrough(const Plan& plan, const YearDeposits& deposits, std::int32_t k) {
  return plan.initial + RegularThrough(plan, deposits, k) + plan.terms.bonus * BonusesWithin(plan, k) +
         LumpsThrough(plan, k);
}

bool IsBonusMonth(const Plan& plan, std::int32_t k) {
  const std::int32_t ofYear = (k - 1) % 12 + 1;
  return plan.terms.bonus != Currency{} &&
         std::find(plan.terms.bonusMonths.begin(), plan.terms.bonusMonths.end(), ofYear) !=
             plan.terms.bonusMonths.end();
}

// The stop in month k, where the deposits through it are `through`: what
// the month did not put in, the bonus cut first, the lump sum last.
Stop StopAt(const Plan& plan, const YearDeposits& deposits, std::int32_t k, Currency through) {
  Stop stop{k, through - Yen(kNisaLifetimeYen), {}, {}, {}};
  if (k == 0) return stop;
  stop.bonusCut = IsBonusMonth(plan, k) ? std::min(stop.cut, plan.terms.bonus) : Currency{};
  const Currency made = RegularThrough(plan, deposits, k) - RegularThrough(plan, deposits, k - 1);
  stop.regularCut = std::min(stop.cut - stop.bonusCut, made);
  stop.lumpCut = stop.cut - stop.bonusCut - stop.regularCut;
  return stop;
}

// A steady plan's stop within m months, in closed form: each plan year
// puts in the same, so the whole years before the limit are a division, and
// the stop's month is found among the twelve of the next year.
std::optional<Stop> SteadyStop(const Plan& plan, const YearDeposits& deposits, std::int32_t months) {
  const Currency limit = Yen(kNisaLifetimeYen);
  if (plan.initial >= limit) return StopAt(plan, deposits, 0, plan.initial);
  const Currency year = plan.monthly * DepositCount(plan, 12) + plan.terms.bonus * BonusesWithin(plan, 12);
  if (year == Currency{}) return std::nullopt;
  const std::int64_t wholeYears = ((limit - plan.initial).count() - 1) / year.count();
  if (wholeYears >= kMaxSavingsYears) return std::nullopt;  // no term is as long
  Currency through = plan.initial + year * static_cast<std::int32_t>(wholeYears);
  auto k = static_cast<std::int32_t>(12 * wholeYears);
  for (std::int32_t ofYear = 1; through < limit; ++ofYear, ++k) {
    through = through + plan.monthly * (DepositCount(plan, ofYear) - DepositCount(plan, ofYear - 1));
    for (const std::int32_t month : plan.terms.bonusMonths)
      if (month == ofYear) through = through + plan.terms.bonus;
  }
  if (k > months) return std::nullopt;
  return StopAt(plan, deposits, k, through);
}

}  // namespace

Currency DepositIn(const Plan& plan, std::int32_t year) {
  return plan.steady ? plan.monthly : plan.terms.schedule.DepositOf(plan.monthly, year);
}

std::int32_t BonusCount(std::int32_t bonusMonth, std::int32_t months) {
  if (bonusMonth == 0 || months < bonusMonth) return 0;
  return (months - bonusMonth) / 12 + 1;
}

std::optional<Stop> NisaStop(const Plan& plan, std::int32_t months) {
  if (!plan.terms.nisa()) return std::nullopt;
  const YearDeposits deposits(plan);
  if (plan.steady) return SteadyStop(plan, deposits, months);
  const Currency limit = Yen(kNisaLifetimeYen);
  if (DepositsThrough(plan, deposits, months) < limit) return std::nullopt;
  // What is put in only grows month by month, every deposit being 0 or more.
  const auto month = static_cast<std::int32_t>(search::Smallest(0, months, [&](std::int64_t k) {
    return DepositsThrough(plan, deposits, static_cast<std::int32_t>(k)) >= limit;
  }));
  return StopAt(plan, deposits, month, DepositsThrough(plan, deposits, month));
}

std::optional<Rejected> NisaRefusal(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop) {
  if (!plan.terms.nisa()) return std::nullopt;
  const YearDeposits deposits(plan);
  const std::int32_t lastMonth = stop ? stop->month : months;
  // What plan year y deposits: as its deposits, and as lump sums (the
  // initial sum, the bonuses and the schedule's lump sums).
  const auto sums = [&](std::int32_t year) {
    const std::int32_t first = 12 * (year - 1) + 1;
    const std::int32_t last = std::min(12 * year, lastMonth);
    std::pair<Currency, Currency> made{Currency{}, year == 1 ? plan.initial : Currency{}};
    if (first > last) return made;
    // Within one plan year: a steady plan's deposits, and the bonuses, are
    // those of its first months.
    const std::int32_t within = last - first + 1;
    made.first = plan.steady ? plan.monthly * DepositCount(plan, within)
                             : RegularThrough(plan, deposits, last) - RegularThrough(plan, deposits, first - 1);
    made.second = made.second + plan.terms.bonus * BonusesWithin(plan, within) + LumpsThrough(plan, last) -
                  LumpsThrough(plan, first - 1);
    if (stop && last == stop->month) {
      made.first = made.first - stop->regularCut;
      made.second = made.second - stop->bonusCut - stop->lumpCut;
    }
    return made;
  };
  // Every plan year after the first, whole and before the stop's, of a
  // steady plan deposits alike: such a run of years is judged by its first,
  // and its lump sums counted toward the lifetime limit by multiplication.
  const std::int32_t years = std::min((months + 11) / 12, std::max(1, (lastMonth + 11) / 12));
  const std::int32_t lastAlike = plan.steady
                                     ? std::min(lastMonth / 12 - (stop && stop->month % 12 == 0 ? 1 : 0), years)
                                     : 0;
  const Currency lifetime = Yen(kNisaGrowthLifetimeYen);
  Currency growthSoFar;
  for (std::int32_t year = 1; year <= years;) {
    const auto [regular, lump] = sums(year);
    if (regular + lump > Yen(kNisaYearYen)) return Rejected::Together(Reason::NisaYearLimit, year);
    const Currency growth = lump + std::max(Currency{}, regular - Yen(kNisaMonthlyAllowanceYen));
    if (growth > Yen(kNisaGrowthYearYen)) return Rejected::Together(Reason::NisaGrowthYearLimit, year);
    const std::int32_t run = year > 1 && year <= lastAlike ? lastAlike - year + 1 : 1;
    if (growth != Currency{} && growthSoFar + growth * run > lifetime) {
      // The first of the run past the limit.
      const std::int64_t within = (lifetime - growthSoFar).count() / growth.count();
      return Rejected::Together(Reason::NisaGrowthLimit, year + static_cast<std::int32_t>(within));
    }
    growthSoFar = growthSoFar + growth * run;
    year += run;
  }
  return std::nullopt;
}

void Flows(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop, stream::Stream& flows) {
  const bool atStart = plan.terms.atStart();
  const bool steady = plan.steady;
  const auto add = [&](stream::Run run) {
    if (run.amount != Currency{} && run.count > 0) flows.AddRun(run);
  };
  // A step is a month, or a plan year for yearly deposits, whose terms are
  // whole years; bonuses are monthly plans' alone.
  const std::int32_t step = plan.terms.monthsAStep();
  const std::int32_t steps = months / step;
  const stream::Arithmetic arithmetic = steady ? stream::Arithmetic::Rule : stream::Arithmetic::Exact;
  const double iLow = steady ? 0 : plan.iLow;
  if (stop && stop->month == 0) {
    // The initial sum alone reaches the limit: the rest of it stays out.
    flows.Clear(plan.initial - stop->cut, arithmetic);
    flows.AddPiece(steps, plan.i, iLow);
    return;
  }
  // The step of the stop's deposit.
  const std::int32_t through = stop ? (stop->month + step - 1) / step : steps;
  flows.Clear(plan.initial, arithmetic);
  flows.AddPiece(through, plan.i, iLow);
  const YearDeposits deposits(plan);
  if (steady) {
    add({plan.monthly, 1, 1, through, atStart});
  } else {
    // A run for each stretch of plan years whose deposits are alike.
    const std::int32_t stepsAYear = 12 / step;
    for (std::int32_t year = 1; stepsAYear * (year - 1) < through;) {
      std::int32_t last = year;
      while (stepsAYear * last < through && deposits[last + 1] == deposits[year]) ++last;
      const std::int32_t first = stepsAYear * (year - 1) + 1;
      add({deposits[year], first, 1, std::min(stepsAYear * last, through) - first + 1, atStart});
      year = last + 1;
    }
    for (const YearSum& lump : plan.terms.schedule.lumps)
      if (const std::int32_t at = stepsAYear * (lump.year - 1) + 1; at <= through) add({lump.amount, at, 1, 1, true});
  }
  for (const std::int32_t month : plan.terms.bonusMonths)
    if (month != 0) add({plan.terms.bonus, month, 12, BonusCount(month, through), atStart});
  if (!stop) return;
  // What the stop's month did not put in, and the interest alone after.
  add({Currency{} - stop->bonusCut - stop->regularCut, through, 1, 1, atStart});
  add({Currency{} - stop->lumpCut, through, 1, 1, true});
  flows.AddPiece(steps - through, plan.i, iLow);
}

Ending EndOf(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop) {
  if (!plan.steady && !stop) {
    if (const std::optional<Ending> carried = CarriedEnding(plan, months)) return *carried;
  }
  stream::Stream flows;
  Flows(plan, months, stop, flows);
  // What the flows put in at no interest is what was deposited: to the
  // lifetime limit exactly where NISA stops them.
  return {stream::Shown(flows), stream::Paid(flows)};
}

double Deflator(const ConventionValues& terms, std::int32_t months) {
  if (terms.inflation == Currency{}) return 1;
  return std::pow(1.0 + terms.inflation.ToDouble() / 100, months / 12.0);
}

Converted<Currency> RealValue(Currency shown, double deflator) {
  if (deflator == 1) return shown;
  const Converted<Currency> real = ToCurrency(shown.ToDouble() / deflator);
  if (!real) return real;
  return real->RoundedToUnits();
}

}  // namespace core::plan
