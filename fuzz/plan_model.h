// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tax rule, the pages after tax and the savings plans written out
// plainly on the reference readings and roundings: integers for the tax,
// exact decimals for every rounding, the same std::pow for growth. For the
// two searches (the principal a target needs after tax, the deposit a target
// needs) the model says what an answer must be, so that the fuzzer can hold
// the core's answer to it: it reaches the target, and one yen less does not.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/model.h"
#include "fuzz/reference.h"

namespace model {

constexpr std::int64_t kYen = 10000;  // counts of ten-thousandths in a yen

// Rule 1: each part of the tax on whole-yen interest, rounded down.
inline std::int64_t Tax(std::int64_t interestYen) {
  if (interestYen <= 0) return 0;
  const reference::Int128 interest = interestYen;
  return static_cast<std::int64_t>(interest * 15315 / 100000 + interest * 5 / 100);
}

// A count rounded to whole yen, halves away from zero, as an amount is shown;
// nothing when that whole yen lies beyond the amount range.
inline std::optional<std::int64_t> ShownYen(std::int64_t count) { return reference::RoundedToUnits(count); }

// The tax on the interest of a total over a principal, both counts; a
// fraction of a yen of interest is none.
inline std::int64_t TaxOn(std::int64_t total, std::int64_t principal) {
  return Tax((total - principal) / kYen) * kYen;
}

// The first page's shown total for any principal (a count), or nothing
// beyond the amount range.
inline std::optional<std::int64_t> PageTotal(std::int64_t principal, std::int32_t years, double rate,
                                             int perYear) {
  const double p = ToDouble(principal);
  if (perYear == 0) {
    const auto interest = reference::ToCount(p * rate * years);
    if (!interest.value) return std::nullopt;
    const reference::Int128 total = reference::Int128(principal) + *interest.value;
    if (total > INT64_MAX) return std::nullopt;
    return ShownYen(static_cast<std::int64_t>(total));
  }
  const auto total = reference::ToCount(p * std::pow(1 + rate / perYear, double(years) * perYear));
  if (!total.value) return std::nullopt;
  return ShownYen(*total.value);
}

// Rule 2: a first-page row's total after tax, and its yield from that.
inline RowTexts AfterTaxOfTotal(std::int64_t principal, std::int32_t years, const RowTexts& shown,
                                bool compounded) {
  const auto total = reference::ParseCount(shown.amount).value.value_or(0);
  const std::int64_t after = total - TaxOn(total, principal);
  RowTexts texts{reference::FormatCount(after, reference::kAmount), ""};
  if (compounded && after != 0) {
    const auto yield = reference::ToCount(ToDouble(after - principal) / years / ToDouble(principal) * 100);
    texts.yield = reference::FormatCount(*yield.value, reference::kYield);
  }
  return texts;
}

// Rule 3: whether a whole-yen principal's first-page total, after tax,
// reaches the target (beyond the amount range, it does).
inline bool ReachesAfterTax(std::int64_t principalYen, std::int64_t target, std::int32_t years, double rate,
                            int perYear) {
  const auto total = PageTotal(principalYen * kYen, years, rate, perYear);
  return !total || *total - TaxOn(*total, principalYen * kYen) >= target;
}

// A second-page yield from the target and a principal, as the page shows it.
inline std::string PrincipalYield(std::int64_t target, std::int32_t years, std::int64_t principal) {
  return reference::FormatDouble(ToDouble(target - principal) / years / ToDouble(principal) * 100,
                                 reference::kYield);
}

// Rules 4 and 6: a savings plan, read from its texts.
struct PlanInputs {
  std::int64_t initial;  // counts
  std::int64_t monthly;
  std::int32_t months;   // the term
  double rate;  // a fraction
};

struct PlanFigures {
  std::int64_t deposited, balance, interest, tax, afterTax;  // counts
  std::string balanceText, afterTaxText;
};

// Whole yen from 0 to the limit; nothing for any other text.
inline std::optional<std::int64_t> ReadYen(std::string_view text, std::int64_t limitYen) {
  if (text.empty()) return std::nullopt;
  const auto count = reference::ParseCount(text).value;
  if (!count || *count % kYen != 0 || *count > limitYen * kYen) return std::nullopt;
  return *count;
}

// A term in months, 1 ... 12 × most: whole years as a number is read
// ("30"), or letters after digits, "Ny", "Nm" or "NyMm" with M of 1 ... 11.
inline std::optional<std::int32_t> ReadPlanMonths(std::string_view text, std::int32_t mostYears = 50) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_of("ym") == std::string_view::npos) {
    const auto years = reference::ParseWhole(text).value;
    if (!years || *years < 1 || *years > mostYears) return std::nullopt;
    return 12 * *years;
  }
  // Digits and their letter, part by part.
  std::int64_t months = 0;
  bool sawYears = false, sawMonths = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    std::int64_t value = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && value < 100'000)
      value = value * 10 + (text[end++] - '0');
    if (end == at || end == text.size() || sawMonths) return std::nullopt;
    if (text[end] == 'y' && !sawYears) {
      sawYears = true;
      months += 12 * value;
    } else if (text[end] == 'm') {
      if (sawYears && (value < 1 || value > 11)) return std::nullopt;
      sawMonths = true;
      months += value;
    } else {
      return std::nullopt;
    }
    at = end + 1;
  }
  if (months < 1 || months > 12 * mostYears) return std::nullopt;
  return static_cast<std::int32_t>(months);
}

inline std::optional<double> ReadRate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto count = reference::ParseCount(text).value;
  if (!count || ToDouble(*count) / 100 > 0.5) return std::nullopt;
  return ToDouble(*count) / 100;
}

// The balance after `months`, shown in whole yen (a count); nothing beyond
// the amount range.
inline std::optional<std::int64_t> Balance(const PlanInputs& in, std::int64_t monthly, std::int32_t months) {
  const double i = in.rate / 12;
  const double m = months;
  const double p0 = ToDouble(in.initial);
  const double d = ToDouble(monthly);
  double balance = p0 + d * m;
  if (i != 0) {
    const double g = std::pow(1.0 + i, m);
    balance = p0 * g + d * (g - 1.0) / i;
  }
  const auto count = reference::ToCount(balance);
  if (!count.value) return std::nullopt;
  return ShownYen(*count.value);
}

inline std::optional<PlanFigures> Plan(const PlanInputs& in, std::int32_t months) {
  const auto balance = Balance(in, in.monthly, months);
  if (!balance) return std::nullopt;
  PlanFigures f;
  f.deposited = in.initial + in.monthly * months;
  f.balance = *balance;
  f.interest = f.balance - f.deposited;
  f.tax = Tax(f.interest / kYen) * kYen;
  f.afterTax = f.balance - f.tax;
  f.balanceText = reference::FormatCount(f.balance, reference::kPlanAmount);
  f.afterTaxText = reference::FormatCount(f.afterTax, reference::kPlanAmount);
  return f;
}

// Rule 5: whether a monthly deposit reaches the target (beyond the amount
// range, it does).
inline bool DepositReaches(const PlanInputs& in, std::int64_t monthlyYen, std::int64_t target, bool afterTax) {
  const auto balance = Balance(in, monthlyYen * kYen, in.months);
  if (!balance) return true;
  const std::int64_t deposited = in.initial + monthlyYen * kYen * in.months;
  const std::int64_t kept = afterTax ? *balance - Tax((*balance - deposited) / kYen) * kYen : *balance;
  return kept >= target;
}

}  // namespace model
