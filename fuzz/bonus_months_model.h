// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bonus months' grammar as a plain reader would apply it, character by
// character, for the fuzzer and the tests to hold core/bonus_months.h to:
// two commas or more are too many months; each of the one or two parts,
// its blanks (spaces, tabs) taken off its ends, is empty, all digits (a
// month 1 to 12, leading zeros and all), digits with a point (not whole),
// or anything else (not a number); two equal months are one month twice;
// the months are given back in the order of the year.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "core/refusal.h"

namespace fuzz {

using ModelMonths = std::array<int, 2>;

inline std::variant<ModelMonths, core::Reason> ModelBonusMonths(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  int commas = 0;
  bool onlyBlanks = true;
  for (const char c : text) {
    commas += c == ',';
    onlyBlanks = onlyBlanks && blank(c);
  }
  if (onlyBlanks) return core::Reason::Empty;
  if (commas >= 2) return core::Reason::TooManyMonths;
  std::array<std::string, 2> parts;
  int part = 0;
  for (const char c : text) {
    if (c == ',') ++part;
    else parts[static_cast<std::size_t>(part)] += c;
  }
  ModelMonths months{0, 0};
  for (int i = 0; i <= commas; ++i) {
    std::string& p = parts[static_cast<std::size_t>(i)];
    while (!p.empty() && blank(p.front())) p.erase(p.begin());
    while (!p.empty() && blank(p.back())) p.pop_back();
    if (p.empty()) return core::Reason::Empty;
    bool digits = true, point = false, digitsAndPoints = true;
    int value = 0;
    for (const char c : p) {
      const bool digit = c >= '0' && c <= '9';
      digits = digits && digit;
      point = point || c == '.';
      digitsAndPoints = digitsAndPoints && (digit || c == '.');
      if (digit) value = value > 100 ? value : value * 10 + (c - '0');
    }
    if (!digits) return point && digitsAndPoints ? core::Reason::NotWhole : core::Reason::NotANumber;
    if (value < 1 || value > 12) return core::Reason::MonthOutOfRange;
    months[static_cast<std::size_t>(i)] = value;
  }
  if (months[0] == months[1]) return core::Reason::RepeatedMonth;
  if (months[1] != 0 && months[1] < months[0]) return ModelMonths{months[1], months[0]};
  return months;
}

}  // namespace fuzz
