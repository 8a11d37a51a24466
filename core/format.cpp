#include "core/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/convert.h"
#include "core/decimal.h"

namespace core {
namespace {

// The text's own four-decimal reading, as ParseCurrency rounds it.
constexpr int kStoredDecimals = 4;

std::uint64_t Magnitude(std::int64_t value) {
  // Through unsigned arithmetic, so that the most negative value is fine too.
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                   : static_cast<std::uint64_t>(value);
}

// Lays out a rounded figure under the pattern. `scaled` holds the digits of
// the value times 10^decimals, without leading zeros; none at all for zero.
std::string Layout(std::string_view scaled, bool negative, Pattern pattern) {
  const auto decimals = static_cast<std::size_t>(pattern.decimals());
  const std::size_t significantWhole = scaled.size() > decimals ? scaled.size() - decimals : 0;
  const std::size_t wholeDigits =
      std::max(significantWhole, static_cast<std::size_t>(pattern.minWholeDigits()));
  const std::size_t groupMarks = pattern.grouped() && wholeDigits > 0 ? (wholeDigits - 1) / 3 : 0;
  const bool sign = negative && !scaled.empty();

  // Filled from the right: decimals, point, whole digits with group marks, sign.
  std::string text(sign + wholeDigits + groupMarks + (decimals > 0) + decimals, '0');
  auto out = text.rbegin();
  std::size_t place = 0;
  const auto nextDigit = [&] {
    const char digit = place < scaled.size() ? scaled[scaled.size() - 1 - place] : '0';
    ++place;
    return digit;
  };
  for (std::size_t i = 0; i < decimals; ++i) *out++ = nextDigit();
  if (decimals > 0) *out++ = '.';
  for (std::size_t i = 0; i < wholeDigits; ++i) {
    if (pattern.grouped() && i > 0 && i % 3 == 0) *out++ = ',';
    *out++ = nextDigit();
  }
  if (sign) *out = '-';
  return text;
}

std::string LayoutScaled(std::uint64_t scaled, bool negative, Pattern pattern) {
  std::array<char, 24> digits;
  const char* end = scaled == 0 ? digits.data()
                                : std::to_chars(digits.begin(), digits.end(), scaled).ptr;
  return Layout(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
                negative, pattern);
}

std::string Show(Decimal number, Pattern pattern) {
  RoundTo(number, pattern.decimals(), Tie::AwayFromZero);
  if (number.IsZero()) return Layout({}, false, pattern);
  // After rounding the last digit stands at 10^-decimals or above.
  number.digits.append(static_cast<std::size_t>(number.exponent + pattern.decimals()), '0');
  return Layout(number.digits, number.negative, pattern);
}

}  // namespace

std::string FormatPattern(Currency value, Pattern pattern) {
  // Straight on the count: its decimals are exact, so integer rounding is too.
  std::uint64_t unit = 1;
  for (int dropped = kStoredDecimals - pattern.decimals(); dropped > 0; --dropped) unit *= 10;
  const std::uint64_t magnitude = Magnitude(value.count());
  const std::uint64_t remainder = magnitude % unit;
  const std::uint64_t scaled = magnitude / unit + (remainder >= unit - remainder ? 1 : 0);
  return LayoutScaled(scaled, value.count() < 0, pattern);
}

std::string FormatPattern(double value, Pattern pattern) {
  if (!std::isfinite(value)) return {};
  if (const auto scaled = QuickScaled(value, std::pow(10.0, pattern.decimals())))
    return LayoutScaled(Magnitude(*scaled), *scaled < 0, pattern);
  return Show(DecimalOf(value), pattern);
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
