// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/binary.h"
#include "core/number_text.h"

namespace core {
namespace {

constexpr int kCurrencyDecimals = 4;

// The text's number times 10^places, rounded to a whole with ties to even;
// straight into an integer, as every field's text fits one. Anything past
// the signed range before rounding is Overflow, told only once the whole
// text is known to be a number.
Converted<std::int64_t> ReadScaled(std::string_view text, int places) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts) return ConversionError::NotANumber;

  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Below kLargest / 10 a digit more still fits 64 unsigned bits; past it the
  // value is beyond the range whatever follows, and stays so.
  std::uint64_t value = 0;
  bool beyond = false;
  const auto append = [&](char digit) {
    if (value > kLargest / 10) {
      beyond = true;
      return;
    }
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  };
  for (const char c : parts->whole)
    if (c != ',') append(c);
  const std::string_view fraction = parts->fraction;
  const std::size_t kept = std::min(fraction.size(), static_cast<std::size_t>(places));
  for (std::size_t i = 0; i < kept; ++i) append(fraction[i]);
  for (std::size_t i = kept; i < static_cast<std::size_t>(places); ++i) append('0');
  if (beyond || value > kLargest) return ConversionError::Overflow;

  // The first digit dropped, and whether any after it is not 0.
  const char firstDropped = fraction.size() > kept ? fraction[kept] : '0';
  const bool nonZeroAfter =
      fraction.size() > kept + 1 && fraction.find_first_not_of('0', kept + 1) != std::string_view::npos;
  const bool up = firstDropped > '5' || (firstDropped == '5' && (nonZeroAfter || value % 2 != 0));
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
