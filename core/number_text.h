// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace core {

// The one grammar of a number's text: blanks (spaces, tabs) around it; digits,
// with "," anywhere between the digits of the whole part (a group mark left
// over from regrouping, ignored); at most one "." followed by the fraction.
// At least one digit. `onDigit(digit, inFraction)` sees each digit in order;
// false when the text is not a number.
template <typename OnDigit>
bool ScanNumber(std::string_view text, OnDigit onDigit) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

  bool anyDigit = false;
  bool inFraction = false;
  char previous = '\0';
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      onDigit(c, inFraction);
    } else if (c == ',' && !inFraction && anyDigit) {
      // A group mark: ignored.
    } else if (c == '.' && !inFraction && previous != ',') {
      inFraction = true;
    } else {
      return false;
    }
    previous = c;
  }
  return anyDigit && previous != ',';
}

}  // namespace core
