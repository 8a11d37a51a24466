// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence (not NUL) that starts the
// text, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead != 0 && lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // Most of what a batch reads is ASCII without NUL: eight bytes at a time,
  // none with its top bit set and none 0.
  constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
  for (std::uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    if (((word | ((word - kOnes) & ~word)) & kTops) != 0) break;
  }
  while (!text.empty()) {
    // Most of what a batch reads is ASCII: a run of it at a time.
    const auto ascii = std::find_if(text.begin(), text.end(), [](char c) {
      return c == '\0' || static_cast<unsigned char>(c) >= 0x80;
    });
    text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
    if (text.empty()) break;
    const std::size_t length = SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    valid += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(0, length);
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return valid;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 1;
    } else if (byte >= 0xC0) {
      width += 2;  // the first byte of a multibyte character
    }
  }
  return width;
}

std::string Padded(std::string_view text, std::size_t width, bool right) {
  const std::string fill(width > DisplayWidth(text) ? width - DisplayWidth(text) : 0, ' ');
  return right ? fill + std::string(text) : std::string(text) + fill;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  const std::string valid = IsValidUtf8(text) ? std::string() : ValidUtf8(text);
  if (!valid.empty()) text = valid;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\u00";
      quoted += kHex[(c >> 4) & 0xf];
      quoted += kHex[c & 0xf];
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula.
bool IsFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': return true;
    default: return false;
  }
}

}  // namespace

// The bytes a field is quoted for, a byte's answer looked up: a batch
// writes tens of millions of cells.
constexpr std::array<bool, 256> kQuotedFor = [] {
  std::array<bool, 256> quoted{};
  for (const char c : {',', '"', '\r', '\n'}) quoted[static_cast<unsigned char>(c)] = true;
  return quoted;
}();

bool NeedsQuotes(std::string_view text) {
  if (IsFormula(text)) return true;
  bool quoted = false;
  for (const char c : text) quoted |= kQuotedFor[static_cast<unsigned char>(c)];
  return quoted;
}

void AppendField(std::string& line, std::string_view text) {
  if (!NeedsQuotes(text)) {
    line += text;
    return;
  }
  // An apostrophe before a formula keeps it text, inside quotes.
  line += IsFormula(text) ? "\"'" : "\"";
  for (const char c : text) line += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
  line += '"';
}

std::string Field(std::string_view text) {
  std::string field;
  AppendField(field, text);
  return field;
}

void AppendPlain(std::string& line, std::string_view shown) {
  const std::size_t start = line.size();
  line.resize(start + shown.size());
  const auto end =
      std::remove_copy(shown.begin(), shown.end(), line.begin() + static_cast<std::ptrdiff_t>(start), ',');
  line.erase(end, line.end());
}

std::string Yen(core::Currency amount) { return std::to_string(amount.WholeUnits()); }

std::string GroupedDigits(std::int64_t whole) {
  const std::string digits = std::to_string(whole);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

void WriteColumns(std::ostream& out, const std::vector<std::string>& heading,
                  const std::vector<std::vector<std::string>>& rows) {
  const std::size_t columns = !heading.empty() ? heading.size() : rows.empty() ? 0 : rows.front().size();
  std::vector<std::size_t> widths(columns);
  for (std::size_t column = 0; column < columns; ++column) {
    widths[column] = heading.empty() ? 0 : DisplayWidth(heading[column]);
    for (const auto& row : rows) widths[column] = std::max(widths[column], DisplayWidth(row[column]));
  }
  const auto write = [&](const std::vector<std::string>& cells) {
    std::string line;
    // Appended piece by piece: a string put before another would be an
    // insert at the front, whose length GCC cannot bound.
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (column > 0) line += "  ";
      line += Padded(cells[column], widths[column], column > 0);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  if (!heading.empty()) write(heading);
  for (const auto& row : rows) write(row);
}

}  // namespace cli
