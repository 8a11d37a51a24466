// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/binary.h"
#include "core/convert.h"
#include "core/decimal.h"
#include "core/digits.h"

namespace core {
namespace {

// The text's own four-decimal reading, as ParseCurrency rounds it.
constexpr int kStoredDecimals = 4;
constexpr std::array<std::uint64_t, kStoredDecimals + 1> kPowersOfTen{1, 10, 100, 1000, 10000};

std::uint64_t Magnitude(std::int64_t value) {
  // Through unsigned arithmetic, so that the most negative value is fine too.
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                   : static_cast<std::uint64_t>(value);
}


// Lays out a rounded figure under the pattern. `scaled` holds the digits of
// the value times 10^decimals, without leading zeros; none at all for zero.
std::string Layout(std::string_view scaled, bool negative, Pattern pattern) {
  const bool sign = negative && !scaled.empty();
  const auto decimals = static_cast<std::size_t>(pattern.decimals());
  // Zeros before the digits, for the places a pattern always shows.
  const std::size_t shownAlways = decimals + static_cast<std::size_t>(pattern.minWholeDigits());
  std::string padded;
  if (scaled.size() < shownAlways) {
    padded.assign(shownAlways - scaled.size(), '0');
    scaled = padded.append(scaled);
  }
  const std::size_t wholeDigits = scaled.size() - decimals;
  const std::size_t groupMarks = pattern.grouped() && wholeDigits > 0 ? (wholeDigits - 1) / 3 : 0;

  std::string text(sign + wholeDigits + groupMarks + (decimals > 0) + decimals, '-');
  char* out = text.data() + sign;
  for (std::size_t place = 0; place < wholeDigits; ++place) {
    *out++ = scaled[place];
    const std::size_t left = wholeDigits - 1 - place;
    if (groupMarks > 0 && left > 0 && left % 3 == 0) *out++ = ',';
  }
  if (decimals > 0) {
    *out++ = '.';
    std::copy(scaled.begin() + static_cast<std::ptrdiff_t>(wholeDigits), scaled.end(), out);
  }
  return text;
}

// The same layout straight from an integer, written from the right into `text`.
void LayoutScaled(std::string& text, std::uint64_t scaled, bool negative, Pattern pattern) {
  // Room for twenty digits, six group marks, a point and a sign.
  std::array<char, 32> buffer;
  char* const end = buffer.data() + buffer.size();
  char* out = end;
  const bool sign = negative && scaled != 0;
  const auto digit = [&out, &scaled] {
    *--out = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  };
  // A group of three at once, where more digits are to come.
  const auto group = [&] {
    const std::uint64_t three = scaled % 1000;
    scaled /= 1000;
    out = PairBefore(out, three % 100);
    *--out = static_cast<char>('0' + three / 100);
  };

  for (int place = 0; place < pattern.decimals(); ++place) digit();
  if (pattern.decimals() > 0) *--out = '.';
  while (pattern.grouped() && scaled >= 1000) {
    group();
    *--out = ',';
  }
  if (scaled != 0) out = DigitsBefore(out, scaled);
  while (out > end - pattern.decimals() - (pattern.decimals() > 0) - pattern.minWholeDigits())
    *--out = '0';
  if (sign) *--out = '-';
  text.assign(out, end);
}

// |value| × 10^decimals rounded to a whole, halves away from zero, when no half
// lies within the double's rounding interval: then every decimal that reads
// back as the double, its shortest among them, rounds to the same whole.
// Nothing when a half is that near, or |value| is 2^52 or more.
std::optional<std::uint64_t> ClearlyRounded(double value, int decimals) {
  const BinaryParts parts = Decompose(value);
  if (parts.exponent >= 0) return std::nullopt;
  const int shift = -parts.exponent;
  // Far below a half of the last place: 2^53 × 10^4 / 2^100 is below 2^-33.
  if (shift >= 100) return 0;
  const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
  // Doubled, so that the interval's radius (half a unit in the last place)
  // is `unit` and a half lies at 2^shift past a whole.
  const Wide doubled = Wide{parts.significand} * unit * 2;
  const Wide whole = doubled >> (shift + 1);
  const Wide fraction = doubled - (whole << (shift + 1));
  const Wide half = Wide{1} << shift;
  const Wide distance = fraction > half ? fraction - half : half - fraction;
  if (distance <= unit) return std::nullopt;
  return static_cast<std::uint64_t>(whole) + (fraction > half ? 1 : 0);
}

std::string Show(Decimal number, Pattern pattern) {
  RoundTo(number, pattern.decimals(), Tie::AwayFromZero);
  if (number.IsZero()) return Layout({}, false, pattern);
  // After rounding the last digit stands at 10^-decimals or above.
  number.digits.append(static_cast<std::size_t>(number.exponent + pattern.decimals()), '0');
  return Layout(number.digits, number.negative, pattern);
}

// The count rounded to `decimals` places, halves away from zero. Each divisor
// is a constant, so no division instruction is spent on it.
std::uint64_t RoundCount(std::uint64_t count, int decimals) {
  const auto rounded = [count](std::uint64_t unit) {
    const std::uint64_t remainder = count % unit;
    return count / unit + (remainder >= unit - remainder ? 1 : 0);
  };
  switch (kStoredDecimals - decimals) {
    case 0: return count;
    case 1: return rounded(10);
    case 2: return rounded(100);
    case 3: return rounded(1000);
    default: return rounded(10000);
  }
}

}  // namespace

void FormatPatternInto(std::string& text, Currency value, Pattern pattern) {
  // Straight on the count: its decimals are exact, so integer rounding is too.
  LayoutScaled(text, RoundCount(Magnitude(value.count()), pattern.decimals()), value.count() < 0,
               pattern);
}

void FormatPatternInto(std::string& text, double value, Pattern pattern) {
  if (!std::isfinite(value)) {
    text.clear();
  } else if (const auto scaled = ClearlyRounded(value, pattern.decimals())) {
    LayoutScaled(text, *scaled, std::signbit(value), pattern);
  } else {
    text = Show(DecimalOf(value), pattern);
  }
}

std::string FormatPattern(Currency value, Pattern pattern) {
  std::string text;
  FormatPatternInto(text, value, pattern);
  return text;
}

std::string FormatPattern(double value, Pattern pattern) {
  std::string text;
  FormatPatternInto(text, value, pattern);
  return text;
}

std::string FormatPattern(std::string_view text, Pattern pattern) {
  const Converted<Currency> number = ParseCurrency(text);
  if (number) return FormatPattern(*number, pattern);
  if (number.error() == ConversionError::NotANumber) return std::string(text);
  // Beyond an amount's range, and still a figure to show whole.
  Decimal wide = *ReadDecimal(text);
  RoundTo(wide, kStoredDecimals, Tie::ToEven);
  return Show(std::move(wide), pattern);
}

}  // namespace core
