#include "core/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void DropLeadingZeros(Decimal& number) {
  const auto first = number.digits.find_first_not_of('0');
  number.digits.erase(0, first == std::string::npos ? number.digits.size() : first);
}

}  // namespace

std::optional<Decimal> ReadDecimal(std::string_view text) {
  text = TrimBlanks(text);
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

  // "," only between digits of the whole part: a group mark left over from
  // regrouping is harmless, a stray one at either end is not a number.
  if (!whole.empty() && (whole.front() == ',' || whole.back() == ',')) return std::nullopt;
  if (!std::all_of(whole.begin(), whole.end(), [](char c) { return IsDigit(c) || c == ','; }))
    return std::nullopt;
  if (!std::all_of(fraction.begin(), fraction.end(), IsDigit)) return std::nullopt;

  Decimal number;
  number.digits.reserve(whole.size() + fraction.size());
  std::copy_if(whole.begin(), whole.end(), std::back_inserter(number.digits), IsDigit);
  number.digits.append(fraction);
  if (number.digits.empty()) return std::nullopt;
  number.exponent = -static_cast<std::int64_t>(fraction.size());
  DropLeadingZeros(number);
  return number;
}

Decimal DecimalOf(double value) {
  // Shortest round-trip form "d.ddde±x": the decimal this double stands for.
  char buffer[32];
  const auto end = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                 std::chars_format::scientific)
                       .ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const auto e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);

  Decimal number;
  number.negative = std::signbit(value);
  std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(number.digits), IsDigit);
  int power = 0;
  const std::string_view exponentText = text.substr(e + 1);
  const bool negativePower = exponentText.front() == '-';
  std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), power);
  const auto fractionDigits = static_cast<std::int64_t>(number.digits.size()) - 1;
  number.exponent = (negativePower ? -power : power) - fractionDigits;
  DropLeadingZeros(number);
  if (number.IsZero()) number.negative = false;
  return number;
}

Decimal DecimalOf(std::int64_t count, int places) {
  // Through the unsigned magnitude, so that the most negative count is fine too.
  const auto magnitude = count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                                   : static_cast<std::uint64_t>(count);
  char buffer[24];
  const auto end = std::to_chars(std::begin(buffer), std::end(buffer), magnitude).ptr;
  Decimal number{count < 0, std::string(buffer, end), -places};
  DropLeadingZeros(number);
  return number;
}

void RoundTo(Decimal& number, int places, Tie tie) {
  const auto size = static_cast<std::int64_t>(number.digits.size());
  // How many leading digits stand at 10^-places or above.
  const std::int64_t kept = size + number.exponent + places;
  if (kept >= size) return;
  if (kept < 0) {
    number = Decimal{};
    return;
  }

  const auto cut = static_cast<std::size_t>(kept);
  const char firstDropped = number.digits[cut];
  const bool moreThanHalf = firstDropped > '5' ||
      (firstDropped == '5' &&
       number.digits.find_first_not_of('0', cut + 1) != std::string::npos);
  const bool exactHalf = firstDropped == '5' && !moreThanHalf;
  const bool lastKeptOdd = cut > 0 && (number.digits[cut - 1] - '0') % 2 == 1;
  const bool up = moreThanHalf ||
      (exactHalf && (tie == Tie::AwayFromZero || lastKeptOdd));

  number.digits.resize(cut);
  number.exponent = -places;
  if (up) {
    auto digit = number.digits.rbegin();
    for (; digit != number.digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == number.digits.rend()) {
      number.digits.insert(number.digits.begin(), '1');
    } else {
      ++*digit;
    }
  }
  DropLeadingZeros(number);
  if (number.IsZero()) number.negative = false;
}

std::optional<std::int64_t> ScaledInteger(const Decimal& number, int places) {
  const std::int64_t trailingZeros = number.exponent + places;
  if (trailingZeros < 0) return std::nullopt;
  constexpr auto kMaxDigits = std::numeric_limits<std::int64_t>::digits10 + 1;
  if (!number.IsZero() &&
      static_cast<std::int64_t>(number.digits.size()) + trailingZeros > kMaxDigits)
    return std::nullopt;

  std::int64_t value = 0;
  const auto append = [&value](int digit) {
    return !__builtin_mul_overflow(value, 10, &value) &&
           !__builtin_add_overflow(value, digit, &value);
  };
  for (const char c : number.digits)
    if (!append(c - '0')) return std::nullopt;
  if (!number.IsZero())
    for (std::int64_t i = 0; i < trailingZeros; ++i)
      if (!append(0)) return std::nullopt;
  return number.negative ? -value : value;
}

}  // namespace core
