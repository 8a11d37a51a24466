// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/report_parts.h"
#include "cli/risk_report.h"
#include "cli/strict_input.h"
#include "cli/text.h"
#include "cli/usage.h"
#include "cli/work.h"
#include "core/savings.h"

namespace cli {
namespace {

// Splits one line of CSV; a field may be quoted to hold commas ("1,000,000")
// and doubled quotes, and blanks around a field are not part of it. What is
// wrong when a quote is left open or stands inside a field. Into `fields`,
// whose strings are kept from line to line.
enum class CsvFault { OpenQuote, QuoteInField };
std::optional<CsvFault> SplitCsv(std::string_view line, std::vector<std::string>& fields) {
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
      if (quotes && field.find('"') != std::string_view::npos) return CsvFault::QuoteInField;
      next().assign(field);
    } else {
      // Quoted: up to the quote that is not doubled, commas and all.
      std::string& text = next();
      text.clear();
      std::size_t i = line.find('"', at) + 1;
      for (;; i += 2) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) return CsvFault::OpenQuote;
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
        return CsvFault::QuoteInField;  // text after the closing quote
    }
    if (comma == std::string_view::npos) {
      fields.resize(count);
      return std::nullopt;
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
             ? "total|principal,金額,年数,年利率、savings|deposit|term|rate,…、withdraw,残高,年利率,毎月の額,年数 "
               "のいずれかの形ではありません"
             : "expected total|principal,AMOUNT,YEARS,RATE, savings|deposit|term|rate,... or "
               "withdraw,BALANCE,RATE,MONTHLY,YEARS";
}

// The one CSV header of a batch: the input's line, the case, a page's
// figures (after tax too, when asked), a plan's, what a term, a rate or a
// withdrawal was found to be, and why a line was refused.
constexpr std::string_view kPageColumns =
    "line,calculation,amount,years,rate,simple,yearly,half_yearly,monthly,yearly_yield,half_yearly_yield,"
    "monthly_yield";
constexpr std::string_view kAfterTaxColumns =
    "simple_after_tax,yearly_after_tax,half_yearly_after_tax,monthly_after_tax";
constexpr std::string_view kPlanColumns =
    "initial,monthly_deposit,target,deposited,balance,interest,tax,after_tax_balance,months,term_text,"
    "found_rate,start_balance,monthly_withdrawal,withdrawn,remainder,real_balance,real_after_tax_balance,"
    "nisa_stop_month,rate_basis,timing,fee,bonus,bonus_months,inflation,account";
constexpr std::size_t kPageFigures = 7;
constexpr std::size_t kPlanColumnCount = 25;
// What ends a page's line: no plan, no convention, no error.
constexpr std::string_view kNoPlan = ",,,,,,,,,,,,,,,,,,,,,,,,,,\n";
static_assert(kNoPlan.size() == kPlanColumnCount + 2);

// Where each column stands on a line.
struct Columns {
  bool afterTax;
  bool risk;  // the ranges' columns, before the error

  static constexpr std::size_t kLine = 0, kCalculation = 1, kAmount = 2, kYears = 3, kRate = 4;
  std::size_t plan() const { return kRate + 1 + kPageFigures + (afterTax ? core::kSchemes.size() : 0); }
  std::size_t figures() const { return plan() + 3; }  // deposited ... after_tax_balance
  std::size_t months() const { return plan() + 8; }
  std::size_t termText() const { return plan() + 9; }
  std::size_t foundRate() const { return plan() + 10; }
  std::size_t withdrawn() const { return plan() + 13; }
  std::size_t remainder() const { return plan() + 14; }
  std::size_t real() const { return plan() + 15; }  // real_balance, real_after_tax_balance
  std::size_t nisaStop() const { return plan() + 17; }
  std::size_t convention() const { return plan() + 18; }
  std::size_t ranges() const { return plan() + kPlanColumnCount; }
  std::size_t error() const { return ranges() + (risk ? risk_report::kBatchColumns : 0); }
  std::size_t count() const { return error() + 1; }

  // The column a case's input is echoed in.
  std::size_t of(core::Input input) const {
    switch (input) {
      case core::Input::Amount: return kAmount;
      case core::Input::Years: return kYears;
      case core::Input::Rate: return kRate;
      case core::Input::Initial: return plan();
      case core::Input::Monthly: return plan() + 1;
      case core::Input::Target: return plan() + 2;
      case core::Input::StartBalance: return plan() + 11;
      case core::Input::Withdrawal: return plan() + 12;
      default: break;
    }
    return error();
  }
};

void WriteHeader(std::ostream& out, Format format, const Columns& columns) {
  if (format != Format::Csv) return;
  out << kPageColumns << ',';
  if (columns.afterTax) out << kAfterTaxColumns << ',';
  out << kPlanColumns;
  if (columns.risk) out << ',' << risk_report::BatchHeader();
  out << ",error\n";
}

// A line of cells, each a CSV field.
void WriteCells(std::ostream& out, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    AppendField(line, cells[i]);
  }
  line += '\n';
  out << line;
}

