// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace core {

// The text without the blanks (spaces, tabs) around it: every value, and
// every item of a list, may have them.
inline std::string_view WithoutBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A number's text in its two parts: the whole part's digits with any group
// marks among them, and the fraction's digits (either may be empty).
struct NumberParts {
  std::string_view whole;
  std::string_view fraction;
};

// The one grammar of a number's text: blanks (spaces, tabs) around it; digits,
// with "," anywhere between the digits of the whole part (a group mark left
// over from regrouping, ignored); at most one "." followed by the fraction.
// At least one digit. Nothing when the text is not a number. The parts are
// handed back whole, so that a reader runs over digits alone: every field
// and every batch value is read through here.
inline std::optional<NumberParts> SplitNumber(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  text = WithoutBlanks(text);

  bool anyDigit = false;
  char previous = '\0';
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (isDigit(c)) {
      anyDigit = true;
    } else if (c != ',' || !anyDigit) {
      break;
    }
    previous = c;
  }
  NumberParts parts{text.substr(0, at), {}};
  if (at < text.size()) {
    // Only a point may end the whole part, and not straight after a group mark.
    if (text[at] != '.' || previous == ',') return std::nullopt;
    parts.fraction = text.substr(at + 1);
    for (const char c : parts.fraction)
      if (!isDigit(c)) return std::nullopt;
    anyDigit = anyDigit || !parts.fraction.empty();
    previous = '.';
  }
  if (!anyDigit || previous == ',') return std::nullopt;
  return parts;
}

// The same grammar digit by digit: `onDigit(digit, inFraction)` sees each
// digit in order; false when the text is not a number (and no digit seen).
template <typename OnDigit>
bool ScanNumber(std::string_view text, OnDigit onDigit) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts) return false;
  for (const char c : parts->whole)
    if (c != ',') onDigit(c, false);
  for (const char c : parts->fraction) onDigit(c, true);
  return true;
}

}  // namespace core
