// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tax.h"

#include <limits>

namespace core {

// The guard tests the national rate alone because it is the larger, so the local product fits
// whenever that one does. The parts are divided separately, so each loses its own fraction: 10 yen
// gives 1 + 0 = 1 yen, where 20.315 % taken at once would give 2.
WithheldTax TaxOnInterest(std::int64_t interestYen) {
  if (interestYen <= 0) return {};
  // In 64 bits while the product fits, which it does for any interest below
  // 600 million million yen; in 128 beyond.
  if (interestYen <= std::numeric_limits<std::int64_t>::max() / kNationalTaxRate)
    return {interestYen * kNationalTaxRate / kTaxRateScale, interestYen * kLocalTaxRate / kTaxRateScale};
  __extension__ using Wide = __int128;
  const Wide interest = interestYen;
  // Both rates are below the scale, so each quotient is smaller than the interest and fits 64 bits
  // again.
  return {static_cast<std::int64_t>(interest * kNationalTaxRate / kTaxRateScale),
          static_cast<std::int64_t>(interest * kLocalTaxRate / kTaxRateScale)};
}

std::string TaxPercentText(std::int64_t rate) {
  constexpr std::int64_t kPerPercent = kTaxRateScale / 100;
  std::string text = std::to_string(rate / kPerPercent);
  // Adding 1,000 and dropping the leading 1 keeps the zeros after the point: a remainder of 50
  // becomes 1050, then "050", and is trimmed to "05".
  std::string fraction = std::to_string(kPerPercent + rate % kPerPercent).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + "." + fraction;
}

std::string TaxRuleText() {
  return "満期に利息へ課税、税率" + TaxPercentText(kTaxRate) + "％（所得税" + TaxPercentText(kNationalTaxRate) +
         "％、住民税" + TaxPercentText(kLocalTaxRate) + "％、各円未満切捨て）";
}

}  // namespace core
