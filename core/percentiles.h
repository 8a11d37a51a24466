// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a run of many paths says, from the whole-yen figures of its paths.
// A percentile is the nearest rank: the p-th of n figures is the smallest
// with at least p % of them at or below it, the ⌈p n / 100⌉-th in rising
// order, so it is always one path's figure. The mean is the exact sum over
// n, rounded to the yen, halves away from zero; a chance is a count over n
// in tenths of a percent, rounded the same way.

#include <array>
#include <cstdint>
#include <span>

#include "core/currency.h"

namespace core {

inline constexpr std::array<std::int32_t, 7> kPercentiles = {5, 10, 25, 50, 75, 90, 95};

// The rank, from 1, of the p-th percentile of n figures.
constexpr std::int64_t PercentileRank(std::int32_t percent, std::int64_t n) {
  return (percent * n + 99) / 100;
}

struct Spread {
  std::array<Currency, kPercentiles.size()> percentiles;  // in the order of kPercentiles
  Currency mean;

  friend bool operator==(const Spread&, const Spread&) = default;
};

// Of whole-yen figures, at least one; reorders them.
Spread SpreadOf(std::span<Currency> figures);

// count of n in tenths of a percent: 623 for 62.3 %.
constexpr std::int32_t ChanceTenths(std::int64_t count, std::int64_t n) {
  return static_cast<std::int32_t>((2000 * count + n) / (2 * n));
}

}  // namespace core
