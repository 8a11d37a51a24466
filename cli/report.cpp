// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace cli {
namespace {

// The yield shown beside a row's amount; the simple-interest row has none.
std::string_view YieldOf(const core::Results& results, std::size_t row) {
  return row > 0 ? std::string_view(results[3 + row]) : std::string_view();
}

// A shown figure as a plain number: "1,350,000" is 1350000. An empty amount
// (one that rounds to nothing) is 0.
std::string Plain(std::string_view shown) {
  std::string plain;
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(plain), [](char c) { return c != ','; });
  return plain.empty() ? "0" : plain;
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

// A CSV field: quoted when it holds a comma or a quote.
std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + '"';
}

std::string_view AmountHeading(Calculation calculation) {
  return calculation == Calculation::Total ? "元利合計" : "元本";
}

void WriteTable(std::ostream& out, const Case& c, const core::Results& results) {
  std::size_t nameWidth = 0;
  std::size_t amountWidth = DisplayWidth(AmountHeading(c.calculation));
  std::size_t yieldWidth = DisplayWidth("利回り");
  for (std::size_t row = 0; row < 4; ++row) {
    nameWidth = std::max(nameWidth, DisplayWidth(kSchemes[row].name));
    amountWidth = std::max(amountWidth, results[row].size());
    yieldWidth = std::max(yieldWidth, YieldOf(results, row).size());
  }
  out << Padded("", nameWidth, false) << "  " << Padded(AmountHeading(c.calculation), amountWidth, true)
      << "     " << Padded("利回り", yieldWidth, true) << '\n';
  for (std::size_t row = 0; row < 4; ++row) {
    out << Padded(kSchemes[row].name, nameWidth, false) << "  " << Padded(results[row], amountWidth, true)
        << " 円";
    if (row > 0)
      out << "  " << Padded(YieldOf(results, row), yieldWidth, true) << " ％";
    out << '\n';
  }
}

void WriteCsv(std::ostream& out, const core::Results& results) {
  out << "scheme,name,amount_text,amount,yield_text,yield\n";
  for (std::size_t row = 0; row < 4; ++row) {
    out << kSchemes[row].id << ',' << kSchemes[row].name << ',' << Field(results[row]) << ','
        << Plain(results[row]) << ',';
    const std::string_view yield = YieldOf(results, row);
    out << Field(yield) << ',' << (yield.empty() ? "" : Plain(yield)) << '\n';
  }
}

std::string JsonCase(const Case& c, const core::Results& results) {
  std::string json = "{\"calculation\":" + Quoted(NameOf(c.calculation)) +
                     ",\"amount\":" + Quoted(c.amount) + ",\"years\":" + Quoted(c.years) +
                     ",\"rate\":" + Quoted(c.rate) + ",\"rows\":[";
  for (std::size_t row = 0; row < 4; ++row) {
    const std::string_view yield = YieldOf(results, row);
    json += std::string(row > 0 ? "," : "") + "{\"scheme\":" + Quoted(kSchemes[row].id) +
            ",\"name\":" + Quoted(kSchemes[row].name) + ",\"amount_text\":" + Quoted(results[row]) +
            ",\"amount\":" + Plain(results[row]) + ",\"yield_text\":" +
            (yield.empty() ? "null" : Quoted(yield)) + ",\"yield\":" +
            (yield.empty() ? "null" : Plain(yield)) + "}";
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
    out << "{\"calculation\":" << Quoted(NameOf(c.calculation)) << ",\"amount\":" << Quoted(c.amount)
        << ",\"rate\":" << Quoted(c.rate) << ",\"by_year\":[";
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << (year > 0 ? "," : "") << "{\"year\":" << year + 1;
      for (std::size_t row = 0; row < 4; ++row)
        out << ",\"" << kSchemes[row].id << "\":" << Plain(years[year][row]);
      out << '}';
    }
    out << "]}\n";
    return;
  }
  if (format == Format::Csv) {
    out << "year,simple,yearly,half_yearly,monthly\n";
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << year + 1;
      for (std::size_t row = 0; row < 4; ++row) out << ',' << Plain(years[year][row]);
      out << '\n';
    }
    return;
  }
  std::size_t widths[4];
  for (std::size_t row = 0; row < 4; ++row) {
    widths[row] = DisplayWidth(kSchemes[row].name);
    for (const core::Results& results : years) widths[row] = std::max(widths[row], results[row].size());
  }
  out << "年";
  for (std::size_t row = 0; row < 4; ++row) out << "  " << Padded(kSchemes[row].name, widths[row], true);
  out << '\n';
  for (std::size_t year = 0; year < years.size(); ++year) {
    out << Padded(std::to_string(year + 1), 2, true);
    for (std::size_t row = 0; row < 4; ++row) out << "  " << Padded(years[year][row], widths[row], true);
    out << '\n';
  }
}

void WriteBatchHeader(std::ostream& out, Format format) {
  if (format != Format::Csv) return;
  out << "calculation,amount,years,rate,simple,yearly,half_yearly,monthly,"
         "yearly_yield,half_yearly_yield,monthly_yield\n";
}

void WriteBatchLine(std::ostream& out, const Case& c, const core::Results& results, Format format) {
  if (format == Format::Json) {
    out << JsonCase(c, results) << '\n';
    return;
  }
  out << NameOf(c.calculation) << ',' << Field(c.amount) << ',' << Field(c.years) << ','
      << Field(c.rate);
  for (std::size_t i = 0; i < 4; ++i) out << ',' << Plain(results[i]);
  for (std::size_t i = 1; i < 4; ++i)
    out << ',' << (YieldOf(results, i).empty() ? "" : Plain(YieldOf(results, i)));
  out << '\n';
}

}  // namespace cli
