#pragma once

// Exact decimal numbers: the common ground of every conversion and format, so
// that each rounding rule works on the decimal value a user sees, never on a
// binary approximation of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// digits × 10^exponent, with a sign. digits has no leading zeros; zero has no
// digits at all.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

enum class Tie { ToEven, AwayFromZero };

// Reads blanks, digits with "," between them, and an optional "." with a
// fraction; nothing else. No digit at all is no number.
std::optional<Decimal> ReadDecimal(std::string_view text);

// The shortest decimal that reads back as this finite double.
Decimal DecimalOf(double value);

// count × 10^-places.
Decimal DecimalOf(std::int64_t count, int places);

// Rounds to at most `places` decimals; a tie goes the way `tie` says.
void RoundTo(Decimal& number, int places, Tie tie);

// value × 10^places, when that is an integer of the 64-bit range.
std::optional<std::int64_t> ScaledInteger(const Decimal& number, int places);

}  // namespace core
