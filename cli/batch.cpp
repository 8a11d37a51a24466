// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/strict_input.h"
#include "cli/text.h"
#include "core/savings.h"

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
  std::vector<std::string> fields;  // the case as read
  std::string message;
};

std::string ExpectedShape(Language language) {
  return language == Language::Japanese
             ? "total|principal,金額,年数,年利率 または savings|deposit,…,年数,年利率 の形ではありません"
             : "expected total|principal,AMOUNT,YEARS,RATE or savings|deposit,...,YEARS,RATE";
}

// The one CSV header of a batch: the case, a page's figures, a plan's.
constexpr std::string_view kPageColumns =
    "calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,"
    "monthly_yield";
constexpr std::string_view kPlanColumns =
    "initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance";
constexpr std::size_t kPageFigures = 7;
constexpr std::size_t kPlanFigures = 8;
// What ends a page's line: no plan, no error.
constexpr std::string_view kNoPlan = ",,,,,,,,,\n";
static_assert(kNoPlan.size() == kPlanFigures + 2);

void WriteHeader(std::ostream& out, Format format) {
  if (format == Format::Csv) out << kPageColumns << ',' << kPlanColumns << ",error\n";
}

// A page's line: the case, its figures as plain numbers, no plan, no error.
void WritePageLine(std::ostream& out, const Case& c, const core::Results& results) {
  // Built whole and written at once, in a buffer kept from line to line: a
  // batch writes millions of these.
  static thread_local std::string line;
  line = NameOf(c.command);
  for (const std::string_view input : c.Texts()) {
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
  line += kNoPlan;
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// A plan's line: its term and rate where a page's stand, then its own
// columns: the initial sum, the monthly deposit (given, or found for a
// target) and the target, and its figures.
void WritePlanLine(std::ostream& out, const Case& c, const core::SavingsFigures& plan,
                   const core::Currency* found) {
  std::string line(NameOf(c.command));
  line += ",," + Field(c.Text(core::Input::Years)) + ',' + Field(c.Text(core::Input::Rate));
  line.append(kPageFigures, ',');
  line += ',' + Field(c.Text(core::Input::Initial));
  line += ',' + (found ? Yen(*found) : Field(c.Text(core::Input::Monthly)));
  line += ',' + Field(c.Text(core::Input::Target));
  for (const core::Currency figure : {plan.deposited, plan.balance, plan.interest, plan.tax, plan.afterTax})
    line += ',' + Yen(figure);
  line += ",\n";
  out << line;
}

void WriteError(std::ostream& out, long number, const std::vector<std::string>& fields,
                std::string_view message, Format format) {
  if (format == Format::Json) {
    out << "{\"line\":" << number << ",\"error\":" << Quoted(message) << "}\n";
    return;
  }
  // The case's first fields as read, no figures, and why.
  constexpr std::size_t kCaseColumns = 4;
  std::string line;
  for (std::size_t i = 0; i < kCaseColumns; ++i) {
    if (i > 0) line += ',';
    if (i < fields.size()) AppendField(line, fields[i]);
  }
  line.append(kPageFigures + kPlanFigures + 1, ',');
  AppendField(line, message);
  out << line << '\n';
}

// The line worked out, or why not.
std::variant<std::monostate, Refusal> Answer(std::string_view line, std::vector<std::string>& fields,
                                             std::ostream& out, Format format, Language language) {
  if (!SplitCsv(line, fields)) {
    return Refusal{{}, language == Language::Japanese ? "「\"」が閉じていません" : "a quote is left open"};
  }
  const auto command = fields.empty() ? std::nullopt : CommandNamed(fields[0]);
  const auto read = command ? Case::Of(*command, std::span(fields).subspan(1)) : std::nullopt;
  if (!read) return Refusal{fields, ExpectedShape(language)};
  const Case& c = *read;
  if (const auto fault = FirstFault(c)) return Refusal{fields, FaultText(c.command, *fault, language)};

  const auto refused = [&](const core::Rejected& rejected) {
    return Refusal{fields, RefusalText(c.command, rejected, language)};
  };
  if (const auto page = PageOf(c.command)) {
    const core::Outcome outcome = core::Calculate(*page, c.Text(core::Input::Amount), c.Text(core::Input::Years),
                                                  c.Text(core::Input::Rate));
    if (const auto* rejected = std::get_if<core::Rejected>(&outcome)) return refused(*rejected);
    if (format == Format::Json) {
      WriteRows(out, c, std::get<core::Results>(outcome), format);
    } else {
      WritePageLine(out, c, std::get<core::Results>(outcome));
    }
    return {};
  }
  if (c.command == Command::Savings) {
    const core::SavingsOutcome plan = core::Savings(c.Text(core::Input::Initial), c.Text(core::Input::Monthly),
                                                    c.Text(core::Input::Years), c.Text(core::Input::Rate));
    if (const auto* rejected = std::get_if<core::Rejected>(&plan)) return refused(*rejected);
    if (format == Format::Json) {
      WriteSavings(out, c, std::get<core::SavingsFigures>(plan), format);
    } else {
      WritePlanLine(out, c, std::get<core::SavingsFigures>(plan), nullptr);
    }
    return {};
  }
  const core::DepositOutcome deposit =
      core::DepositFor(c.Text(core::Input::Target), c.Text(core::Input::Initial), c.Text(core::Input::Years),
                       c.Text(core::Input::Rate), c.taxation);
  if (const auto* rejected = std::get_if<core::Rejected>(&deposit)) return refused(*rejected);
  const core::DepositFigures& figures = std::get<core::DepositFigures>(deposit);
  if (format == Format::Json) {
    WriteDeposit(out, c, figures, format);
  } else {
    WritePlanLine(out, c, figures.plan, &figures.monthly);
  }
  return {};
}

}  // namespace

int RunBatch(LineReader& input, std::ostream& out, std::ostream& err, Format format, Language language) {
  WriteHeader(out, format);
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
      WriteError(out, number, refusal->fields, refusal->message, format);
      err << "zarumina-calc: line " << number << ": " << Printable(refusal->message) << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace cli
