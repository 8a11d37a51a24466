// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schedule_balance.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "core/savings.h"

namespace core::plan {
namespace {

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2;

// What a plan year of s steps does with its flows, each factor 0 or more,
// on amounts in ten-thousandths of a yen (whole yen times 10^4, exact in a
// double).
struct YearFactors {
  double grown = 1;     // h^s: the balance's growth, and a lump sum's at the year's start
  double deposits = 0;  // (h^s − 1) / i × a: the year's deposits of one unit each
  double bonuses = 0;   // B × a × Σ h^(s − m) over the bonus months within the year
  std::int32_t count = 0;       // deposits in the year
  std::int32_t bonusCount = 0;  // bonus months in it
  // A bound on the relative error one year adds to the balance: h^m − 1
  // is within (4m + 4) units (core/stream.h), each product and each of
  // the year's three sums a unit more.
  double error = 0;
};

YearFactors FactorsOver(const Plan& plan, std::int32_t steps) {
  const double a = plan.terms.atStart() ? 1 + plan.i : 1;
  YearFactors f;
  const double e = stream::GrowthLessOne(plan.i, steps);
  f.grown = 1 + e;
  f.deposits = e / plan.i * a;
  f.count = plan.terms.yearly() ? 1 : steps;
  double bonus = 0;
  for (const std::int32_t month : plan.terms.bonusMonths) {
    if (month == 0 || month > steps || plan.terms.bonus == Currency{}) continue;
    bonus = bonus + a * (1 + stream::GrowthLessOne(plan.i, steps - month));
    ++f.bonusCount;
  }
  f.bonuses = static_cast<double>(plan.terms.bonus.count()) * bonus;
  f.error = (4 * static_cast<double>(steps) + 17) * kUnit;
  return f;
}

}  // namespace

std::optional<Ending> CarriedEnding(const Plan& plan, std::int32_t months) {
  // At no interest the stream's sums are exact and as quick.
  if (plan.i == 0) return std::nullopt;
  const DepositSchedule& schedule = plan.terms.schedule;
  const std::int32_t step = plan.terms.monthsAStep();
  const std::int32_t years = (months + 11) / 12, part = months % 12;
  std::array<Currency, kMaxSavingsYears> deposits;
  schedule.Deposits(plan.monthly, std::span(deposits.data(), static_cast<std::size_t>(years)));
  double balance = static_cast<double>(plan.initial.count());
  Currency paid = plan.initial;
  auto lump = schedule.lumps.begin();
  // A plan year: the balance grown, then what the year puts in.
  const auto carry = [&](std::int32_t year, const YearFactors& f) {
    const Currency deposit = deposits[static_cast<std::size_t>(year - 1)];
    const Currency lumpSum = lump != schedule.lumps.end() && lump->year == year ? (lump++)->amount : Currency{};
    balance = balance * f.grown + (static_cast<double>(deposit.count()) * f.deposits +
                                   static_cast<double>(lumpSum.count()) * f.grown + f.bonuses);
    paid = paid + deposit * f.count + lumpSum;
  };
  const YearFactors whole = FactorsOver(plan, 12 / step);
  const std::int32_t wholeYears = part == 0 ? years : years - 1;
  for (std::int32_t year = 1; year <= wholeYears; ++year) carry(year, whole);
  double error = wholeYears * whole.error;
  std::int32_t bonuses = wholeYears * whole.bonusCount;
  if (part != 0) {
    const YearFactors last = FactorsOver(plan, part);
    carry(years, last);
    error = error + last.error;
    bonuses = bonuses + last.bonusCount;
  }
  // A rate δ off moves each flow's growth over k ≤ n steps by at most
  // k δ / h of itself; twice the sum covers what the errors make of each
  // other, and the last division a unit more.
  const std::int32_t steps = months / step;
  const double rateError = std::abs(plan.iLow) + kUnit * plan.i;
  const double yen = balance / Currency::kScale;
  const auto shown = stream::ShownWithin(yen, 2 * yen * (error + kUnit + 2 * steps * rateError));
  if (!shown) return std::nullopt;
  return Ending{*shown, paid + plan.terms.bonus * bonuses};
}

}  // namespace core::plan
