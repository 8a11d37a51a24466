// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "core/converted.h"

namespace core {

// A signed amount with four decimals, held as a count of ten-thousandths.
// The operators are exact integer arithmetic for amounts that the input
// limits keep far inside the range (a plan's deposits, a tax, the difference
// of two amounts of one sign); Sum, Difference and RoundedToUnits are for
// figures that may reach its edge, and say so rather than wrap.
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
  // pattern shows. Overflow when that whole unit lies beyond the range, as
  // the last half unit below Max() does.
  constexpr Converted<Currency> RoundedToUnits() const {
    const std::int64_t rest = count_ % kScale;
    const std::int64_t toward = count_ - rest;
    if (rest >= kScale / 2) return Sum(Currency(toward), Currency(kScale));
    if (rest <= -kScale / 2) return Difference(Currency(toward), Currency(kScale));
    return Currency(toward);
  }

  static constexpr Converted<Currency> Sum(Currency a, Currency b) {
    std::int64_t count = 0;
    if (__builtin_add_overflow(a.count_, b.count_, &count)) return ConversionError::Overflow;
    return Currency(count);
  }
  static constexpr Converted<Currency> Difference(Currency a, Currency b) {
    std::int64_t count = 0;
    if (__builtin_sub_overflow(a.count_, b.count_, &count)) return ConversionError::Overflow;
    return Currency(count);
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
