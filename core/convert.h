// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "core/converted.h"
#include "core/currency.h"

namespace core {

// Reads blanks around a number of digits, "," between the digits of its whole
// part (ignored) and at most one "." with a fraction: "1,23" is 123, "1." is 1,
// ".5" is 0.5. Rounded to four decimals, an exact tie to the even neighbour.
Converted<Currency> ParseCurrency(std::string_view text);

// The same reading, rounded to a whole number with ties to even.
Converted<std::int32_t> ParseLong(std::string_view text);

// The exact value of the double times 10^4, rounded to the nearest count of
// ten-thousandths, an exact tie to the even one. The binary value decides, not
// a decimal rendering: 0.00015 is a little below 0.00015 and gives 1.
Converted<Currency> ToCurrency(double value);

}  // namespace core
