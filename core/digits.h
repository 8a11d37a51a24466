// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole numbers as decimal digits, two at a time from a table: every figure
// a plan shows and every number of a batch line is written so, and a
// division by 100 writes twice the digits a division by 10 does.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace core {

// "00", "01", ... "99".
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The two digits of a value below 100, written before `end`; where they start.
inline char* PairBefore(char* end, std::uint64_t two) {
  end -= 2;
  std::memcpy(end, kDigitPairs.data() + 2 * two, 2);
  return end;
}

// The digits of a value, 0 as "0", written before `end`; where they start.
// Four at a time while there are more, one division of the whole value for
// each four.
inline char* DigitsBefore(char* end, std::uint64_t value) {
  for (; value >= 10'000; value /= 10'000) {
    const auto four = static_cast<std::uint32_t>(value % 10'000);
    end = PairBefore(end, four % 100);
    end = PairBefore(end, four / 100);
  }
  if (value >= 100) {
    end = PairBefore(end, value % 100);
    value /= 100;
  }
  if (value >= 10) return PairBefore(end, value);
  *--end = static_cast<char>('0' + value);
  return end;
}

// How many digits a value has: from its bit length, times log10 2 (1233 /
// 4096 is a little above it), less one where the value is below that many
// digits' least.
inline int DigitCount(std::uint64_t value) {
  static constexpr std::array<std::uint64_t, 20> kPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  value |= 1;  // 0 counts as 1 does; the low bit moves no value across a power of ten
  const int bits = 64 - std::countl_zero(value);
  const int guess = (bits * 1233) >> 12;
  return guess + 1 - (value < kPowers[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The number at `at`, a minus sign before a negative one: at most 20
// characters, as std::to_chars writes it; where it ends.
inline char* WriteNumber(char* at, std::int64_t number) {
  // Through unsigned arithmetic, so that the most negative number is fine too.
  const std::uint64_t magnitude =
      number < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  if (number < 0) *at++ = '-';
  char* const end = at + DigitCount(magnitude);
  DigitsBefore(end, magnitude);
  return end;
}

}  // namespace core
