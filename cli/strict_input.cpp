// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/strict_input.h"

#include <algorithm>
#include <utility>

#include "cli/text.h"

namespace cli {
namespace {

// Checks the texts a user typed against the strict grammar of their kind and returns the first
// fault, or nothing when a text may go on. FirstFault takes a case's own values first and its plan
// options second; both go through FaultOf, which picks the grammar for an input. The grammars rest
// on OtherThanDigits, told whether points and commas are allowed, and then add checks of grouping,
// term parts or decimals. No value is converted and no limit compared here, so a text that passes
// can still be out of range.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits alone pass every check: most values are such, and a batch reads
// millions of them.
bool DigitsOnly(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// What else than digits the text holds, the first fault found: full-width
// digits, points or commas (U+FF10 to U+FF19, U+FF0E and U+FF0C) before
// any other, then a minus sign, then anything but digits, points and commas.
// One pass over the text: a batch reads millions of values.
std::optional<Fault> OtherThanDigits(std::string_view text, bool points, bool commas) {
  std::size_t seenPoints = 0;
  bool seenComma = false;
  bool seenDigit = false;
  bool other = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      seenDigit = true;
    } else if (c == '.') {
      ++seenPoints;
    } else if (c == ',') {
      seenComma = true;
    } else {
      other = true;
      // The three bytes of a full-width character are EF, BC and a last one: 90 to 99 for the
      // digits, 8E for the point, 8C for the comma. The i + 2 test keeps a sequence cut off at the
      // end from being read past. Returning inside the loop lets this fault win over a minus sign
      // seen earlier.
      if (c == '\xEF' && i + 2 < text.size() && text[i + 1] == '\xBC') {
        const auto last = static_cast<unsigned char>(text[i + 2]);
        if ((last >= 0x90 && last <= 0x99) || last == 0x8E || last == 0x8C) return Fault::FullWidth;
      }
    }
  }
  // Comes before the test of other, which the minus sign has set too: -5 and -.5 are Negative,
  // while a lone - or -x is NotANumber.
  if (text.size() > 1 && text.front() == '-' && (IsDigit(text[1]) || text[1] == '.')) return Fault::Negative;
  if (other) return Fault::NotANumber;
  if (seenPoints > 0 && !points) return Fault::Fraction;
  if (seenPoints > 1) return Fault::NotANumber;
  if (seenComma && !commas) return Fault::Comma;
  // An empty text ends here, as does a lone point or comma where that mark is allowed.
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
  // In 1,000,000 the commas are at 1 and 5, and at 9 the loop ends. 1,0000 has a 0 at 5 and 1,00
  // is too short for its group, so both are refused.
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

std::optional<Fault> TermFault(std::string_view text) {
  text = Trimmed(text);
  // 30m becomes 30, and 2y6m becomes 2y6, split at the y into 2 and 6. 2y passes with no months,
  // but m and y6m leave an empty part that YearsFault refuses.
  if (text.ends_with('m')) text.remove_suffix(1);
  const std::size_t y = text.find('y');
  if (y == std::string_view::npos) return YearsFault(text);
  if (const auto fault = YearsFault(text.substr(0, y))) return fault;
  const std::string_view months = text.substr(y + 1);
  return months.empty() ? std::nullopt : YearsFault(months);
}

std::optional<Fault> YearSumsFault(std::string_view text) {
  text = Trimmed(text);
  for (std::size_t from = 0; from <= text.size();) {
    // The last entry has no comma after it, so its end is the text's size; from then becomes size
    // + 1 and ends the loop.
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view entry = text.substr(from, comma - from);
    from = comma + 1;
    // An entry's shape and its plan year are the core's to name.
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    if (const auto fault = YearsFault(entry.substr(colon + 1))) return fault;
  }
  return std::nullopt;
}

std::optional<Fault> RateFault(std::string_view text) {
  text = Trimmed(text);
  if (const auto fault = OtherThanDigits(text, true, false)) return fault;
  const std::size_t point = text.find('.');
  // Decimals are counted as written, zeros included: 3.12345 leaves 7 - 1 - 1 = 5 and is refused,
  // as is 3.50000, while 3. has none.
  if (point != std::string_view::npos && text.size() - point - 1 > kRateDecimals) return Fault::Decimals;
  return std::nullopt;
}

namespace {

std::optional<Fault> FaultOf(core::Input input, std::string_view text, bool page) {
  switch (input) {
    case core::Input::Years: return page ? YearsFault(text) : TermFault(text);
    case core::Input::Rate:
    case core::Input::Fee:
    case core::Input::Inflation:
    case core::Input::Raise: return RateFault(text);
    case core::Input::DepositYears: return YearsFault(text);
    case core::Input::Change:
    case core::Input::Lump: return YearSumsFault(text);
    default: return AmountFault(text);
  }
}

}  // namespace

std::optional<InputFault> InputsFault(const Case& c) {
  const bool page = PageOf(c.command).has_value();
  const std::span<const core::Input> inputs = InputsOf(c.command);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string_view text = Trimmed(c.texts[i]);
    if (DigitsOnly(text)) continue;  // an empty value too
    if (const std::optional<Fault> fault = FaultOf(inputs[i], text, page)) return InputFault{inputs[i], *fault};
  }
  return std::nullopt;
}

std::optional<InputFault> OptionsFault(const core::Convention& convention) {
  // The bonus months are read by their own grammar (core/bonus_months.h).
  const core::ScheduleTexts& schedule = convention.schedule;
  const std::pair<core::Input, std::string_view> options[] = {{core::Input::Bonus, convention.bonus},
                                                              {core::Input::Fee, convention.fee},
                                                              {core::Input::Inflation, convention.inflation},
                                                              {core::Input::Raise, schedule.raise},
                                                              {core::Input::RaiseYen, schedule.raiseYen},
                                                              {core::Input::Change, schedule.changes},
                                                              {core::Input::DepositYears, schedule.depositYears},
                                                              {core::Input::Lump, schedule.lumps}};
  for (const auto& [input, text] : options) {
    // A blank option counts as not given; without this skip a blank fee would be NotANumber.
    if (Trimmed(text).empty()) continue;
    if (const std::optional<Fault> fault = FaultOf(input, text, false)) return InputFault{input, *fault};
  }
  return std::nullopt;
}

std::optional<InputFault> FirstFault(const Case& c) {
  if (const auto fault = InputsFault(c)) return fault;
  if (!TakesConvention(c.command)) return std::nullopt;
  return OptionsFault(c.convention);
}

}  // namespace cli
