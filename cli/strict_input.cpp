// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/strict_input.h"

#include <algorithm>

#include "cli/text.h"

namespace cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What else than digits the text holds, the first fault found.
std::optional<Fault> OtherThanDigits(std::string_view text, bool points, bool commas) {
  std::size_t seenPoints = 0;
  bool seenComma = false;
  bool seenDigit = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      seenDigit = true;
    } else if (c == '.') {
      ++seenPoints;
    } else if (c == ',') {
      seenComma = true;
    } else {
      return Fault::NotANumber;
    }
  }
  if (seenPoints > 0 && !points) return Fault::Fraction;
  if (seenPoints > 1) return Fault::NotANumber;
  if (seenComma && !commas) return Fault::Comma;
  if (!seenDigit) return Fault::NotANumber;
  return std::nullopt;
}

}  // namespace

std::optional<Fault> AmountFault(std::string_view text) {
  text = Trimmed(text);
  if (const auto fault = OtherThanDigits(text, false, true)) return fault;
  if (text.find(',') == std::string_view::npos) return std::nullopt;
  // 1 to 3 digits, then groups of a comma and three digits.
  const std::size_t first = text.find(',');
  if (first == 0 || first > 3) return Fault::Grouping;
  for (std::size_t at = first; at < text.size(); at += 4) {
    if (text[at] != ',' || at + 4 > text.size()) return Fault::Grouping;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     text.begin() + static_cast<std::ptrdiff_t>(at + 4), IsDigit))
      return Fault::Grouping;
  }
  return std::nullopt;
}

std::optional<Fault> YearsFault(std::string_view text) {
  return OtherThanDigits(Trimmed(text), false, false);
}

std::optional<Fault> RateFault(std::string_view text) {
  return OtherThanDigits(Trimmed(text), true, false);
}

std::optional<InputFault> FirstFault(const Case& c) {
  for (const core::Input input : InputsOf(c.command)) {
    const std::string_view text = c.Text(input);
    if (Trimmed(text).empty()) continue;
    const std::optional<Fault> fault = input == core::Input::Years  ? YearsFault(text)
                                       : input == core::Input::Rate ? RateFault(text)
                                                                    : AmountFault(text);
    if (fault) return InputFault{input, *fault};
  }
  return std::nullopt;
}

}  // namespace cli
