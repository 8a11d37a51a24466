// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conventions of a plan, NISA's limits and withdrawals written out
// plainly: the deposits month by month in integers (so NISA's stop, its
// cut and each plan year's sums are counted one deposit at a time, not by
// the core's closed forms and halving), the same doubles for growth as the
// rule states them, and the reference's exact decimals for every rounding.
// The searches are held to what their answer must be.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/plan_model.h"

namespace model {

struct ConventionInputs {
  bool effective = false;
  bool atStart = false;
  bool nisa = false;
  std::int64_t bonus = 0;  // count
  std::array<int, 2> bonusMonths{};
  std::int64_t fee = 0;        // count of percent
  std::int64_t inflation = 0;  // count of percent
  bool yearly = false;         // one deposit a plan year, compounded yearly
};

// The steps of growth by the end of month k: months, or for yearly deposits
// the plan years with a deposit made by then.
inline int StepsThrough(int k, const ConventionInputs& c) { return c.yearly ? (k + 11) / 12 : k; }

// A percentage to four decimals up to a whole limit; 0 for the empty text.
inline std::optional<std::int64_t> ReadPercent(std::string_view text, std::int64_t limit) {
  if (text.empty()) return 0;
  const auto count = reference::ParseCount(text).value;
  if (!count || *count > limit * kYen) return std::nullopt;
  return *count;
}

// The monthly rate for a rate and a fee, both counts of percent; a yearly
// plan's year's rate.
inline std::optional<double> MonthlyRate(std::int64_t rate, const ConventionInputs& c) {
  if (c.fee > rate) return std::nullopt;
  const double r = ToDouble(rate - c.fee) / 100;
  if (c.yearly) return r;
  return c.effective ? std::pow(1.0 + r, 1.0 / 12) - 1.0 : r / 12;
}

struct Month {
  std::int64_t monthly = 0, bonus = 0;  // counts deposited this month
};

// The deposits as made, month by month, and where NISA stopped them.
struct Deposits {
  std::vector<Month> months;  // [0] is unused: months count from 1
  std::int64_t initial = 0;
  int stop = -1;         // the month of the last deposit under NISA's limit, or -1
  std::int64_t cut = 0;  // what that month did not deposit
  std::int64_t total() const {
    std::int64_t sum = initial;
    for (const Month& m : months) sum += m.monthly + m.bonus;
    return sum;
  }
};

inline bool IsBonusMonth(const ConventionInputs& c, int k) {
  const int ofYear = (k - 1) % 12 + 1;
  return c.bonus > 0 && (c.bonusMonths[0] == ofYear || c.bonusMonths[1] == ofYear);
}

inline Deposits DepositsOf(std::int64_t initial, std::int64_t monthly, int months, const ConventionInputs& c) {
  constexpr std::int64_t kLifetime = 18'000'000 * kYen;
  Deposits d;
  d.initial = initial;
  d.months.resize(static_cast<std::size_t>(months) + 1);
  std::int64_t sum = initial;
  if (c.nisa && sum >= kLifetime) {
    d.stop = 0;
    d.cut = sum - kLifetime;
    d.initial = kLifetime;
    return d;
  }
  for (int k = 1; k <= months; ++k) {
    Month& m = d.months[static_cast<std::size_t>(k)];
    // Yearly: in the year's last month, or in its first at the start.
    const bool depositMonth = !c.yearly || (c.atStart ? (k - 1) % 12 == 0 : k % 12 == 0);
    m.monthly = depositMonth ? monthly : 0;
    m.bonus = IsBonusMonth(c, k) ? c.bonus : 0;
    if (c.nisa && sum + m.monthly + m.bonus >= kLifetime) {
      d.stop = k;
      d.cut = sum + m.monthly + m.bonus - kLifetime;
      // The monthly deposit first, then the bonus: the bonus is cut first.
      const std::int64_t fromBonus = std::min(d.cut, m.bonus);
      m.bonus -= fromBonus;
      m.monthly -= d.cut - fromBonus;
      return d;
    }
    sum += m.monthly + m.bonus;
  }
  return d;
}

struct NisaOver {
  int reason;  // 0 year, 1 growth a year, 2 growth in all
  int year;
};

// The first plan year over one of NISA's limits, counted deposit by deposit.
inline std::optional<NisaOver> NisaOverLimit(const Deposits& d, int months) {
  std::int64_t growthSoFar = 0;
  for (int year = 1; 12 * (year - 1) < months; ++year) {
    std::int64_t monthly = 0, lump = year == 1 ? d.initial : 0;
    for (int k = 12 * (year - 1) + 1; k <= std::min(12 * year, months); ++k) {
      monthly += d.months[static_cast<std::size_t>(k)].monthly;
      lump += d.months[static_cast<std::size_t>(k)].bonus;
    }
    if (monthly + lump > 3'600'000 * kYen) return NisaOver{0, year};
    const std::int64_t growth = lump + std::max<std::int64_t>(0, monthly - 1'200'000 * kYen);
    if (growth > 2'400'000 * kYen) return NisaOver{1, year};
    growthSoFar += growth;
    if (growthSoFar > 12'000'000 * kYen) return NisaOver{2, year};
  }
  return std::nullopt;
}

// The rule's double for m months of full deposits (for yearly ones, the
// years of deposits made by then).
inline double FormulaBalance(std::int64_t initial, std::int64_t monthly, int months, double i,
                             const ConventionInputs& c) {
  const double m = StepsThrough(months, c), p0 = ToDouble(initial), d = ToDouble(monthly), b = ToDouble(c.bonus);
  int bonuses[2] = {0, 0};
  for (int j = 0; j < 2; ++j)
    if (c.bonus > 0 && c.bonusMonths[j] != 0 && months >= c.bonusMonths[j])
      bonuses[j] = (months - c.bonusMonths[j]) / 12 + 1;
  if (i == 0) return p0 + d * m + b * (bonuses[0] + bonuses[1]);
  const double h = 1.0 + i, a = c.atStart ? h : 1.0, g = std::pow(h, m);
  double balance = p0 * g + d * (g - 1.0) / i * a;
  if (b == 0) return balance;
  for (int j = 0; j < 2; ++j) {
    if (bonuses[j] == 0) continue;
    const int last = c.bonusMonths[j] + 12 * (bonuses[j] - 1);
    balance += b * std::pow(h, m - last) * (std::pow(h, 12.0 * bonuses[j]) - 1.0) / (std::pow(h, 12.0) - 1.0) * a;
  }
  return balance;
}

// The balance after m months as the rule's double, NISA's stop counted.
inline double ConventionDouble(std::int64_t initial, std::int64_t monthly, int months, double i,
                               const ConventionInputs& c) {
  const Deposits d = DepositsOf(initial, monthly, months, c);
  if (d.stop < 0) return FormulaBalance(initial, monthly, months, i, c);
  const double h = 1.0 + i, a = c.atStart && d.stop > 0 ? h : 1.0;
  double balance = FormulaBalance(initial, monthly, d.stop, i, c) - ToDouble(d.cut) * a;
  if (i != 0) balance *= std::pow(h, static_cast<double>(StepsThrough(months, c) - StepsThrough(d.stop, c)));
  return balance;
}

// The balance shown after m months, NISA's stop counted; nothing beyond range.
inline std::optional<std::int64_t> ConventionBalance(std::int64_t initial, std::int64_t monthly, int months,
                                                     double i, const ConventionInputs& c) {
  const auto count = reference::ToCount(ConventionDouble(initial, monthly, months, i, c));
  if (!count.value) return std::nullopt;
  return ShownYen(*count.value);
}

inline std::int64_t TaxOf(std::int64_t interest, const ConventionInputs& c) {
  return c.nisa ? 0 : Tax(interest / kYen) * kYen;
}

// A figure in today's yen.
inline std::optional<std::int64_t> Real(std::int64_t shown, int months, const ConventionInputs& c) {
  if (c.inflation == 0) return shown;
  const auto count =
      reference::ToCount(ToDouble(shown) / std::pow(1.0 + ToDouble(c.inflation) / 100, months / 12.0));
  if (!count.value) return std::nullopt;
  return ShownYen(*count.value);
}

// Whether the balance, or the balance after tax, reaches the target.
inline bool ConventionReaches(std::int64_t initial, std::int64_t monthly, int months, double i,
                              const ConventionInputs& c, std::int64_t target, bool afterTax) {
  const auto balance = ConventionBalance(initial, monthly, months, i, c);
  if (!balance) return true;
  if (!afterTax) return *balance >= target;
  return *balance - TaxOf(*balance - DepositsOf(initial, monthly, months, c).total(), c) >= target;
}

// A withdrawal, apart from the core's closed form and its bounds: the exact
// monthly rate to __float128's 113 bits (the twelfth root by halving, not
// Newton's steps), and the balance carried month by month, each month's
// interest and withdrawal in turn. Its rounding errors stay far below a
// ten-thousandth of a yen wherever the remainder is below 10^13 yen.
__extension__ using Quad = __float128;

// The monthly rate for a rate and a fee, both counts of percent; a year's
// when yearly.
inline std::optional<Quad> ExactMonthlyRate(std::int64_t rate, const ConventionInputs& c) {
  if (c.fee > rate) return std::nullopt;
  const Quad r = static_cast<Quad>(rate - c.fee) / 1'000'000;
  if (c.yearly) return r;  // a year's, for yearly withdrawals
  if (!c.effective) return r / 12;
  Quad low = 1, high = 2;
  for (int step = 0; step < 120; ++step) {
    const Quad middle = (low + high) / 2;
    Quad power = 1;
    for (int k = 0; k < 12; ++k) power *= middle;
    (power > 1 + r ? high : low) = middle;
  }
  return (low + high) / 2 - 1;
}

// A withdrawal's rate a step, and whether a withdrawal of w takes exactly
// what a step earns, told in whole numbers where the rate is a fraction of
// them (年利÷12, a year's): then the balance never moves, where carrying it
// step by step in any floating point lets h^k grow its last bits.
struct WithdrawalRate {
  Quad i;
  std::int64_t millionths = 0;  // r − fee, in millionths
  std::int64_t steps = 0;       // a year's steps where the rate is such a fraction; else 0
  bool TakesTheInterest(std::int64_t start, std::int64_t w, bool atStart) const {
    __extension__ using Wide = __int128;
    return steps > 0 && millionths > 0 && Wide{atStart ? start - w : start} * millionths == Wide{w} * steps * 1'000'000;
  }
};

inline std::optional<WithdrawalRate> ExactWithdrawalRate(std::int64_t rate, const ConventionInputs& c) {
  const auto i = ExactMonthlyRate(rate, c);
  if (!i) return std::nullopt;
  return WithdrawalRate{*i, rate - c.fee, c.yearly ? 1 : c.effective ? 0 : 12};
}

inline Quad WithdrawalQuad(std::int64_t start, std::int64_t w, int k, const WithdrawalRate& rate, bool atStart) {
  if (rate.TakesTheInterest(start, w, atStart)) return static_cast<Quad>(start) / kYen;
  const Quad i = rate.i;
  Quad balance = static_cast<Quad>(start) / kYen;
  const Quad taken = static_cast<Quad>(w) / kYen;
  for (int month = 0; month < k; ++month)
    balance = atStart ? (balance - taken) * (1 + i) : balance * (1 + i) - taken;
  return balance;
}

// As shown: to four decimals, ties to the even one, then whole yen, halves
// away from zero; nothing beyond the amount range.
inline std::optional<std::int64_t> ShownQuad(Quad value) {
  const Quad scaled = value * kYen;
  if (!(scaled < 9.2e18 && scaled > -9.2e18)) return std::nullopt;
  Quad floor = static_cast<Quad>(static_cast<std::int64_t>(scaled));
  if (floor > scaled) floor -= 1;
  const Quad rest = scaled - floor;
  auto count = static_cast<std::int64_t>(floor);
  if (rest > 0.5 || (rest == 0.5 && count % 2 != 0)) ++count;
  return ShownYen(count);
}

// Whether the k-th withdrawal was paid in full: 0 or more shown; beyond the
// range, by the balance's sign.
inline bool Lasts(std::int64_t start, std::int64_t w, int k, const WithdrawalRate& rate, bool atStart) {
  const Quad balance = WithdrawalQuad(start, w, k, rate, atStart);
  const auto shown = ShownQuad(balance);
  return shown ? *shown >= 0 : balance >= 0;
}

}  // namespace model
