#include "core/convert.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/decimal.h"

namespace core {
namespace {

constexpr int kCurrencyDecimals = 4;

Converted<Currency> CurrencyOf(Decimal number) {
  RoundTo(number, kCurrencyDecimals, Tie::ToEven);
  const std::optional<std::int64_t> count = ScaledInteger(number, kCurrencyDecimals);
  if (!count) return ConversionError::Overflow;
  return Currency::FromCount(*count);
}

}  // namespace

Converted<Currency> ParseCurrency(std::string_view text) {
  std::optional<Decimal> number = ReadDecimal(text);
  if (!number) return ConversionError::NotANumber;
  return CurrencyOf(std::move(*number));
}

Converted<std::int32_t> ParseLong(std::string_view text) {
  std::optional<Decimal> number = ReadDecimal(text);
  if (!number) return ConversionError::NotANumber;
  RoundTo(*number, 0, Tie::ToEven);
  const std::optional<std::int64_t> value = ScaledInteger(*number, 0);
  if (!value || *value > std::numeric_limits<std::int32_t>::max())
    return ConversionError::Overflow;
  return static_cast<std::int32_t>(*value);
}

Converted<Currency> ToCurrency(double value) {
  if (std::isnan(value)) return ConversionError::NotANumber;
  if (std::isinf(value)) return ConversionError::Overflow;
  return CurrencyOf(DecimalOf(value));
}

}  // namespace core
