// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain model of the six factors: each formula worked in decimal digit
// strings, schoolbook fashion, and rounded to four decimals halves up by long
// division. Slow and written apart from the core, which it checks.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace model {

// A natural number as its decimal digits, most significant first, no
// leading zeros ("" is zero).
using Digits = std::string;

inline Digits Trimmed(Digits d) {
  const std::size_t first = d.find_first_not_of('0');
  return first == std::string::npos ? Digits() : d.substr(first);
}

inline Digits Times(const Digits& a, std::uint64_t m) {
  Digits out;
  std::uint64_t carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    carry += static_cast<std::uint64_t>(a[i] - '0') * m;
    out.push_back(static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  for (; carry != 0; carry /= 10) out.push_back(static_cast<char>('0' + carry % 10));
  std::reverse(out.begin(), out.end());
  return Trimmed(out);
}

inline bool Less(const Digits& a, const Digits& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

inline Digits Plus(const Digits& a, const Digits& b) {
  Digits out;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    carry += x + y;
    out.push_back(static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  std::reverse(out.begin(), out.end());
  return Trimmed(out);
}

// a − b for a ≥ b.
inline Digits Minus(const Digits& a, const Digits& b) {
  Digits out;
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int x = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = x < 0;
    out.push_back(static_cast<char>('0' + x + 10 * borrow));
  }
  std::reverse(out.begin(), out.end());
  return Trimmed(out);
}

// floor(a / b) for b > 0, as a number: the quotients here are far below 2^63.
inline std::int64_t Quotient(const Digits& a, const Digits& b) {
  Digits rest;
  std::int64_t q = 0;
  for (const char digit : a) {
    rest = Trimmed(rest + digit);
    int d = 0;
    while (!Less(rest, b)) {
      rest = Minus(rest, b);
      ++d;
    }
    q = q * 10 + d;
  }
  return q;
}

// numerator × scale / denominator to a whole, halves up:
// floor((2 × scale × numerator + denominator) / (2 × denominator)).
inline std::int64_t RoundHalfUp(const Digits& numerator, std::uint64_t scale, const Digits& denominator) {
  return Quotient(Plus(Times(numerator, 2 * scale), denominator), Times(denominator, 2));
}

struct Fraction {
  Digits numerator, denominator;
};

// The six factors as fractions, for r = rateCount / 10^6 (a rate in percent
// to four decimals), in the order 終価, 現価, 年金終価, 減債基金, 年金現価, 資本回収.
inline std::array<Fraction, 6> FactorFractions(std::int64_t rateCount, int years) {
  const Digits n = std::to_string(years);
  if (rateCount == 0) return {{{"1", "1"}, {"1", "1"}, {n, "1"}, {"1", n}, {n, "1"}, {"1", n}}};
  // (1 + r)^n = A / B.
  Digits a = "1";
  for (int k = 0; k < years; ++k) a = Times(a, 1'000'000 + static_cast<std::uint64_t>(rateCount));
  const Digits b = "1" + Digits(static_cast<std::size_t>(6 * years), '0');
  const Digits c = std::to_string(rateCount);
  // r = c / 10^6, so ((1+r)^n − 1) / r = (A − B) × 10^6 / (B × c), and
  // (1 − (1+r)^−n) / r = (A − B) × 10^6 / (A × c).
  const Digits gain = Minus(a, b) + "000000";
  const auto times = [](const Digits& x, const Digits& y) {
    Digits sum;
    for (std::size_t i = 0; i < y.size(); ++i)
      sum = Plus(Times(sum, 10), Times(x, static_cast<std::uint64_t>(y[i] - '0')));
    return sum;
  };
  return {{{a, b}, {b, a}, {gain, times(b, c)}, {times(b, c), gain}, {gain, times(a, c)}, {times(a, c), gain}}};
}

// Each factor in ten-thousandths.
inline std::array<std::int64_t, 6> Factors(std::int64_t rateCount, int years) {
  std::array<std::int64_t, 6> out{};
  const auto fractions = FactorFractions(rateCount, years);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = RoundHalfUp(fractions[i].numerator, 10'000, fractions[i].denominator);
  return out;
}

}  // namespace model