// A line's cells with its number and case in place, the rest empty.
std::vector<std::string> CaseCells(const Columns& columns, const Case& c) {
  std::vector<std::string> cells(columns.count());
  cells[Columns::kLine] = std::to_string(c.line);
  cells[Columns::kCalculation] = core::KeyOf(c.command);
  for (const core::Input input : InputsOf(c.command)) cells[columns.of(input)] = c.Text(input);
  return cells;
}

// A page's line: the case, its figures as plain numbers, no plan, no error.
void WritePageLine(std::ostream& out, const Case& c, const core::Results& results, const Columns& columns) {
  // Built whole and written at once, in a buffer kept from line to line: a
  // batch writes millions of these.
  static thread_local std::string line;
  line = std::to_string(c.line);
  line += ',';
  line += core::KeyOf(c.command);
  for (const std::string_view input : c.Texts()) {
    line += ',';
    AppendField(line, input);
  }
  const auto appendAmount = [](std::string_view shown) {
    line += ',';
    if (shown.empty()) line += '0';
    AppendPlain(line, shown);
  };
  for (const core::Row& row : results.rows) appendAmount(row.amountText);
  for (const core::Row& row : results.rows) {
    if (!row.scheme->compounded()) continue;
    line += ',';
    AppendPlain(line, row.yieldText);
  }
  if (c.taxation == core::Taxation::AfterTax)
    for (const core::Row& row : results.rows) appendAmount(row.afterTax->amountText);
  if (columns.risk) line.append(risk_report::kBatchColumns, ',');
  line += kNoPlan;
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// A plan's figures in their columns: in today's yen too under an
// inflation, and where NISA stopped its deposits.
void PutPlan(std::vector<std::string>& cells, const Columns& columns, const Case& c,
             const core::SavingsFigures& plan) {
  std::size_t at = columns.figures();
  for (const core::Currency figure : {plan.deposited, plan.balance, plan.interest, plan.tax, plan.afterTax})
    cells[at++] = Yen(figure);
  if (report_parts::TermsOf(c).inflation != core::Currency{}) {
    cells[columns.real()] = Yen(plan.realBalance);
    cells[columns.real() + 1] = Yen(plan.realAfterTax);
  }
  if (plan.nisaStopMonth) cells[columns.nisaStop()] = std::to_string(*plan.nisaStopMonth);
}

// Any other line: its inputs in their columns (a deposit or withdrawal found
// where it would be given), and its figures.
void WriteFoundLine(std::ostream& out, const Columns& columns, const Case& c, const Worked& worked,
                    const Ranges* ranges) {
  std::vector<std::string> cells = CaseCells(columns, c);
  // The convention's terms in the order of its columns, a withdrawal's the first three.
  std::size_t at = columns.convention();
  for (report_parts::ConventionField& field : report_parts::ConventionFields(c)) cells[at++] = std::move(field.value);
  std::visit(
      [&](const auto& figures) {
        using T = std::decay_t<decltype(figures)>;
        if constexpr (std::is_same_v<T, core::SavingsFigures>) PutPlan(cells, columns, c, figures);
        if constexpr (std::is_same_v<T, core::DepositFigures>) {
          cells[columns.of(core::Input::Monthly)] = Yen(figures.monthly);
          PutPlan(cells, columns, c, figures.plan);
        }
        if constexpr (std::is_same_v<T, core::TermFigures>) {
          cells[columns.months()] = std::to_string(figures.months);
          cells[columns.termText()] = figures.termText;
          PutPlan(cells, columns, c, figures.plan);
        }
        if constexpr (std::is_same_v<T, core::RateFigures>) {
          cells[columns.foundRate()] = figures.rateText;
          PutPlan(cells, columns, c, figures.plan);
        }
        if constexpr (std::is_same_v<T, core::WithdrawalFigures>) {
          cells[columns.of(core::Input::Withdrawal)] = Yen(figures.monthly);
          cells[columns.months()] = figures.months ? std::to_string(*figures.months) : std::string();
          cells[columns.termText()] = figures.termText;
          cells[columns.withdrawn()] = Yen(figures.withdrawn);
          cells[columns.remainder()] = Yen(figures.remainder);
        }
      },
      worked);
  if (ranges) {
    std::size_t at = columns.ranges();
    for (std::string& cell : risk_report::BatchCells(c, *ranges)) cells[at++] = std::move(cell);
  }
  WriteCells(out, cells);
}

// A refused line: each value as read under its own column where the
// command is known (under the page's columns where it is not), and why.
void WriteError(std::ostream& out, const Columns& columns, long number, const std::vector<std::string>& fields,
                std::string_view message, Format format) {
  if (format == Format::Json) {
    out << "{\"line\":" << number << ",\"error\":" << Quoted(message) << "}\n";
    return;
  }
  std::vector<std::string> cells(columns.count());
  cells[Columns::kLine] = std::to_string(number);
  const auto command = fields.empty() ? std::nullopt : core::CalculationKeyed(fields[0]);
  const std::span<const core::Input> inputs = command ? InputsOf(*command) : std::span<const core::Input>();
  constexpr std::array kUnknownShape{Columns::kCalculation, Columns::kAmount, Columns::kYears, Columns::kRate};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (command) {
      if (i == 0) cells[Columns::kCalculation] = fields[0];
      else if (i <= inputs.size()) cells[columns.of(inputs[i - 1])] = fields[i];
    } else if (i < kUnknownShape.size()) {
      cells[kUnknownShape[i]] = fields[i];
    }
  }
  cells[columns.error()] = message;
  WriteCells(out, cells);
}

