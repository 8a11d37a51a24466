// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/number_text.h"

namespace core {

namespace {

// Room for the shortest fixed form of any double, the longest subnormal's included.
using FixedBuffer = std::array<char, 400>;

// The shortest fixed-point text that reads back as |value| (finite): the
// decimal this double stands for, e.g. "2.675" for 2.675.
std::string_view ShortestFixed(double value, FixedBuffer& buffer) {
  const auto result = std::to_chars(buffer.begin(), buffer.end(), std::fabs(value),
                                    std::chars_format::fixed);
  return std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

}  // namespace

std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal number;
  const bool isNumber = ScanNumber(text, [&number](char digit, bool inFraction) {
    if (inFraction) --number.exponent;
    // Leading zeros carry no value; the exponent keeps a fraction's place.
    if (digit != '0' || !number.digits.empty()) number.digits += digit;
  });
  if (!isNumber) return std::nullopt;
  return number;
}

Decimal DecimalOf(double value) {
  FixedBuffer buffer;
  Decimal number = *ReadDecimal(ShortestFixed(value, buffer));
  number.negative = std::signbit(value) && !number.IsZero();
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
  const bool moreThanHalf =
      firstDropped > '5' ||
      (firstDropped == '5' && number.digits.find_first_not_of('0', cut + 1) != std::string::npos);
  const bool exactHalf = firstDropped == '5' && !moreThanHalf;
  const bool lastKeptOdd = cut > 0 && (number.digits[cut - 1] - '0') % 2 == 1;
  const bool up = moreThanHalf || (exactHalf && (tie == Tie::AwayFromZero || lastKeptOdd));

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
  if (number.IsZero()) number.negative = false;
}

}  // namespace core
