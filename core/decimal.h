// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decimals of any length, for the figures that the integer paths do not
// cover: texts beyond an amount's range, and doubles whose shortest decimal
// must settle how they are shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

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
