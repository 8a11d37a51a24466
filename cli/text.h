// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces every output format of the command line is written with.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"

namespace cli {

// Without the blanks (spaces, tabs) around it. Inline: a batch trims every
// field of every line.
inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The text with NUL and every byte that is not part of well-formed UTF-8
// replaced by U+FFFD, so that what is echoed is always valid UTF-8.
std::string ValidUtf8(std::string_view text);
// Whether ValidUtf8 would change nothing.
bool IsValidUtf8(std::string_view text);

// Columns on a terminal: every character beyond ASCII that the program shows
// (kanji, kana, "円", "％") takes two.
std::size_t DisplayWidth(std::string_view text);
std::string Padded(std::string_view text, std::size_t width, bool right);

// A JSON string, control characters escaped.
std::string Quoted(std::string_view text);

// A CSV field: quoted when it holds a comma, a quote or a line break; a
// text that a spreadsheet would run as a formula (=, +, -, @, a tab or a
// carriage return first) quoted with an apostrophe before it.
void AppendField(std::string& line, std::string_view text);
// Whether AppendField would quote the text.
bool NeedsQuotes(std::string_view text);
std::string Field(std::string_view text);

// A shown figure as a plain number for machines: its text without group
// marks, "1,350,000" as 1350000.
void AppendPlain(std::string& line, std::string_view shown);
// A whole-yen amount as a plain number.
std::string Yen(core::Currency amount);
// A whole number of any size grouped in threes: 127,524,299,842,810,000.
std::string GroupedDigits(std::int64_t whole);

// Rows under a heading (none when it is empty), the first column to the left
// and the others, the figures, to the right, each as wide as its widest cell;
// trailing blanks cut.
void WriteColumns(std::ostream& out, const std::vector<std::string>& heading,
                  const std::vector<std::vector<std::string>>& rows);

}  // namespace cli
