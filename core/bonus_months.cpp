// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bonus_months.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/number_text.h"

namespace core {
namespace {

// Turns the text of one or two months into a sorted pair and back into text. ReadBonusMonths
// splits at the comma, has ReadMonth check each part, and stops at the first refusal; an empty
// slot stays 0, which both text functions skip.
Rejected Refused(Reason reason) { return Rejected{Input::BonusMonths, reason}; }

// One month between commas.
std::variant<std::int32_t, Rejected> ReadMonth(std::string_view part) {
  part = WithoutBlanks(part);
  if (part.empty()) return Refused(Reason::Empty);
  const bool digits = std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    // "6.0" is refused as not whole, while "6a" or "-6" is not a number.
    const bool decimal = part.find('.') != std::string_view::npos &&
                         std::all_of(part.begin(), part.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return Refused(decimal ? Reason::NotWhole : Reason::NotANumber);
  }
  std::int32_t month = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), month);
  // With digits alone left, from_chars can fail only by overflow, so a huge number is refused like
  // 13.
  if (error != std::errc() || end != part.data() + part.size() || month < 1 || month > 12)
    return Refused(Reason::MonthOutOfRange);
  return month;
}

}  // namespace

std::variant<BonusMonths, Rejected> ReadBonusMonths(std::string_view text) {
  if (WithoutBlanks(text).empty()) return Refused(Reason::Empty);
  // Counted before any part is read, so "1,x,3" is refused for its commas, not its letter.
  if (std::count(text.begin(), text.end(), ',') >= 2) return Refused(Reason::TooManyMonths);
  BonusMonths months{};
  const std::size_t comma = text.find(',');
  const std::string_view parts[] = {text.substr(0, comma),
                                    comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1)};
  // Without a comma the second part is not read, as its emptiness would be refused.
  for (std::size_t i = 0; i < (comma == std::string_view::npos ? 1 : 2); ++i) {
    const auto month = ReadMonth(parts[i]);
    if (const Rejected* rejected = std::get_if<Rejected>(&month)) return *rejected;
    months[i] = std::get<std::int32_t>(month);
  }
  if (months[0] == months[1]) return Refused(Reason::RepeatedMonth);
  // The test for 0 keeps a single month in the first slot: 12 and 0 are not swapped.
  if (months[1] != 0 && months[1] < months[0]) std::swap(months[0], months[1]);
  return months;
}

std::string BonusMonthsText(const BonusMonths& months) {
  std::string text;
  for (const std::int32_t month : months) {
    if (month == 0) continue;
    if (!text.empty()) text += "・";
    text += std::to_string(month) + "月";
  }
  return text;
}

std::string BonusMonthsList(const BonusMonths& months) {
  std::string list;
  for (const std::int32_t month : months) {
    if (month == 0) continue;
    if (!list.empty()) list += ',';
    list += std::to_string(month);
  }
  return list;
}

}  // namespace core
