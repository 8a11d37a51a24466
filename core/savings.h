// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Savings plans: an initial sum and a fixed deposit at the end of every
// month, interest compounded monthly at the annual rate over twelve, tax
// withheld on the interest when it is taken out at the end of the term (as
// core/tax.h says). The deposit of the first month earns interest from the
// second month on. Texts in, figures out, as the pages' calculations.
//
// With i = (rate / 100) / 12, m = 12 × years and g = (1 + i)^m, all in
// doubles, the balance is the double P0 × g + D × (g - 1) / i, formed in that
// order (P0 + D × m at no interest), taken to four decimals as ToCurrency
// takes a double and shown in whole yen, halves away from zero, as the
// pages' totals are.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc.h"
#include "core/currency.h"

namespace core {

// The rules above in one line, as the program states them beside a plan.
inline constexpr std::string_view kSavingsConvention = "毎月末に積立、月複利、税率20.315％";

inline constexpr std::int64_t kMaxInitialYen = 100'000'000;
inline constexpr std::int64_t kMaxMonthlyYen = 10'000'000;
inline constexpr std::int32_t kMaxSavingsYears = 50;

// Whole yen as a plan's figures are shown: grouped, 0 shown as 0.
std::string PlanAmountText(Currency yen);

// A plan at the end of a term of whole years, in whole yen.
struct SavingsFigures {
  std::int32_t years = 0;
  Currency deposited;  // the initial sum and every deposit
  Currency balance;
  Currency interest;   // the balance less what was deposited
  Currency tax;        // withheld on that interest
  Currency afterTax;   // the balance less the tax
  std::string balanceText;   // grouped whole yen, 0 shown as 0 (kPlanAmountPattern)
  std::string afterTaxText;

  friend bool operator==(const SavingsFigures&, const SavingsFigures&) = default;
};

using SavingsOutcome = std::variant<SavingsFigures, Rejected>;
using SavingsSchedule = std::variant<std::vector<SavingsFigures>, Rejected>;

// Initial sum 0 ... 100,000,000 yen, monthly deposit 0 ... 10,000,000 yen,
// 1 ... 50 years, a rate of 0 ... 50 % read as the rate field reads it. A
// balance beyond the amount range is refused, never shown wrong.
SavingsOutcome Savings(std::string_view initial, std::string_view monthly, std::string_view years,
                       std::string_view rate);

// The same plan at the end of each year of its term, as if the term ended then.
SavingsSchedule SavingsByYear(std::string_view initial, std::string_view monthly,
                              std::string_view years, std::string_view rate);

// The smallest whole-yen monthly deposit (0 ... 10,000,000) whose plan's
// balance, or balance after tax, reaches the target; 0 when the initial sum
// alone reaches it.
struct DepositFigures {
  Currency monthly;
  std::string monthlyText;
  SavingsFigures plan;  // with that deposit

  friend bool operator==(const DepositFigures&, const DepositFigures&) = default;
};
using DepositOutcome = std::variant<DepositFigures, Rejected>;

DepositOutcome DepositFor(std::string_view target, std::string_view initial, std::string_view years,
                          std::string_view rate, Taxation taxation);

}  // namespace core
