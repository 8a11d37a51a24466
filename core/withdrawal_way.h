// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ways a broker or a simulator draws a sum down, each a rule for the
// next withdrawal, in whole yen:
//   定額 (Fixed):      the same sum every time.
//   定率 (Percent):    P % a year of the balance at that time: P / 12 % a
//                      month, or P % at each plan year's start when the
//                      withdrawals are yearly; rounded to the yen, halves
//                      up. 20,000,000 yen at 6 % a year growing 3 % a year
//                      leaves 18,800,000, 19,364,000, 18,202,160, 18,748,225
//                      and 17,623,331.
//   物価連動 (Indexed): the sum rising each plan year of the withdrawals with
//                      inflation: W × (1 + π)^(y − 1), rounded down, exactly.
//   期間指定 (Spread):  the balance over the withdrawals left, this one
//                      counted, rounded down, so that the last takes the rest.

#include <cstdint>

#include "core/convention.h"
#include "core/currency.h"

namespace core {

enum class WithdrawalWay { Fixed, Percent, Indexed, Spread };

struct WithdrawalRule {
  WithdrawalWay way = WithdrawalWay::Fixed;
  std::int64_t amount = 0;     // yen a withdrawal: Fixed, and Indexed in its first year
  Currency percent;            // Percent: percent of the balance a year
  Currency inflation;          // Indexed: percent a year
  std::int32_t perYear = 12;   // withdrawals a plan year: 12, or 1
};

// Withdrawals a plan year under a convention: one a month, or one a year.
inline std::int32_t PerYear(const ConventionValues& terms) { return 12 / terms.monthsAStep(); }

// A withdrawal too large for any balance: what the sums of Indexed are held
// at once they pass every amount there is.
inline constexpr std::int64_t kBeyondAnyBalanceYen = INT64_MAX / Currency::kScale;

// Indexed's sum in the y-th plan year of the withdrawals (y ≥ 1); the
// others' fixed sum.
std::int64_t YearAmount(const WithdrawalRule& rule, std::int32_t year);

// What the next withdrawal asks of a balance (yen), `yearAmount` from
// YearAmount for its year and `left` the withdrawals left, this one counted.
std::int64_t Due(const WithdrawalRule& rule, std::int64_t yearAmount, std::int64_t balance, std::int32_t left);

}  // namespace core
