#include "core/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/decimal.h"

namespace core {
namespace {

// The text's own four-decimal reading, as ParseCurrency rounds it.
constexpr int kStoredDecimals = 4;

// The digit of `number` at 10^power.
char DigitAt(const Decimal& number, std::int64_t power) {
  const auto size = static_cast<std::int64_t>(number.digits.size());
  const std::int64_t index = size - 1 - (power - number.exponent);
  return index >= 0 && index < size ? number.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Show(Decimal number, Pattern pattern) {
  RoundTo(number, pattern.decimals(), Tie::AwayFromZero);

  const std::int64_t significantWhole =
      number.IsZero()
          ? 0
          : std::max<std::int64_t>(
                static_cast<std::int64_t>(number.digits.size()) + number.exponent, 0);
  const std::int64_t wholeDigits = std::max<std::int64_t>(significantWhole, pattern.minWholeDigits());

  std::string text;
  text.reserve(static_cast<std::size_t>(wholeDigits + wholeDigits / 3 + pattern.decimals() + 2));
  if (number.negative) text += '-';
  for (std::int64_t power = wholeDigits - 1; power >= 0; --power) {
    text += DigitAt(number, power);
    if (pattern.grouped() && power > 0 && power % 3 == 0) text += ',';
  }
  if (pattern.decimals() > 0) {
    text += '.';
    for (std::int64_t power = -1; power >= -pattern.decimals(); --power)
      text += DigitAt(number, power);
  }
  return text;
}

}  // namespace

std::string FormatPattern(Currency value, Pattern pattern) {
  return Show(DecimalOf(value.count(), kStoredDecimals), pattern);
}

std::string FormatPattern(double value, Pattern pattern) {
  if (!std::isfinite(value)) return {};
  return Show(DecimalOf(value), pattern);
}

std::string FormatPattern(std::string_view text, Pattern pattern) {
  std::optional<Decimal> number = ReadDecimal(text);
  if (!number) return std::string(text);
  RoundTo(*number, kStoredDecimals, Tie::ToEven);
  return Show(std::move(*number), pattern);
}

}  // namespace core
