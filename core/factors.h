// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six factors (係数) of financial planning tables, for a yearly rate r
// and a term of n years:
//   終価係数 (1+r)^n            現価係数 (1+r)^−n
//   年金終価係数 ((1+r)^n − 1)/r  減債基金係数 r/((1+r)^n − 1)
//   年金現価係数 (1 − (1+r)^−n)/r  資本回収係数 r/(1 − (1+r)^−n)
// At 0 % they are 1, 1, n, 1/n, n and 1/n. Each is given to four decimals,
// halves up, as the tables print them, and that rounding is decided on the
// exact rational value, never on a double that might fall either side of a
// half.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"

namespace core {

enum class Factor : std::uint8_t {
  FutureValue,
  PresentValue,
  AnnuityFutureValue,
  SinkingFund,
  AnnuityPresentValue,
  CapitalRecovery,
};

struct FactorName {
  Factor factor;
  std::string_view key;      // as in JSON and CSV
  std::string_view caption;  // as a table prints it
};

// In the order the tables print them.
inline constexpr std::array<FactorName, 6> kFactors{{
    {Factor::FutureValue, "future_value", "終価係数"},
    {Factor::PresentValue, "present_value", "現価係数"},
    {Factor::AnnuityFutureValue, "annuity_future_value", "年金終価係数"},
    {Factor::SinkingFund, "sinking_fund", "減債基金係数"},
    {Factor::AnnuityPresentValue, "annuity_present_value", "年金現価係数"},
    {Factor::CapitalRecovery, "capital_recovery", "資本回収係数"},
}};

inline constexpr std::int32_t kMaxFactorYears = 50;
// The largest amount a factor is multiplied by: its products stay within
// 64 bits for every factor the limits allow.
inline constexpr std::int64_t kMaxFactorAmountYen = 100'000'000;

// The six factors in ten-thousandths (1.2190 is 12190), in kFactors' order.
using FactorValues = std::array<std::int64_t, kFactors.size()>;

// For a rate in percent to four decimals (0 ... 50 %, as the rate field
// reads it) and 1 ... kMaxFactorYears years.
FactorValues FactorsOf(Currency ratePercent, std::int32_t years);

// The factors of each term from 1 to `lastYear`, the first year first.
std::vector<FactorValues> FactorsByYear(Currency ratePercent, std::int32_t lastYear);

// A factor as the tables print it: "1.2190".
std::string FactorText(std::int64_t tenThousandths);

// The amount times the printed factor, rounded to the yen, halves up, as an
// exam answer works it: 10,000,000 × 0.0913 = 913,000.
std::int64_t PrintedProduct(std::int64_t tenThousandths, std::int64_t amountYen);

// The amount times the factor's exact value, rounded to the yen, halves up.
std::int64_t ExactProduct(Factor factor, Currency ratePercent, std::int32_t years, std::int64_t amountYen);

}  // namespace core
