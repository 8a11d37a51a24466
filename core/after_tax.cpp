// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/after_tax.h"

#include <algorithm>
#include <cstdint>

#include "core/format.h"
#include "core/search.h"
#include "core/tax.h"

namespace core::after_tax {

std::optional<AfterTaxRow> OfTotal(const PageInputs& in, const Scheme& scheme, Currency total) {
  AfterTaxRow row;
  row.tax = TaxOn(total - in.amount);
  row.amount = total - row.tax;
  FormatPatternInto(row.amountText, row.amount, kAmountPattern);
  if (scheme.compounded() && row.amount != Currency{} &&
      !terms::WriteTotalYield(row.yieldText, in.amount, in.years, row.amount))
    return std::nullopt;
  return row;
}

// The total after tax never falls as the principal grows, so the smallest
// principal that reaches the target is found by the one search. One yen
// more of principal adds d >= 0 yen to the shown total (the total is the
// principal times a fixed growth, rounded: each step keeps the order) and
// d - 1 to the interest, whose tax then grows by at most
// ceil(0.15315 (d - 1)) + ceil(0.05 (d - 1)) yen: nothing for d <= 1, 2 for
// d = 2 and at most d - 1 beyond. So the total after tax grows by d less
// that, never by less than nothing.
std::optional<AfterTaxRow> ForTarget(const PageInputs& in, const Scheme& scheme) {
  const terms::TotalOf totalOf(in.years, in.rate, scheme);
  const auto reaches = [&](std::int64_t yen) {
    const Currency principal = Currency::FromWhole(yen);
    const Converted<Currency> total = totalOf(principal);
    // Beyond the amount range is beyond any target.
    return !total || *total - TaxOn(*total - principal) >= in.amount;
  };
  // The target itself, in whole yen rounded up, always reaches it: its total
  // is at least itself, and tax takes less than all of the interest.
  const std::int64_t largest = (in.amount.count() + Currency::kScale - 1) / Currency::kScale;
  // Where the total after tax, about the principal times the growth less the
  // tax on its gain, meets the target: a few yen of rounding off the answer.
  const double estimate = in.amount.ToDouble() / (1 + kKeptAfterTax * (totalOf.factor() - 1));
  // From there the search widens in doubling steps until it brackets the
  // answer, then halves; a principal of at least a yen.
  const std::int64_t found = search::Smallest(1, std::max<std::int64_t>(1, largest), reaches,
                                              static_cast<std::int64_t>(estimate) + 1);

  AfterTaxRow row;
  row.amount = Currency::FromWhole(found);
  const Converted<Currency> total = totalOf(row.amount);
  if (!total) return std::nullopt;
  row.tax = TaxOn(*total - row.amount);
  FormatPatternInto(row.amountText, row.amount, kAmountPattern);
  if (scheme.compounded()) terms::WritePrincipalYield(row.yieldText, in.amount, in.years, row.amount);
  return row;
}

}  // namespace core::after_tax
