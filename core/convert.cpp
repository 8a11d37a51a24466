#include "core/convert.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/decimal.h"
#include "core/number_text.h"

namespace core {
namespace {

constexpr int kCurrencyDecimals = 4;

// The text's number times 10^places, rounded to a whole with ties to even;
// straight into an integer, as every field's text fits one.
Converted<std::int64_t> ReadScaled(std::string_view text, int places) {
  std::int64_t value = 0;
  bool overflow = false;
  const auto append = [&](int digit) {
    overflow = overflow || __builtin_mul_overflow(value, 10, &value) ||
               __builtin_add_overflow(value, digit, &value);
  };
  int kept = 0;  // fraction digits taken into the value
  char firstDropped = '0';
  bool nonZeroAfter = false;
  const bool isNumber = ScanNumber(text, [&](char digit, bool inFraction) {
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

  for (; kept < places; ++kept) append(0);
  const bool up = firstDropped > '5' ||
                  (firstDropped == '5' && (nonZeroAfter || value % 2 != 0));
  if (up) overflow = overflow || __builtin_add_overflow(value, 1, &value);
  if (overflow) return ConversionError::Overflow;
  return value;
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
  if (const auto count = QuickScaled(value, static_cast<double>(Currency::kScale)))
    return Currency::FromCount(*count);

  // Near a half or beyond 2^48 ten-thousandths: round the decimal itself.
  FixedBuffer buffer;
  const Converted<std::int64_t> magnitude = ReadScaled(ShortestFixed(value, buffer), kCurrencyDecimals);
  if (!magnitude) return magnitude.error();
  return Currency::FromCount(std::signbit(value) ? -*magnitude : *magnitude);
}

}  // namespace core
