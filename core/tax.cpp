// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tax.h"

#include <limits>

namespace core {

WithheldTax TaxOnInterest(std::int64_t interestYen) {
  if (interestYen <= 0) return {};
  // In 64 bits while the product fits, which it does for any interest below
  // 600 million million yen; in 128 beyond.
  if (interestYen <= std::numeric_limits<std::int64_t>::max() / kNationalTaxRate)
    return {interestYen * kNationalTaxRate / 100'000, interestYen * kLocalTaxRate / 100'000};
  __extension__ using Wide = __int128;
  const Wide interest = interestYen;
  return {static_cast<std::int64_t>(interest * kNationalTaxRate / 100'000),
          static_cast<std::int64_t>(interest * kLocalTaxRate / 100'000)};
}

}  // namespace core
