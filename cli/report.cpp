// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/format.h"

namespace cli {
namespace {

// The figures as plain numbers for machines, the shown texts without their
// group marks: "1,350,000" is 1350000, an amount that rounds to nothing 0, a
// row without a yield nothing.
void AppendPlain(std::string& line, std::string_view shown) {
  const std::size_t start = line.size();
  line.resize(start + shown.size());
  const auto end = std::remove_copy(shown.begin(), shown.end(), line.begin() + static_cast<std::ptrdiff_t>(start), ',');
  line.erase(end, line.end());
}
std::string PlainAmount(const core::Row& row) {
  std::string plain;
  AppendPlain(plain, row.amountText);
  return plain.empty() ? "0" : plain;
}
std::string PlainYield(const core::Row& row) {
  std::string plain;
  AppendPlain(plain, row.yieldText);
  return plain;
}

// Columns on a terminal: every character beyond ASCII that the program shows
// (kanji, kana, "円", "％") takes two.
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

// A CSV field: quoted when it holds a comma, a quote or a line break.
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

std::string_view AmountHeading(core::Page page) {
  return page == core::Page::PrincipalToTotal ? "元利合計" : "元本";
}

void WriteTable(std::ostream& out, const Case& c, const core::Results& results) {
  std::size_t nameWidth = 0;
  std::size_t amountWidth = DisplayWidth(AmountHeading(c.page));
  std::size_t yieldWidth = DisplayWidth("利回り");
  for (const core::Row& row : results.rows) {
    nameWidth = std::max(nameWidth, DisplayWidth(row.scheme->name));
    amountWidth = std::max(amountWidth, row.amountText.size());
    yieldWidth = std::max(yieldWidth, row.yieldText.size());
  }
  out << Padded("", nameWidth, false) << "  " << Padded(AmountHeading(c.page), amountWidth, true)
      << "     " << Padded("利回り", yieldWidth, true) << '\n';
  // A figure that rounds to nothing is shown empty, without its unit.
  const auto unit = [](const std::string& figure, std::string_view unit) {
    return figure.empty() ? std::string(DisplayWidth(unit) + 1, ' ') : " " + std::string(unit);
  };
  for (const core::Row& row : results.rows) {
    std::string line = Padded(row.scheme->name, nameWidth, false) + "  " +
                       Padded(row.amountText, amountWidth, true) + unit(row.amountText, "円");
    if (row.scheme->compounded())
      line += "  " + Padded(row.yieldText, yieldWidth, true) + unit(row.yieldText, "％");
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

void WriteCsv(std::ostream& out, const core::Results& results) {
  out << "scheme,name,amount_text,amount,yield_text,yield\n";
  for (const core::Row& row : results.rows) {
    out << row.scheme->key << ',' << row.scheme->name << ',' << Field(row.amountText) << ','
        << PlainAmount(row) << ',' << Field(row.yieldText) << ',' << PlainYield(row) << '\n';
  }
}

std::string JsonCase(const Case& c, const core::Results& results) {
  std::string json = "{\"calculation\":" + Quoted(NameOf(c.page)) + ",\"amount\":" + Quoted(c.amount) +
                     ",\"years\":" + Quoted(c.years) + ",\"rate\":" + Quoted(c.rate) + ",\"rows\":[";
  const char* separator = "";
  for (const core::Row& row : results.rows) {
    const bool yield = !row.yieldText.empty();
    json += separator;
    json += "{\"scheme\":" + Quoted(row.scheme->key) + ",\"name\":" + Quoted(row.scheme->name) +
            ",\"amount_text\":" + Quoted(row.amountText) + ",\"amount\":" + PlainAmount(row) +
            ",\"yield_text\":" + (yield ? Quoted(row.yieldText) : "null") +
            ",\"yield\":" + (yield ? PlainYield(row) : "null") + "}";
    separator = ",";
  }
  return json + "]}";
}

}  // namespace

void WriteRows(std::ostream& out, const Case& c, const core::Results& results, Format format) {
  switch (format) {
    case Format::Table: WriteTable(out, c, results); break;
    case Format::Csv: WriteCsv(out, results); break;
    case Format::Json: out << JsonCase(c, results) << '\n'; break;
  }
}

void WriteByYear(std::ostream& out, const Case& c, const std::vector<core::Results>& years,
                 Format format) {
  if (format == Format::Json) {
    out << "{\"calculation\":" << Quoted(NameOf(c.page)) << ",\"amount\":" << Quoted(c.amount)
        << ",\"years\":" << Quoted(c.years) << ",\"rate\":" << Quoted(c.rate) << ",\"by_year\":[";
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << (year > 0 ? "," : "") << "{\"year\":" << year + 1;
      for (const core::Row& row : years[year].rows)
        out << ",\"" << row.scheme->key << "\":" << PlainAmount(row);
      out << '}';
    }
    out << "]}\n";
    return;
  }
  if (format == Format::Csv) {
    out << "year";
    for (const core::Scheme& scheme : core::kSchemes) out << ',' << scheme.key;
    out << '\n';
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << year + 1;
      for (const core::Row& row : years[year].rows) out << ',' << PlainAmount(row);
      out << '\n';
    }
    return;
  }
  std::array<std::size_t, core::kSchemes.size()> widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    widths[i] = DisplayWidth(core::kSchemes[i].name);
    for (const core::Results& results : years)
      widths[i] = std::max(widths[i], results.rows[i].amountText.size());
  }
  // Which figure the table holds: the total of each year, or the principal.
  out << AmountHeading(c.page) << '\n';
  out << "年";
  for (std::size_t i = 0; i < widths.size(); ++i)
    out << "  " << Padded(core::kSchemes[i].name, widths[i], true);
  out << '\n';
  for (std::size_t year = 0; year < years.size(); ++year) {
    out << Padded(std::to_string(year + 1), 2, true);
    for (std::size_t i = 0; i < widths.size(); ++i)
      out << "  " << Padded(years[year].rows[i].amountText, widths[i], true);
    out << '\n';
  }
}

