// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tax.h"

namespace core {

WithheldTax TaxOnInterest(std::int64_t interestYen) {
  if (interestYen <= 0) return {};
  // In 128 bits: interest near the top of the amount range times 15,315
  // would not fit 64.
  __extension__ using Wide = __int128;
  const Wide interest = interestYen;
  return {static_cast<std::int64_t>(interest * 15'315 / 100'000),
          static_cast<std::int64_t>(interest * 5 / 100)};
}

}  // namespace core