// The line worked out, or why not.
std::variant<std::monostate, Refusal> Answer(std::string_view line, long number, std::vector<std::string>& fields,
                                             std::ostream& out, Format format, const Columns& columns,
                                             const BatchOptions& options, Language language) {
  if (const auto fault = SplitCsv(line, fields)) {
    const bool ja = language == Language::Japanese;
    if (*fault == CsvFault::OpenQuote) return Refusal{{}, ja ? "「\"」が閉じていません" : "a quote is left open"};
    return Refusal{{}, ja ? "「\"」が値の途中にあります。値全体を「\"」で囲みます"
                          : "a quote stands inside a value: quote the whole value"};
  }
  const auto command = fields.empty() ? std::nullopt : core::CalculationKeyed(fields[0]);
  auto read = command ? Case::Of(*command, std::span(fields).subspan(1), options.taxation, options.convention)
                      : std::nullopt;
  if (!read) return Refusal{fields, ExpectedShape(language)};
  read->line = number;
  if (read->command == Command::Savings || read->command == Command::Withdraw) read->risk = options.risk;
  const Case& c = *read;
  if (const auto misuse = CaseMisuse(c, true)) return Refusal{fields, UsageText(*misuse, language)};
  if (const auto fault = FirstFault(c)) return Refusal{fields, FaultText(c.command, *fault, language)};

  const auto refused = [&](const core::Rejected& rejected) {
    return Refusal{fields, RefusalText(c.command, rejected, language)};
  };
  // A page's line straight from its outcome, without a move into Worked: a
  // batch writes millions of these.
  if (const auto page = PageOf(c.command); page && format == Format::Csv) {
    const core::Outcome outcome = core::Calculate(*page, c.Text(core::Input::Amount), c.Text(core::Input::Years),
                                                  c.Text(core::Input::Rate), c.taxation);
    if (const auto* rejected = std::get_if<core::Rejected>(&outcome)) return refused(*rejected);
    WritePageLine(out, c, std::get<core::Results>(outcome), columns);
    return {};
  }
  const auto worked = Work(c);
  if (const auto* rejected = std::get_if<core::Rejected>(&worked)) return refused(*rejected);
  std::optional<Ranges> ranges;
  if (c.risk) {
    auto risk = WorkRisk(c);
    if (const auto* rejected = std::get_if<core::Rejected>(&risk)) return refused(*rejected);
    ranges = std::move(std::get<Ranges>(risk));
  }
  const Ranges* shown = ranges ? &*ranges : nullptr;
  if (format == Format::Json) {
    Write(out, c, std::get<Worked>(worked), format, shown);
  } else {
    WriteFoundLine(out, columns, c, std::get<Worked>(worked), shown);
  }
  return {};
}

}  // namespace

int RunBatch(LineReader& input, std::ostream& out, std::ostream& err, Format format, const BatchOptions& options,
             Language language) {
  const Columns columns{options.taxation == core::Taxation::AfterTax, options.risk.has_value()};
  WriteHeader(out, format, columns);
  int status = 0;
  std::string line;
  std::vector<std::string> fields;
  for (long number = 1;; ++number) {
    const LineReader::Read read = input.Next(line);
    if (read == LineReader::Read::End) break;
    if (read == LineReader::Read::Failed) {
      // What was worked out stands; the caller writes it out.
      err << "zarumina-calc: cannot read the input: " << std::strerror(input.error()) << '\n';
      return kCannotReadOrWrite;
    }
    if (read == LineReader::Read::Line && Trimmed(line).empty()) continue;
    // Whatever is echoed of the line is UTF-8.
    if (!IsValidUtf8(line)) line = ValidUtf8(line);

    const auto answer =
        read == LineReader::Read::TooLong
            ? std::variant<std::monostate, Refusal>(Refusal{
                  {}, language == Language::Japanese ? "4,096バイトを超える行です" : "longer than 4,096 bytes"})
            : Answer(line, number, fields, out, format, columns, options, language);
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
      WriteError(out, columns, number, refusal->fields, refusal->message, format);
      err << "zarumina-calc: line " << number << ": " << Printable(refusal->message) << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace cli
