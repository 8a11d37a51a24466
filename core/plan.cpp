// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plan.h"

#include <algorithm>
#include <cmath>

#include "core/convert.h"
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

// What is put in by the end of month k, before any stop: the initial sum,
// the deposits and the bonuses. Within the amount range: at most
// 100,000,000 + 600 × (10,000,000 + 2 × 10,000,000 / 12) yen.
Currency DepositsThrough(const Plan& plan, std::int32_t k) {
  return plan.initial + plan.monthly * DepositCount(plan, k) + plan.terms.bonus * BonusesWithin(plan, k);
}

bool IsBonusMonth(const Plan& plan, std::int32_t k) {
  const std::int32_t ofYear = (k - 1) % 12 + 1;
  return plan.terms.bonus != Currency{} &&
         std::find(plan.terms.bonusMonths.begin(), plan.terms.bonusMonths.end(), ofYear) !=
             plan.terms.bonusMonths.end();
}

}  // namespace

std::int32_t BonusCount(std::int32_t bonusMonth, std::int32_t months) {
  if (bonusMonth == 0 || months < bonusMonth) return 0;
  return (months - bonusMonth) / 12 + 1;
}

std::optional<Stop> NisaStop(const Plan& plan, std::int32_t months) {
  if (!plan.terms.nisa()) return std::nullopt;
  const Currency limit = Yen(kNisaLifetimeYen);
  if (DepositsThrough(plan, months) < limit) return std::nullopt;
  // What is put in only grows month by month, every deposit being 0 or more.
  // It grows by the monthly deposit and the bonuses' twelfth a month, near
  // enough for a first guess a few months off.
  const double perMonth = plan.monthly.ToDouble() + plan.terms.bonus.ToDouble() * BonusesWithin(plan, 12) / 12;
  const double shortOf = (limit - plan.initial).ToDouble();
  const std::optional<std::int64_t> guess =
      perMonth > 0 && shortOf / perMonth < months ? std::optional(static_cast<std::int64_t>(shortOf / perMonth)) : std::nullopt;
  const auto month = static_cast<std::int32_t>(search::Smallest(
      0, months, [&](std::int64_t k) { return DepositsThrough(plan, static_cast<std::int32_t>(k)) >= limit; }, guess));
  return Stop{month, DepositsThrough(plan, month) - limit};
}

Currency Deposited(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop) {
  if (stop) return Yen(kNisaLifetimeYen);
  return DepositsThrough(plan, months);
}

std::optional<Rejected> NisaRefusal(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop) {
  if (!plan.terms.nisa()) return std::nullopt;
  const std::int32_t lastMonth = stop ? stop->month : months;
  // Within the month of the stop the monthly deposit comes first, so the cut
  // falls on the bonus first.
  Currency bonusCut, monthlyCut;
  if (stop && stop->month > 0) {
    bonusCut = IsBonusMonth(plan, stop->month) ? std::min(stop->cut, plan.terms.bonus) : Currency{};
    monthlyCut = stop->cut - bonusCut;
  }
  // What plan year y deposits: monthly, and as lump sums.
  const auto sums = [&](std::int32_t year) {
    const std::int32_t first = 12 * (year - 1) + 1;
    const std::int32_t last = std::min(12 * year, lastMonth);
    std::pair<Currency, Currency> made{Currency{}, year == 1 ? plan.initial : Currency{}};
    if (first > last) return made;
    made.first = plan.monthly * (DepositCount(plan, last) - DepositCount(plan, first - 1));
    made.second = made.second + plan.terms.bonus * (BonusesWithin(plan, last) - BonusesWithin(plan, first - 1));
    if (stop && last == stop->month) {
      made.first = made.first - monthlyCut;
      made.second = made.second - bonusCut;
    }
    return made;
  };
  // Every plan year after the first, whole and before the stop's, deposits
  // alike: such a run of years is judged by its first, and its lump sums
  // counted toward the lifetime limit by multiplication.
  const std::int32_t years = std::min((months + 11) / 12, std::max(1, (lastMonth + 11) / 12));
  const std::int32_t lastAlike = std::min(lastMonth / 12 - (stop && stop->month % 12 == 0 ? 1 : 0), years);
  const Currency lifetime = Yen(kNisaGrowthLifetimeYen);
  Currency growthSoFar;
  for (std::int32_t year = 1; year <= years;) {
    const auto [monthly, lump] = sums(year);
    if (monthly + lump > Yen(kNisaYearYen)) return Rejected::Together(Reason::NisaYearLimit, year);
    const Currency growth = lump + std::max(Currency{}, monthly - Yen(kNisaMonthlyAllowanceYen));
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
  const auto add = [&](stream::Run run) {
    if (run.amount != Currency{} && run.count > 0) flows.AddRun(run);
  };
  // A step is a month, or a plan year for yearly deposits, whose terms are
  // whole years; bonuses are monthly plans' alone.
  const std::int32_t step = plan.terms.monthsAStep();
  const std::int32_t steps = months / step;
  if (stop && stop->month == 0) {
    // The initial sum alone reaches the limit: the rest of it stays out.
    flows.Clear(plan.initial - stop->cut);
    flows.AddPiece(steps, plan.i);
    return;
  }
  // The step of the stop's deposit.
  const std::int32_t through = stop ? (stop->month + step - 1) / step : steps;
  flows.Clear(plan.initial);
  flows.AddPiece(through, plan.i);
  add({plan.monthly, 1, 1, through, atStart});
  for (const std::int32_t month : plan.terms.bonusMonths)
    if (month != 0) add({plan.terms.bonus, month, 12, BonusCount(month, through), atStart});
  if (!stop) return;
  // What the stop's deposit did not put in, and the interest alone after.
  add({Currency{} - stop->cut, through, 1, 1, atStart});
  flows.AddPiece(steps - through, plan.i);
}

Converted<Currency> Balance(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop) {
  stream::Stream flows;
  Flows(plan, months, stop, flows);
  return stream::Shown(flows);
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
