// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/pattern.h"

namespace core {

// Shows a number under a pattern, rounded to the pattern's decimals with
// halves away from zero. A value that rounds to zero shows as the empty text
// unless the pattern has a "0" place or decimals.
std::string FormatPattern(Currency value, Pattern pattern);

// A double is shown as the shortest decimal that reads back as it, so 2.675
// shows 2.68 under two decimals as a person would expect. A double that is
// not finite holds no figure and shows as the empty text.
std::string FormatPattern(double value, Pattern pattern);

// The same two, written into `text` rather than returned, so that a caller
// filling many texts builds each in its place.
void FormatPatternInto(std::string& text, Currency value, Pattern pattern);
void FormatPatternInto(std::string& text, double value, Pattern pattern);

// A text that reads as a number (see ParseCurrency) is shown as that number,
// to four decimals, however large; any other text comes back unchanged.
std::string FormatPattern(std::string_view text, Pattern pattern);

}  // namespace core
