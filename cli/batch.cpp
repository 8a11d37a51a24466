// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/strict_input.h"

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits one line of CSV; a field may be quoted to hold commas ("1,000,000")
// and doubled quotes, and blanks around a field are not part of it. Nothing
// when a quote is left open or stands inside a field. Into `fields`, whose
// strings are kept from line to line.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields) {
  std::size_t count = 0;
  const auto next = [&fields, &count]() -> std::string& {
    if (count == fields.size()) fields.emplace_back();
    return fields[count++];
  };
  // Most lines quote nothing: one look tells.
  const bool quotes = line.find('"') != std::string_view::npos;
  for (std::size_t at = 0;; ++at) {
    std::size_t comma = line.find(',', at);
    const std::string_view field = Trimmed(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
    if (!quotes || !field.starts_with('"')) {
      if (quotes && field.find('"') != std::string_view::npos) return false;
      next().assign(field);
    } else {
      // Quoted: up to the quote that is not doubled, commas and all.
      std::string& text = next();
      text.clear();
      std::size_t i = line.find('"', at) + 1;
      for (;; i += 2) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) return false;
        text.append(line.substr(i, quote - i));
        if (quote + 1 >= line.size() || line[quote + 1] != '"') {
          i = quote + 1;
          break;
        }
        text += '"';
        i = quote;
      }
      comma = line.find(',', i);
      if (!Trimmed(line.substr(i, comma == std::string_view::npos ? comma : comma - i)).empty())
        return false;  // text after the closing quote
    }
    if (comma == std::string_view::npos) {
      fields.resize(count);
      return true;
    }
    at = comma;
  }
}

struct Refusal {
  std::vector<std::string> fields;  // the case as read, up to its four fields
  std::string message;
};

std::string ExpectedShape(Language language) {
  return language == Language::Japanese ? "total|principal,金額,年数,年利率 の形ではありません"
                                        : "expected total|principal,AMOUNT,YEARS,RATE";
}

// The line worked out, or why not.
std::variant<std::monostate, Refusal> Answer(std::string_view line, std::vector<std::string>& fields,
                                             std::ostream& out, Format format, Language language) {
  if (!SplitCsv(line, fields)) {
    return Refusal{{}, language == Language::Japanese ? "「\"」が閉じていません" : "a quote is left open"};
  }
  const auto page = fields.size() == 4 ? PageNamed(fields[0]) : std::nullopt;
  if (!page) return Refusal{fields, ExpectedShape(language)};
  const Case c{*page, fields[1], fields[2], fields[3]};
  if (const auto fault = FirstFault(c.amount, c.years, c.rate))
    return Refusal{fields, FaultText(c.page, *fault, language)};
  const core::Outcome outcome = core::Calculate(c.page, c.amount, c.years, c.rate);
  if (const auto* rejected = std::get_if<core::Rejected>(&outcome))
    return Refusal{fields, RefusalText(c.page, *rejected, language)};
  WriteBatchLine(out, c, std::get<core::Results>(outcome), format);
  return {};
}

}  // namespace

int RunBatch(LineReader& input, std::ostream& out, std::ostream& err, Format format, Language language) {
  WriteBatchHeader(out, format);
  int status = 0;
  std::string line;
  std::vector<std::string> fields;
  for (long number = 1;; ++number) {
    const LineReader::Read read = input.Next(line);
    if (read == LineReader::Read::End) break;
    // Spreadsheets begin their UTF-8 files with a byte-order mark.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    if (read == LineReader::Read::Line && Trimmed(line).empty()) continue;

    const auto answer =
        read == LineReader::Read::TooLong
            ? std::variant<std::monostate, Refusal>(Refusal{
                  {}, language == Language::Japanese ? "4,096バイトを超える行です" : "longer than 4,096 bytes"})
            : Answer(line, fields, out, format, language);
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
      WriteBatchError(out, number, refusal->fields, refusal->message, format);
      err << "zarumina-calc: line " << number << ": " << Printable(refusal->message) << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace cli
