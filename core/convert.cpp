// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <cmath>
#include <limits>

#include "core/binary.h"
#include "core/number_text.h"

namespace core {
namespace {

constexpr int kCurrencyDecimals = 4;

// The text's number times 10^places, rounded to a whole with ties to even;
// straight into an integer, as every field's text fits one.
Converted<std::int64_t> ReadScaled(std::string_view text, int places) {
  // Nineteen significant digits always fit 64 unsigned bits; more never fit
  // the signed range, so only they need counting, not checking one by one.
  std::uint64_t value = 0;
  int significant = 0;
  const auto append = [&](int digit) {
    significant += (value != 0 || digit != 0) ? 1 : 0;
    value = value * 10 + static_cast<std::uint64_t>(digit);
  };
  int kept = 0;  // fraction digits taken into the value
  char firstDropped = '0';
  bool nonZeroAfter = false;
  const bool isNumber = ScanNumber(text, [&](char digit, bool inFraction) {
    if (significant > 19) return;
    if (!inFraction || kept < places) {
      append(digit - '0');
      kept += inFraction ? 1 : 0;
    } else if (kept++ == places) {
      firstDropped = digit;
    } else {
      nonZeroAfter = nonZeroAfter || digit != '0';
    }
  });
  if (!isNumber) return ConversionError::NotANumber;

  for (; kept < places && significant <= 19; ++kept) append(0);
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (significant > 19 || value > kLargest) return ConversionError::Overflow;
  const bool up = firstDropped > '5' ||
                  (firstDropped == '5' && (nonZeroAfter || value % 2 != 0));
  if (up && value == kLargest) return ConversionError::Overflow;
  return static_cast<std::int64_t>(value + (up ? 1 : 0));
}

}  // namespace

Converted<Currency> ParseCurrency(std::string_view text) {
  const Converted<std::int64_t> count = ReadScaled(text, kCurrencyDecimals);
  if (!count) return count.error();
  return Currency::FromCount(*count);
}

Converted<std::int32_t> ParseLong(std::string_view text) {
  const Converted<std::int64_t> value = ReadScaled(text, 0);
  if (!value) return value.error();
  if (*value > std::numeric_limits<std::int32_t>::max()) return ConversionError::Overflow;
  return static_cast<std::int32_t>(*value);
}

Converted<Currency> ToCurrency(double value) {
  if (std::isnan(value)) return ConversionError::NotANumber;
  if (std::isinf(value)) return ConversionError::Overflow;

  // The exact product of the double and the scale, in 128 bits: the
  // significand (below 2^53) times 10^4 stays below 2^67.
  const BinaryParts parts = Decompose(value);
  const Wide product = Wide{parts.significand} * Currency::kScale;
  const Wide limit = Wide{std::numeric_limits<std::uint64_t>::max() / 2} + (parts.negative ? 1 : 0);
  Wide magnitude = 0;
  if (parts.exponent >= 0) {
    if (parts.exponent >= 64 || product > (limit >> parts.exponent)) return ConversionError::Overflow;
    magnitude = product << parts.exponent;
  } else if (const int shift = -parts.exponent; shift < 128) {
    // Rounded to the nearest count, an exact tie to the even one.
    magnitude = product >> shift;
    const Wide remainder = product - (magnitude << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (remainder > half || (remainder == half && (magnitude & 1) != 0)) ++magnitude;
  }
  if (magnitude > limit) return ConversionError::Overflow;
  const auto bits = static_cast<std::uint64_t>(magnitude);
  return Currency::FromCount(static_cast<std::int64_t>(parts.negative ? 0 - bits : bits));
}

}  // namespace core
