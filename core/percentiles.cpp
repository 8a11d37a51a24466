// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/percentiles.h"

#include <algorithm>

namespace core {
namespace {

// Sum / n to the yen, halves away from zero, for figures of one sign
// (checked by the caller), the sum kept as whole quotients and remainders
// so that no sum of many large figures leaves the range.
Currency MeanOf(std::span<const Currency> figures) {
  const std::int64_t n = static_cast<std::int64_t>(figures.size());
  std::int64_t quotients = 0, remainders = 0;
  for (const Currency figure : figures) {
    const std::int64_t yen = figure.WholeUnits();
    quotients += yen / n;
    remainders += yen % n;
  }
  quotients += remainders / n;
  remainders %= n;
  if (2 * remainders >= n) ++quotients;
  if (2 * remainders <= -n) --quotients;
  return Currency::FromWhole(quotients);
}

}  // namespace

Spread SpreadOf(std::span<Currency> figures) {
  Spread spread;
  const std::int64_t n = static_cast<std::int64_t>(figures.size());
  // Rising ranks, each found in what lies above the one before.
  auto from = figures.begin();
  for (std::size_t k = 0; k < kPercentiles.size(); ++k) {
    const auto at = figures.begin() + (PercentileRank(kPercentiles[k], n) - 1);
    std::nth_element(from, at, figures.end());
    spread.percentiles[k] = *at;
    from = at;
  }
  spread.mean = MeanOf(figures);
  return spread;
}

}  // namespace core
