// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' outputs: the four rows of a case, after tax too, and year by year.
#include "cli/report.h"

#include <algorithm>
#include <array>

#include "cli/report_parts.h"
#include "cli/text.h"
#include "core/format.h"
#include "core/tax.h"

namespace cli {
namespace {

using report_parts::AfterTax;
using report_parts::JsonInputs;
using report_parts::PlainAmount;

// A yield as a plain number; none for a row without one.
std::string PlainYield(std::string_view shown) {
  // Unlike PlainAmount, this puts no 0 in place of an empty result: having no yield is not the
  // same as a yield of zero. CSV then has an empty field, and JsonYield writes null.
  std::string plain;
  AppendPlain(plain, shown);
  return plain;
}
// JsonText and JsonYield both test the shown text, so a row's yield text and its number become
// null together.
std::string JsonText(std::string_view shown) { return shown.empty() ? "null" : Quoted(shown); }
std::string JsonYield(std::string_view shown) { return shown.empty() ? "null" : PlainYield(shown); }

std::string_view AmountHeading(Command command) {
  return command == Command::Total ? "元利合計" : "元本";
}


// What a page's figures after tax are, in one line above them.
std::string TaxRuleLine(Command command) {
  // For a principal the figure after tax is itself the answer to a search, so the line adds that
  // it is the smallest one whose total after tax gets there.
  std::string line = core::TaxRuleText();
  if (command == Command::Principal) line += "、税引後の元利合計が届く最小の元本";
  return line;
}

void WriteTable(std::ostream& out, const Case& c, const core::Results& results) {
  // The first pass finds the column widths and the second prints. Names and headings are Japanese
  // and need DisplayWidth; a figure's size() equals its width as long as it is plain ASCII digits,
  // commas and points.
  std::size_t nameWidth = 0;
  std::size_t amountWidth = DisplayWidth(AmountHeading(c.command));
  std::size_t yieldWidth = DisplayWidth("利回り");
  for (const core::Row& row : results.rows) {
    nameWidth = std::max(nameWidth, DisplayWidth(row.scheme->name));
    amountWidth = std::max(amountWidth, row.amountText.size());
    yieldWidth = std::max(yieldWidth, row.yieldText.size());
  }
  // The five spaces between the headings cover what stands there in the rows: a space and the
  // two-column 円, then the gap of two.
  out << Padded("", nameWidth, false) << "  " << Padded(AmountHeading(c.command), amountWidth, true)
      << "     " << Padded("利回り", yieldWidth, true) << '\n';
  // A figure that rounds to nothing is shown empty, without its unit.
  const auto unit = [](const std::string& figure, std::string_view unit) {
    // The blank is as wide as the unit and its space, three columns for 円, so that the columns
    // after it stay in line.
    return figure.empty() ? std::string(DisplayWidth(unit) + 1, ' ') : " " + std::string(unit);
  };
  for (const core::Row& row : results.rows) {
    std::string line = Padded(row.scheme->name, nameWidth, false) + "  " +
                       Padded(row.amountText, amountWidth, true) + unit(row.amountText, "円");
    // A scheme that does not compound has no yield, and its line ends after the amount.
    if (row.scheme->compounded())
      line += "  " + Padded(row.yieldText, yieldWidth, true) + unit(row.yieldText, "％");
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

// After tax, the units go into the headings.
void WriteAfterTaxTable(std::ostream& out, const Case& c, const core::Results& results) {
  const std::string amount(AmountHeading(c.command));
  std::vector<std::vector<std::string>> rows;
  for (const core::Row& row : results.rows) {
    // The figures after tax are dereferenced unchecked. WriteRows calls this function just for a
    // case that asks for them, and the results must have been worked out with them.
    const core::AfterTaxRow& taxed = *row.afterTax;
    // The six cells stand in the order of the six headings passed to WriteColumns below.
    rows.push_back({std::string(row.scheme->name), row.amountText, row.yieldText,
                    core::FormatPattern(taxed.tax, core::kAmountPattern), taxed.amountText, taxed.yieldText});
  }
  out << TaxRuleLine(c.command) << '\n';
  WriteColumns(out, {"", amount + "(円)", "利回り(％)", "税額(円)", "税引後" + amount + "(円)", "税引後利回り(％)"},
               rows);
}

void WriteCsv(std::ostream& out, const Case& c, const core::Results& results) {
  out << "scheme,name,amount_text,amount,yield_text,yield";
  // The columns after tax are added at the end, so the first six keep their places with or without
  // them.
  if (AfterTax(c)) out << ",tax,after_tax_amount_text,after_tax_amount,after_tax_yield_text,after_tax_yield";
  out << '\n';
  for (const core::Row& row : results.rows) {
    // The shown figures go through Field because grouped amounts contain commas, which would
    // otherwise split the cell. The key and the name are written as they are, so they must hold no
    // comma or quote.
    out << row.scheme->key << ',' << row.scheme->name << ',' << Field(row.amountText) << ','
        << PlainAmount(row.amountText) << ',' << Field(row.yieldText) << ',' << PlainYield(row.yieldText);
    if (AfterTax(c)) {
      const core::AfterTaxRow& taxed = *row.afterTax;
      // Here the tax and the amount are printed from their values, while the amount before tax is
      // taken back from its shown text.
      out << ',' << Yen(taxed.tax) << ',' << Field(taxed.amountText) << ',' << Yen(taxed.amount) << ','
          << Field(taxed.yieldText) << ',' << PlainYield(taxed.yieldText);
    }
    out << '\n';
  }
}

std::string JsonRows(const Case& c, const core::Results& results) {
  // JsonInputs leaves its object open, and the last line of this function closes it together with
  // the rows.
  std::string json = JsonInputs(c);
  if (AfterTax(c)) json += ",\"after_tax\":true";
  json += ",\"rows\":[";
  // The separator is empty for the first row and a comma from then on, so the array has no
  // trailing comma.
  const char* separator = "";
  for (const core::Row& row : results.rows) {
    json += separator;
    json += "{\"scheme\":" + Quoted(row.scheme->key) + ",\"name\":" + Quoted(row.scheme->name) +
            ",\"amount_text\":" + Quoted(row.amountText) + ",\"amount\":" + PlainAmount(row.amountText) +
            ",\"yield_text\":" + JsonText(row.yieldText) + ",\"yield\":" + JsonYield(row.yieldText);
    if (AfterTax(c)) {
      const core::AfterTaxRow& taxed = *row.afterTax;
      json += ",\"tax\":" + Yen(taxed.tax) + ",\"after_tax_amount\":" + Yen(taxed.amount) +
              ",\"after_tax_amount_text\":" + Quoted(taxed.amountText);
      // Every row has the same keys: a row without a yield has null, as before tax.
      json += ",\"after_tax_yield_text\":" + JsonText(taxed.yieldText) + ",\"after_tax_yield\":" +
              JsonYield(taxed.yieldText);
    }
    json += "}";
    separator = ",";
  }
  return json + "]}";
}

}  // namespace

void WriteRows(std::ostream& out, const Case& c, const core::Results& results, Format format) {
  // Just the table has a separate writer for figures after tax; the CSV and JSON writers test the
  // case themselves.
  switch (format) {
    case Format::Table:
      if (AfterTax(c)) {
        WriteAfterTaxTable(out, c, results);
      } else {
        WriteTable(out, c, results);
      }
      break;
    case Format::Csv: WriteCsv(out, c, results); break;
    case Format::Json: out << JsonRows(c, results) << '\n'; break;
  }
}

void WriteByYear(std::ostream& out, const Case& c, const std::vector<core::Results>& years,
                 Format format) {
  // After tax, machines get both amounts of each scheme; a terminal the
  // amounts after tax alone, under the rule they follow.
  const bool afterTax = AfterTax(c);
  // JSON and CSV each finish and return, so what follows them is the table alone.
  if (format == Format::Json) {
    out << JsonInputs(c) << (afterTax ? ",\"after_tax\":true" : "") << ",\"by_year\":[";
    for (std::size_t year = 0; year < years.size(); ++year) {
      // The years are stored from index 0 and numbered from 1.
      out << (year > 0 ? "," : "") << "{\"year\":" << year + 1;
      for (const core::Row& row : years[year].rows)
        out << ",\"" << row.scheme->key << "\":" << PlainAmount(row.amountText);
      // The second pass puts the amounts after tax behind all those before tax, the same order as
      // the CSV columns.
      if (afterTax)
        for (const core::Row& row : years[year].rows)
          out << ",\"" << row.scheme->key << "_after_tax\":" << PlainAmount(row.afterTax->amountText);
      out << '}';
    }
    out << "]}\n";
    return;
  }
  if (format == Format::Csv) {
    out << "year";
    // The header follows core::kSchemes and the cells follow each year's rows, so the rows must
    // come in the order of the schemes.
    for (const core::Scheme& scheme : core::kSchemes) out << ',' << scheme.key;
    if (afterTax)
      for (const core::Scheme& scheme : core::kSchemes) out << ',' << scheme.key << "_after_tax";
    out << '\n';
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << year + 1;
      for (const core::Row& row : years[year].rows) out << ',' << PlainAmount(row.amountText);
      if (afterTax)
        for (const core::Row& row : years[year].rows) out << ',' << PlainAmount(row.afterTax->amountText);
      out << '\n';
    }
    return;
  }
  // The explicit return type makes this hand out a reference; a deduced one would copy the text at
  // each call. The widths and the cells both use it, so they measure and print the same figure.
  const auto shown = [afterTax](const core::Row& row) -> const std::string& {
    return afterTax ? row.afterTax->amountText : row.amountText;
  };
  // There is one width for each scheme, and rows are indexed by the same number: each year must
  // have a row for each scheme.
  std::array<std::size_t, core::kSchemes.size()> widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    widths[i] = DisplayWidth(core::kSchemes[i].name);
    for (const core::Results& results : years) widths[i] = std::max(widths[i], shown(results.rows[i]).size());
  }
  // Which figure the table holds: the total of each year, or the principal.
  if (afterTax) out << TaxRuleLine(c.command) << '\n' << "税引後";
  // With tax, 税引後 was written without a line end, so it joins this heading: 税引後元利合計.
  out << AmountHeading(c.command) << '\n';
  out << "年";
  for (std::size_t i = 0; i < widths.size(); ++i)
    out << "  " << Padded(core::kSchemes[i].name, widths[i], true);
  out << '\n';
  for (std::size_t year = 0; year < years.size(); ++year) {
    // Two columns match the width of the heading 年 and keep years 1 to 99 in line.
    out << Padded(std::to_string(year + 1), 2, true);
    for (std::size_t i = 0; i < widths.size(); ++i)
      out << "  " << Padded(shown(years[year].rows[i]), widths[i], true);
    out << '\n';
  }
}

}  // namespace cli
