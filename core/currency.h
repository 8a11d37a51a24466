// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace core {

// A signed amount with four decimals, held as a count of ten-thousandths.
// Sums, differences and small multiples are exact integer arithmetic; callers
// keep them within range, which every calculation of this program does by its
// input limits.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10'000;

  constexpr Currency() = default;

  static constexpr Currency FromCount(std::int64_t tenThousandths) {
    return Currency(tenThousandths);
  }
  // Whole units within the range (below about 922 million million).
  static constexpr Currency FromWhole(std::int64_t units) { return Currency(units * kScale); }

  // The largest amount there is.
  static constexpr Currency Max() { return Currency(std::numeric_limits<std::int64_t>::max()); }

  constexpr std::int64_t count() const { return count_; }
  // The whole units, any fraction dropped toward zero.
  constexpr std::int64_t WholeUnits() const { return count_ / kScale; }
  constexpr double ToDouble() const {
    return static_cast<double>(count_) / static_cast<double>(kScale);
  }

  // Rounded to whole units, halves away from zero: the figure an amount
  // pattern shows.
  constexpr Currency RoundedToUnits() const {
    const std::int64_t rest = count_ % kScale;
    const std::int64_t toward = count_ - rest;
    if (rest >= kScale / 2) return Currency(toward + kScale);
    if (rest <= -kScale / 2) return Currency(toward - kScale);
    return Currency(toward);
  }

  friend constexpr Currency operator+(Currency a, Currency b) {
    return Currency(a.count_ + b.count_);
  }
  friend constexpr Currency operator-(Currency a, Currency b) {
    return Currency(a.count_ - b.count_);
  }
  friend constexpr Currency operator*(Currency a, std::int32_t factor) {
    return Currency(a.count_ * factor);
  }
  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  constexpr explicit Currency(std::int64_t count) : count_(count) {}

  std::int64_t count_ = 0;
};

}  // namespace core