void WriteBatchHeader(std::ostream& out, Format format) {
  if (format != Format::Csv) return;
  out << "calculation,amount,years,rate";
  for (const core::Scheme& scheme : core::kSchemes) out << ',' << scheme.key;
  for (const core::Scheme& scheme : core::kSchemes)
    if (scheme.compounded()) out << ',' << scheme.key << "_yield";
  out << ",error\n";
}

void WriteBatchLine(std::ostream& out, const Case& c, const core::Results& results, Format format) {
  if (format == Format::Json) {
    out << JsonCase(c, results) << '\n';
    return;
  }
  // Built whole and written at once, in a buffer kept from line to line: a
  // batch writes millions of these.
  static thread_local std::string line;
  line = NameOf(c.page);
  for (const std::string_view input : {c.amount, c.years, c.rate}) {
    line += ',';
    AppendField(line, input);
  }
  for (const core::Row& row : results.rows) {
    line += ',';
    if (row.amountText.empty()) line += '0';
    AppendPlain(line, row.amountText);
  }
  for (const core::Row& row : results.rows) {
    if (!row.scheme->compounded()) continue;
    line += ',';
    AppendPlain(line, row.yieldText);
  }
  line += ",\n";
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void WriteBatchError(std::ostream& out, long line, const std::vector<std::string>& fields,
                     std::string_view message, Format format) {
  if (format == Format::Json) {
    out << "{\"line\":" << line << ",\"error\":" << Quoted(message) << "}\n";
    return;
  }
  // The case's four fields as read, no figures, and why.
  constexpr std::size_t kInputs = 4;
  for (std::size_t i = 0; i < kInputs; ++i) out << (i > 0 ? "," : "") << (i < fields.size() ? Field(fields[i]) : "");
  for (const core::Scheme& scheme : core::kSchemes) out << (scheme.compounded() ? ",," : ",");
  out << ',' << Field(message) << '\n';
}

}  // namespace cli
