#pragma once

// Exact decimal helpers, the common ground of the conversions and formats, so
// that each rounding rule works on the decimal value a user sees, never on a
// binary approximation of it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Room for the shortest fixed form of any double, the longest subnormal's included.
using FixedBuffer = std::array<char, 400>;

// The shortest fixed-point text that reads back as |value| (finite): the
// decimal this double stands for, e.g. "2.675" for 2.675.
std::string_view ShortestFixed(double value, FixedBuffer& buffer);

// value × scale rounded to the nearest integer, when the product in double is
// far enough from a half that the double and the decimal it stands for round
// alike, whichever way a tie would go; nothing otherwise, and then only the
// decimal can settle it. For scales from 1 to 10^4.
std::optional<std::int64_t> QuickScaled(double value, double scale);

// A decimal number of any length: digits × 10^exponent, with a sign. digits
// has no leading zeros; zero has no digits at all. For figures beyond the
// 64-bit range, which are still shown whole.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

enum class Tie { ToEven, AwayFromZero };

// The number a text holds (see ScanNumber), however long.
std::optional<Decimal> ReadDecimal(std::string_view text);

// The shortest decimal that reads back as this finite double.
Decimal DecimalOf(double value);

// Rounds to at most `places` decimals; a tie goes the way `tie` says.
void RoundTo(Decimal& number, int places, Tie tie);

}  // namespace core
