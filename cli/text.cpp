// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text.h"

#include <algorithm>
#include <ostream>

namespace cli {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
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

void AppendField(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += text;
    return;
  }
  line += '"';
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
    for (std::size_t column = 0; column < cells.size(); ++column)
      line += (column > 0 ? "  " : "") + Padded(cells[column], widths[column], column > 0);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  if (!heading.empty()) write(heading);
  for (const auto& row : rows) write(row);
}

}  // namespace cli
