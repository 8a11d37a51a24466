// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/report_parts.h"
#include "cli/risk_report.h"
#include "cli/strict_input.h"
#include "cli/text.h"
#include "cli/usage.h"
#include "cli/work.h"
#include "core/digits.h"
#include "core/savings.h"

namespace cli {
namespace {

// One line's fields: views of the line, or of `unquoted` for a quoted
// field. Kept from line to line, so that splitting a line copies nothing.
struct CsvFields {
  std::vector<std::string_view> views;
  std::string unquoted;  // room for the whole line, so that no view of it moves
};

// Splits one line of CSV; a field may be quoted to hold commas ("1,000,000")
// and doubled quotes, and blanks around a field are not part of it. What is
// wrong when a quote is left open or stands inside a field.
enum class CsvFault { OpenQuote, QuoteInField };
std::optional<CsvFault> SplitCsv(std::string_view line, CsvFields& fields) {
  fields.views.clear();
  // Most lines quote nothing: one look tells.
  const bool quotes = line.find('"') != std::string_view::npos;
  if (quotes) {
    fields.unquoted.clear();
    fields.unquoted.reserve(line.size());
  }
  for (std::size_t at = 0;; ++at) {
    std::size_t comma = line.find(',', at);
    const std::string_view field = Trimmed(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
    if (!quotes || !field.starts_with('"')) {
      if (quotes && field.find('"') != std::string_view::npos) return CsvFault::QuoteInField;
      fields.views.push_back(field);
    } else {
      // Quoted: up to the quote that is not doubled, commas and all.
      std::string& text = fields.unquoted;
      const std::size_t start = text.size();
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
      fields.views.push_back(std::string_view(text).substr(start));
      comma = line.find(',', i);
      if (!Trimmed(line.substr(i, comma == std::string_view::npos ? comma : comma - i)).empty())
        return CsvFault::QuoteInField;  // text after the closing quote
    }
    if (comma == std::string_view::npos) return std::nullopt;
    at = comma;
  }
}

struct Refusal {
  std::vector<std::string> fields;  // the case as read
  std::string message;
};

Refusal RefusalOf(const CsvFields& fields, std::string message) {
  return {{fields.views.begin(), fields.views.end()}, std::move(message)};
}

std::string ExpectedShape(Language language) {
  return language == Language::Japanese
             ? "total|principal,金額,年数,年利率、savings|deposit|term|rate,…、withdraw,残高,年利率,毎月の額,年数 "
               "のいずれかの形ではありません"
             : "expected total|principal,AMOUNT,YEARS,RATE, savings|deposit|term|rate,... or "
               "withdraw,BALANCE,RATE,MONTHLY,YEARS";
}

// The one CSV header of a batch: the input's line, the case, a page's
// figures (after tax too, when asked), a plan's, what a term, a rate or a
// withdrawal was found to be, and why a line was refused. An input's or a
// figure's column is named as the core's tables name it.
using Figures = core::SavingsFigures;
struct PlanColumn {
  std::optional<core::Input> input;  // a plan's input, named by its row
  core::Currency Figures::*figure = nullptr;  // or a figure, named by its row
  std::string_view name = {};         // or a column of the batch's own
};
using I = core::Input;
constexpr std::array<PlanColumn, 26> kPlanColumns{{
    {I::Initial},
    {I::Monthly},
    {I::Target},
    {{}, &Figures::deposited},
    {{}, &Figures::balance},
    {{}, &Figures::interest},
    {{}, &Figures::tax},
    {{}, &Figures::afterTax},
    {{}, nullptr, "months"},
    {{}, nullptr, "term_text"},
    {{}, nullptr, "found_rate"},
    {I::StartBalance},
    {I::Withdrawal},
    {{}, nullptr, "withdrawn"},
    {{}, nullptr, "remainder"},
    {{}, &Figures::realBalance},
    {{}, &Figures::realAfterTax},
    {{}, nullptr, "nisa_stop_month"},
    {{}, nullptr, "rate_basis"},
    {{}, nullptr, "timing"},
    {{}, nullptr, "frequency"},
    {I::Fee},
    {I::Bonus},
    {I::BonusMonths},
    {I::Inflation},
    {{}, nullptr, "account"},
}};
// The calculations whose rows name a page's and a plan's inputs.
constexpr core::Calculation kPageNames = core::Calculation::Total;
constexpr core::Calculation kPlanNames = core::Calculation::Savings;
constexpr core::Calculation kDrawdownNames = core::Calculation::Withdraw;

std::string_view NameOf(const PlanColumn& column) {
  if (column.input) {
    const bool drawdown = *column.input == I::StartBalance || *column.input == I::Withdrawal;
    return core::QuantityOf(drawdown ? kDrawdownNames : kPlanNames, *column.input).column;
  }
  return column.figure ? core::PlanFigureOf(column.figure).key : column.name;
}

constexpr std::size_t kPageFigures = 7;
constexpr std::size_t kPlanColumnCount = kPlanColumns.size();
// What ends a page's line: no plan, no convention, no error.
constexpr std::string_view kNoPlan = ",,,,,,,,,,,,,,,,,,,,,,,,,,,\n";
static_assert(kNoPlan.size() == kPlanColumnCount + 2);

// Where a plan's own column stands among its columns.
constexpr std::size_t PlanColumnOf(I input) {
  for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
    if (kPlanColumns[i].input == input) return i;
  return kPlanColumns.size();
}
constexpr std::size_t PlanColumnOf(core::Currency Figures::*figure) {
  for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
    if (kPlanColumns[i].figure == figure) return i;
  return kPlanColumns.size();
}
constexpr std::size_t PlanColumnOf(std::string_view name) {
  for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
    if (kPlanColumns[i].name == name) return i;
  return kPlanColumns.size();
}

// Where each column stands on a line, worked out once for a batch: a line
// puts some twenty cells.
struct Columns {
  constexpr Columns(bool afterTax, bool risk)
      : afterTax(afterTax), risk(risk), plan(kRate + 1 + kPageFigures + (afterTax ? core::kSchemes.size() : 0)) {}

  bool afterTax;
  bool risk;  // the ranges' columns, before the error
  std::size_t plan;  // the first of a plan's columns

  static constexpr std::size_t kLine = 0, kCalculation = 1, kAmount = 2, kYears = 3, kRate = 4;
  // Where each stands among a plan's columns, fixed when the program is built.
  static constexpr std::size_t kFigures = PlanColumnOf(&Figures::deposited);  // ... after_tax_balance
  static constexpr std::size_t kMonths = PlanColumnOf("months");
  static constexpr std::size_t kTermText = PlanColumnOf("term_text");
  static constexpr std::size_t kFoundRate = PlanColumnOf("found_rate");
  static constexpr std::size_t kWithdrawn = PlanColumnOf("withdrawn");
  static constexpr std::size_t kRemainder = PlanColumnOf("remainder");
  static constexpr std::size_t kReal = PlanColumnOf(&Figures::realBalance);  // and real_after_tax_balance
  static constexpr std::size_t kNisaStop = PlanColumnOf("nisa_stop_month");
  static constexpr std::size_t kConvention = PlanColumnOf("rate_basis");

  constexpr std::size_t figures() const { return plan + kFigures; }
  constexpr std::size_t months() const { return plan + kMonths; }
  constexpr std::size_t termText() const { return plan + kTermText; }
  constexpr std::size_t foundRate() const { return plan + kFoundRate; }
  constexpr std::size_t withdrawn() const { return plan + kWithdrawn; }
  constexpr std::size_t remainder() const { return plan + kRemainder; }
  constexpr std::size_t real() const { return plan + kReal; }
  constexpr std::size_t nisaStop() const { return plan + kNisaStop; }
  constexpr std::size_t convention() const { return plan + kConvention; }
  constexpr std::size_t ranges() const { return plan + kPlanColumnCount; }
  constexpr std::size_t error() const { return ranges() + (risk ? risk_report::kBatchColumns : 0); }
  constexpr std::size_t count() const { return error() + 1; }

  // The column a case's input is echoed in.
  constexpr std::size_t of(core::Input input) const {
    switch (input) {
      case core::Input::Amount: return kAmount;
      case core::Input::Years: return kYears;
      case core::Input::Rate: return kRate;
      default: break;
    }
    const std::size_t at = PlanColumnOf(input);
    return at < kPlanColumnCount ? plan + at : error();
  }
};

void WriteHeader(std::ostream& out, Format format, const Columns& columns) {
  if (format != Format::Csv) return;
  std::string header = "line,calculation";
  for (const I input : core::InputsOf(kPageNames)) (header += ',') += core::QuantityOf(kPageNames, input).column;
  for (const core::Scheme& scheme : core::kSchemes) (header += ',') += scheme.key;
  for (const core::Scheme& scheme : core::kSchemes)
    if (scheme.compounded()) ((header += ',') += scheme.key) += "_yield";
  if (columns.afterTax)
    for (const core::Scheme& scheme : core::kSchemes) ((header += ',') += scheme.key) += "_after_tax";
  for (const PlanColumn& column : kPlanColumns) (header += ',') += NameOf(column);
  out << header;
  if (columns.risk) out << ',' << risk_report::BatchHeader();
  out << ",error\n";
}

// A line written into room made for it beforehand, without a check for
// room at every piece: a batch writes millions of lines. The room asked for
// must hold the line: a number takes at most 20 characters, a field that
// must be quoted twice its length and three more. Beyond it, a block's
// slack, so that commas go in whole blocks.
class LineRoom {
 public:
  LineRoom(std::string& line, std::size_t room) : line_(line) {
    if (line_.size() < room + kBlock.size()) line_.resize(room + kBlock.size());
    at_ = line_.data();
  }
  void Put(char c) { *at_++ = c; }
  // A run of commas, written a block at a time: runs of a few to some
  // thirty columns are left empty on every line.
  void Commas(std::size_t count) {
    for (std::size_t written = 0; written < count; written += kBlock.size())
      std::memcpy(at_ + written, kBlock.data(), kBlock.size());
    at_ += count;
  }
  void Put(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void Put(std::int64_t number) { at_ = core::WriteNumber(at_, number); }
  // Quoted where it must be.
  void PutField(std::string_view text, std::string& scratch) {
    if (!NeedsQuotes(text)) return Put(text);
    scratch.clear();
    AppendField(scratch, text);
    Put(scratch);
  }
  // A shown figure without its group marks.
  void PutPlain(std::string_view shown) { at_ = std::remove_copy(shown.begin(), shown.end(), at_, ','); }
  // Straight to the stream's buffer: a sentry for each line costs as much
  // as a figure. A short write marks the stream failed, as write() does.
  void Write(std::ostream& out) const {
    const std::streamsize size = at_ - line_.data();
    if (out.rdbuf()->sputn(line_.data(), size) != size) out.setstate(std::ios::badbit);
  }

  static constexpr std::size_t kLongestNumber = 20;
  static constexpr std::size_t FieldRoom(std::string_view text) { return 2 * text.size() + 3; }

 private:
  static constexpr std::string_view kBlock = ",,,,,,,,,,,,,,,,";

  std::string& line_;
  char* at_ = nullptr;
};

// A page's line: the case, its figures as plain numbers, no plan, no error.
void WritePageLine(std::ostream& out, const Case& c, const core::Results& results, const Columns& columns) {
  // In a buffer kept from line to line.
  static thread_local std::string line, scratch;
  const bool afterTax = c.taxation == core::Taxation::AfterTax;
  std::size_t room = 2 * LineRoom::kLongestNumber + kNoPlan.size() + (columns.risk ? risk_report::kBatchColumns : 0);
  for (const std::string_view input : c.Texts()) room += 1 + LineRoom::FieldRoom(input);
  for (const core::Row& row : results.rows)
    room += 3 + row.amountText.size() + row.yieldText.size() + (afterTax ? row.afterTax->amountText.size() : 0);
  LineRoom put(line, room);
  put.Put(std::int64_t{c.line});
  put.Put(',');
  put.Put(core::KeyOf(c.command));
  for (const std::string_view input : c.Texts()) {
    put.Put(',');
    put.PutField(input, scratch);
  }
  // Each amount as its text shows it, without group marks: 0 where it
  // rounds to nothing.
  const auto putAmount = [&put](std::string_view shown) {
    put.Put(',');
    if (shown.empty()) put.Put('0');
    put.PutPlain(shown);
  };
  for (const core::Row& row : results.rows) putAmount(row.amountText);
  for (const core::Row& row : results.rows) {
    if (!row.scheme->compounded()) continue;
    put.Put(',');
    put.PutPlain(row.yieldText);
  }
  if (afterTax)
    for (const core::Row& row : results.rows) putAmount(row.afterTax->amountText);
  if (columns.risk)
    for (std::size_t i = 0; i < risk_report::kBatchColumns; ++i) put.Put(',');
  put.Put(kNoPlan);
  put.Write(out);
}

// Every other line: a plan's written straight in the order of its columns,
// the rest as a row of cells by column. What all of a batch's
// lines share is worked out once: the convention comes from the options, so
// its cells are the same on every line of one command, kept as one cell of
// their columns until a line of another command comes. A cell is a view of
// what it shows (the line's own fields, the figures), or a number written
// straight into the line, so that a line allocates and copies nothing
// before it is written.
class CellWriter {
 public:
  CellWriter(const Columns& columns, const BatchOptions& options) : columns_(columns), cells_(columns.count()) {
    static_assert(Columns(true, true).count() <= 64, "a bit for each column");
    const auto terms = core::ReadConvention(options.convention);
    const auto* read = std::get_if<core::ConventionValues>(&terms);
    inflation_ = read && read->inflation != core::Currency{};
  }

  // Its inputs in their columns (a deposit or withdrawal found where it
  // would be given), and its figures.
  void WriteFound(std::ostream& out, const Case& c, const Worked& worked, const Ranges* ranges);
  // A refused line: each value as read under its own column where the
  // command is known (under the page's columns where it is not), and why.
  void WriteError(std::ostream& out, long number, const std::vector<std::string>& fields, std::string_view message);

 private:
  struct Cell {
    enum class Kind : std::uint8_t {
      Text,    // written as it is
      Field,   // written as a CSV field: quoted where it must be
      Number,  // `number` in digits
    };
    std::string_view text;
    std::int64_t number = 0;
    Kind kind = Kind::Text;
    std::uint8_t columns = 1;  // a text of several cells, their commas in it, fills as many
  };

  void Start(long number) {
    filled_ = 0;
    room_ = cells_.size();  // a comma after each, a line feed after the last
    Put(Columns::kLine, number);
  }
  // Each cell marks its column and counts its room as it is put, so that the
  // line is written in one pass over the cells put, about half of them.
  void Set(std::size_t column, const Cell& cell) {
    cells_[column] = cell;
    filled_ |= std::uint64_t{1} << column;
    room_ += cell.kind == Cell::Kind::Number ? LineRoom::kLongestNumber
             : cell.kind == Cell::Kind::Field ? LineRoom::FieldRoom(cell.text)
                                               : cell.text.size();
  }
  void Put(std::size_t column, std::string_view text) { Set(column, {text, 0, Cell::Kind::Field}); }
  void Put(std::size_t column, std::int64_t number) { Set(column, {{}, number, Cell::Kind::Number}); }
  // A plan's figures in their columns: in today's yen too under an
  // inflation, and where NISA stopped its deposits.
  void PutPlan(const core::SavingsFigures& plan);
  void Write(std::ostream& out);
  // The command's input columns and convention, formed when its first line comes.
  void TakeCommand(const Case& c);
  // A plan's line straight from its texts and figures, in the order of its
  // columns, where every input stands before the figures: without cells,
  // which cost a savings line as much again as writing it.
  void WritePlanLine(std::ostream& out, const Case& c, const core::SavingsFigures& plan);

  Columns columns_;
  std::optional<Command> commandOf_;  // the command whose columns and convention these are
  std::array<std::size_t, kMostInputs> inputColumns_{};
  std::array<std::uint8_t, kMostInputs> inputsInOrder_{};  // its inputs by column
  bool inputsBeforeFigures_ = false;
  std::string convention_;  // its cells, each a CSV field already, with the commas between them
  std::size_t conventionColumns_ = 0;
  bool inflation_ = false;
  std::vector<Cell> cells_;
  std::uint64_t filled_ = 0;  // a bit a column put on this line
  std::size_t room_ = 0;      // what the cells put so far take on the line
  std::vector<std::string> ranges_;
  std::string found_;  // a term's or a rate's text, formed for this line
  std::string line_;
  std::string quoted_;  // a cell that must be quoted, as it is written
};

void CellWriter::Write(std::ostream& out) {
  LineRoom put(line_, room_);
  std::size_t reached = 0;  // the commas written: the column the line has reached
  for (std::uint64_t left = filled_; left != 0; left &= left - 1) {
    const auto column = static_cast<std::size_t>(std::countr_zero(left));
    put.Commas(column - reached);
    const Cell& cell = cells_[column];
    switch (cell.kind) {
      case Cell::Kind::Text: put.Put(cell.text); break;
      case Cell::Kind::Field: put.PutField(cell.text, quoted_); break;
      case Cell::Kind::Number: put.Put(cell.number); break;
    }
    reached = column + cell.columns - 1;
  }
  put.Commas(cells_.size() - 1 - reached);
  put.Put('\n');
  put.Write(out);
}

void CellWriter::PutPlan(const core::SavingsFigures& plan) {
  std::size_t at = columns_.figures();
  for (const core::Currency figure : {plan.deposited, plan.balance, plan.interest, plan.tax, plan.afterTax})
    Put(at++, figure.WholeUnits());
  if (inflation_) {
    Put(columns_.real(), plan.realBalance.WholeUnits());
    Put(columns_.real() + 1, plan.realAfterTax.WholeUnits());
  }
  if (plan.nisaStopMonth) Put(columns_.nisaStop(), std::int64_t{*plan.nisaStopMonth});
}

void CellWriter::TakeCommand(const Case& c) {
  // The columns of its inputs, and the convention's terms in the order of
  // their columns, as for the line before when the command is the same.
  if (commandOf_ == c.command) return;
  const std::span<const core::Input> inputs = InputsOf(c.command);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    inputColumns_[i] = columns_.of(inputs[i]);
    inputsInOrder_[i] = static_cast<std::uint8_t>(i);
  }
  const auto inOrder = std::span(inputsInOrder_).first(inputs.size());
  std::ranges::sort(inOrder, {}, [this](std::uint8_t i) { return inputColumns_[i]; });
  inputsBeforeFigures_ =
      std::ranges::all_of(inOrder, [this](std::uint8_t i) { return inputColumns_[i] < columns_.figures(); });
  convention_.clear();
  conventionColumns_ = 0;
  for (const report_parts::ConventionField& field : report_parts::ConventionFields(c, report_parts::WithSchedule::No)) {
    if (conventionColumns_++ > 0) convention_ += ',';
    AppendField(convention_, field.value);
  }
  commandOf_ = c.command;
}

void CellWriter::WritePlanLine(std::ostream& out, const Case& c, const core::SavingsFigures& plan) {
  const std::span<const core::Input> inputs = InputsOf(c.command);
  std::size_t room = cells_.size() + 9 * LineRoom::kLongestNumber + core::KeyOf(c.command).size() + convention_.size();
  for (std::size_t i = 0; i < inputs.size(); ++i) room += LineRoom::FieldRoom(c.texts[i]);
  LineRoom put(line_, room);
  std::size_t reached = 0;  // the commas written: the column the line has reached
  const auto to = [&](std::size_t column) {
    put.Commas(column - reached);
    reached = column;
  };
  put.Put(std::int64_t{c.line});
  to(Columns::kCalculation);
  put.Put(core::KeyOf(c.command));
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::uint8_t input = inputsInOrder_[i];
    to(inputColumns_[input]);
    put.PutField(c.texts[input], quoted_);
  }
  to(columns_.figures());
  put.Put(plan.deposited.WholeUnits());
  for (const core::Currency figure : {plan.balance, plan.interest, plan.tax, plan.afterTax}) {
    put.Put(',');
    put.Put(figure.WholeUnits());
  }
  reached += 4;
  if (inflation_) {
    to(columns_.real());
    put.Put(plan.realBalance.WholeUnits());
    to(columns_.real() + 1);
    put.Put(plan.realAfterTax.WholeUnits());
  }
  if (plan.nisaStopMonth) {
    to(columns_.nisaStop());
    put.Put(std::int64_t{*plan.nisaStopMonth});
  }
  if (conventionColumns_ > 0) {
    to(columns_.convention());
    put.Put(convention_);
    reached += conventionColumns_ - 1;
  }
  to(cells_.size() - 1);
  put.Put('\n');
  put.Write(out);
}

void CellWriter::WriteFound(std::ostream& out, const Case& c, const Worked& worked, const Ranges* ranges) {
  TakeCommand(c);
  if (const auto* plan = std::get_if<core::SavingsFigures>(&worked); plan && !ranges && inputsBeforeFigures_)
    return WritePlanLine(out, c, *plan);
  Start(c.line);
  Set(Columns::kCalculation, {core::KeyOf(c.command)});
  const std::span<const core::Input> inputs = InputsOf(c.command);
  for (std::size_t i = 0; i < inputs.size(); ++i) Put(inputColumns_[i], c.texts[i]);
  if (conventionColumns_ > 0)
    Set(columns_.convention(),
        {convention_, 0, Cell::Kind::Text, static_cast<std::uint8_t>(conventionColumns_)});
  std::visit(
      [&](const auto& figures) {
        using T = std::decay_t<decltype(figures)>;
        if constexpr (std::is_same_v<T, core::SavingsFigures>) PutPlan(figures);
        if constexpr (std::is_same_v<T, core::DepositFigures>) {
          Put(columns_.of(core::Input::Monthly), figures.monthly.WholeUnits());
          PutPlan(figures.plan);
        }
        if constexpr (std::is_same_v<T, core::TermFigures>) {
          Put(columns_.months(), std::int64_t{figures.months});
          found_ = core::TermText(figures.months);
          Put(columns_.termText(), found_);
          PutPlan(figures.plan);
        }
        if constexpr (std::is_same_v<T, core::RateFigures>) {
          core::RateInto(found_, figures.rate);
          Put(columns_.foundRate(), found_);
          PutPlan(figures.plan);
        }
        if constexpr (std::is_same_v<T, core::WithdrawalFigures>) {
          Put(columns_.of(core::Input::Withdrawal), figures.monthly.WholeUnits());
          if (figures.months) Put(columns_.months(), std::int64_t{*figures.months});
          found_ = core::WithdrawalTermText(figures.months);
          Put(columns_.termText(), found_);
          Put(columns_.withdrawn(), figures.withdrawn.WholeUnits());
          Put(columns_.remainder(), figures.remainder.WholeUnits());
        }
      },
      worked);
  if (ranges) {
    ranges_ = risk_report::BatchCells(c, *ranges);
    std::size_t at = columns_.ranges();
    for (const std::string& cell : ranges_) Put(at++, cell);
  }
  Write(out);
}

void CellWriter::WriteError(std::ostream& out, long number, const std::vector<std::string>& fields,
                            std::string_view message) {
  Start(number);
  const auto command = fields.empty() ? std::nullopt : core::CalculationKeyed(fields[0]);
  const std::span<const core::Input> inputs = command ? InputsOf(*command) : std::span<const core::Input>();
  constexpr std::array kUnknownShape{Columns::kCalculation, Columns::kAmount, Columns::kYears, Columns::kRate};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (command) {
      if (i == 0) Put(Columns::kCalculation, fields[0]);
      else if (i <= inputs.size()) Put(columns_.of(inputs[i - 1]), fields[i]);
    } else if (i < kUnknownShape.size()) {
      Put(kUnknownShape[i], fields[i]);
    }
  }
  Put(columns_.error(), message);
  Write(out);
}

// Everything one worker of a batch keeps from line to line: the case
// made from the options once, each line putting only its own command,
// values and number into it.
struct LineWorker {
  LineWorker(const Columns& columns, const BatchOptions& options)
      : cells(columns, options),
        optionsFault(OptionsFault(options.convention)),
        terms(core::ReadConvention(options.convention)),
        line(*Case::Of(Command::Total, std::array<std::string_view, 3>{}, options.taxation, options.convention)) {
    line.terms = &terms;
  }
  // Its case points into it: never copied nor moved.
  LineWorker(const LineWorker&) = delete;
  LineWorker& operator=(const LineWorker&) = delete;
  CellWriter cells;
  std::optional<InputFault> optionsFault;
  core::ConventionRead terms;  // the options read once, as every line would read them
  Case line;
  CsvFields fields;
  std::string repaired;  // a line made valid UTF-8
};

// The line worked out, or why not.
std::variant<std::monostate, Refusal> Answer(std::string_view line, long number, LineWorker& worker,
                                             std::ostream& out, Format format, const Columns& columns,
                                             const BatchOptions& options, Language language) {
  const CsvFields& fields = worker.fields;
  if (const auto fault = SplitCsv(line, worker.fields)) {
    const bool ja = language == Language::Japanese;
    if (*fault == CsvFault::OpenQuote) return Refusal{{}, ja ? "「\"」が閉じていません" : "a quote is left open"};
    return Refusal{{}, ja ? "「\"」が値の途中にあります。値全体を「\"」で囲みます"
                          : "a quote stands inside a value: quote the whole value"};
  }
  const std::span<const std::string_view> views = fields.views;
  const auto command = views.empty() ? std::nullopt : core::CalculationKeyed(views[0]);
  if (!command || views.size() - 1 != InputsOf(*command).size()) return RefusalOf(fields, ExpectedShape(language));
  Case& c = worker.line;
  c.command = *command;
  std::fill(std::copy(views.begin() + 1, views.end(), c.texts.begin()), c.texts.end(), std::string_view());
  c.line = number;
  c.risk = c.command == Command::Savings || c.command == Command::Withdraw ? options.risk : std::nullopt;
  if (const auto misuse = CaseMisuse(c, true)) return RefusalOf(fields, UsageText(*misuse, language));
  // The options are the same on every line: checked once, and said after
  // the line's own values as for a single case.
  auto fault = InputsFault(c);
  if (!fault && TakesConvention(c.command)) fault = worker.optionsFault;
  if (fault) return RefusalOf(fields, FaultText(c.command, *fault, language, c.Yearly()));

  const auto refused = [&](const core::Rejected& rejected) {
    return RefusalOf(fields, RefusalText(c.command, rejected, language, c.Yearly()));
  };
  // A page's line straight from its outcome, without a move into Worked: a
  // batch writes millions of these.
  if (const auto page = PageOf(c.command); page && format == Format::Csv) {
    // A page takes its amount, years and rate in that order.
    const std::span<const std::string_view> texts = c.Texts();
    const core::Outcome outcome = core::Calculate(*page, texts[0], texts[1], texts[2], c.taxation);
    if (const auto* rejected = std::get_if<core::Rejected>(&outcome)) return refused(*rejected);
    WritePageLine(out, c, std::get<core::Results>(outcome), columns);
    return {};
  }
  const auto inputs = Read(c);
  if (const auto* rejected = std::get_if<core::Rejected>(&inputs)) return refused(*rejected);
  const auto worked = Work(c, std::get<Inputs>(inputs));
  if (const auto* rejected = std::get_if<core::Rejected>(&worked)) return refused(*rejected);
  std::optional<Ranges> ranges;
  if (c.risk) {
    auto risk = WorkRisk(c, std::get<Inputs>(inputs));
    if (const auto* rejected = std::get_if<core::Rejected>(&risk)) return refused(*rejected);
    ranges = std::move(std::get<Ranges>(risk));
  }
  const Ranges* shown = ranges ? &*ranges : nullptr;
  if (format == Format::Json) {
    Write(out, c, std::get<Worked>(worked), format, shown);
  } else {
    worker.cells.WriteFound(out, c, std::get<Worked>(worked), shown);
  }
  return {};
}

}  // namespace

namespace {

std::string_view TooLongText(Language language) {
  return language == Language::Japanese ? "4,096バイトを超える行です" : "longer than 4,096 bytes";
}

// One line answered into `out`, its refusal said on `err`; 1 when refused.
int AnswerLine(std::string_view line, bool tooLong, long number, std::ostream& out, std::ostream& err, Format format,
               const Columns& columns, LineWorker& worker, const BatchOptions& options, Language language) {
  if (!tooLong && Trimmed(line).empty()) return 0;
  // Whatever is echoed of the line is UTF-8.
  if (!IsValidUtf8(line)) {
    worker.repaired = ValidUtf8(line);
    line = worker.repaired;
  }
  const auto answer = tooLong ? std::variant<std::monostate, Refusal>(Refusal{{}, std::string(TooLongText(language))})
                              : Answer(line, number, worker, out, format, columns, options, language);
  const auto* refusal = std::get_if<Refusal>(&answer);
  if (!refusal) return 0;
  if (format == Format::Json)
    out << "{\"line\":" << number << ",\"error\":" << Quoted(refusal->message) << "}\n";
  else
    worker.cells.WriteError(out, number, refusal->fields, refusal->message);
  err << "zarumina-calc: line " << number << ": " << Printable(refusal->message) << '\n';
  return 1;
}

// Output kept in a string, for a block of lines worked on another thread.
class TextBuffer : public std::streambuf {
 public:
  std::string text;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
};

// Lines read one after another and worked out on one thread, in a block:
// the lines' text held end to end, and what working them out wrote.
struct Block {
  Block(const Columns& columns, const BatchOptions& options) : worker(columns, options) {}

  struct Line {
    std::size_t end;  // in `text`
    bool tooLong;
  };
  long first = 0;  // the number of its first line
  std::string text;
  std::vector<Line> lines;
  TextBuffer out, err;
  int status = 0;
  LineWorker worker;
};

// Lines a block holds: enough that starting its thread costs little beside
// working them out, few enough that a batch of some thousands is shared.
constexpr std::size_t kBlockLines = 4096;

// Up to kBlockLines lines into the block; false when the input ended or
// failed before any more were read.
bool ReadBlock(LineReader& input, long& number, LineReader::Read& last, Block& block) {
  block.first = number;
  block.text.clear();
  block.lines.clear();
  while (block.lines.size() < kBlockLines) {
    last = input.Append(block.text);
    if (last == LineReader::Read::End || last == LineReader::Read::Failed) break;
    block.lines.push_back({block.text.size(), last == LineReader::Read::TooLong});
    ++number;
  }
  return !block.lines.empty();
}

void WorkBlock(Block& block, Format format, const Columns& columns, const BatchOptions& options, Language language) {
  block.out.text.clear();
  block.err.text.clear();
  block.status = 0;
  std::ostream out(&block.out), err(&block.err);
  std::size_t start = 0;
  long number = block.first;
  for (const Block::Line& line : block.lines) {
    const std::string_view text(block.text.data() + start, line.end - start);
    block.status |= AnswerLine(text, line.tooLong, number++, out, err, format, columns, block.worker, options,
                               language);
    start = line.end;
  }
}

int CannotRead(std::ostream& err, const LineReader& input) {
  // What was worked out stands; the caller writes it out.
  err << "zarumina-calc: cannot read the input: " << std::strerror(input.error()) << '\n';
  return kCannotReadOrWrite;
}

// On one thread: each line answered as it is read.
int RunOnOneThread(LineReader& input, std::ostream& out, std::ostream& err, Format format, const Columns& columns,
                   const BatchOptions& options, Language language) {
  LineWorker worker(columns, options);
  int status = 0;
  std::string line;
  for (long number = 1;; ++number) {
    const LineReader::Read read = input.Next(line);
    if (read == LineReader::Read::End) break;
    if (read == LineReader::Read::Failed) return CannotRead(err, input);
    status |= AnswerLine(line, read == LineReader::Read::TooLong, number, out, err, format, columns, worker, options,
                         language);
  }
  return status;
}

// On several: the calling thread reads blocks in turn into a ring of them,
// the workers take each as it comes, and the calling thread writes each, in
// order, once it is worked out. No thread waits for another but for a block
// not yet read or not yet worked out. Each line's answer depends on the line
// alone, so what is written is the same as on one thread.
int RunOnThreads(LineReader& input, std::ostream& out, std::ostream& err, Format format, const Columns& columns,
                 const BatchOptions& options, Language language, int threads) {
  struct Slot {
    Slot(const Columns& columns, const BatchOptions& options) : block(columns, options) {}
    Block block;
    std::atomic<bool> worked{false};
  };
  // Three blocks a thread: one worked out, one read ahead, one being written.
  const auto slots = static_cast<std::int64_t>(3 * threads);
  std::vector<std::unique_ptr<Slot>> ring;
  for (std::int64_t i = 0; i < slots; ++i) ring.push_back(std::make_unique<Slot>(columns, options));
  const auto slotOf = [&](std::int64_t block) -> Slot& { return *ring[static_cast<std::size_t>(block % slots)]; };

  // How many blocks have been read, with kEnded once there are no more:
  // one value, so that a worker waiting for a block wakes to either.
  constexpr std::int64_t kEnded = std::int64_t{1} << 62;
  std::atomic<std::int64_t> published{0};
  std::atomic<std::int64_t> nextToWork{0};
  const auto work = [&] {
    for (;;) {
      const std::int64_t block = nextToWork.fetch_add(1, std::memory_order_relaxed);
      std::int64_t seen = published.load(std::memory_order_acquire);
      while (block >= (seen & ~kEnded)) {
        if ((seen & kEnded) != 0) return;
        published.wait(seen, std::memory_order_acquire);
        seen = published.load(std::memory_order_acquire);
      }
      Slot& slot = slotOf(block);
      WorkBlock(slot.block, format, columns, options, language);
      slot.worked.store(true, std::memory_order_release);
      slot.worked.notify_one();
    }
  };
  // A thread for each block read, up to their number: a short batch starts few.
  std::vector<std::jthread> workers;
  workers.reserve(static_cast<std::size_t>(threads));

  long number = 1;
  LineReader::Read last = LineReader::Read::Line;
  std::int64_t read = 0, written = 0;
  bool ended = false;
  int status = 0;
  for (;;) {
    // Read ahead as far as the ring has room.
    while (!ended && read - written < slots) {
      Slot& slot = slotOf(read);
      slot.worked.store(false, std::memory_order_relaxed);
      if (!ReadBlock(input, number, last, slot.block)) {
        ended = true;
        break;
      }
      ++read;
      ended = last == LineReader::Read::End || last == LineReader::Read::Failed;
      published.store(read | (ended ? kEnded : 0), std::memory_order_release);
      published.notify_all();
      if (workers.size() < static_cast<std::size_t>(threads)) workers.emplace_back(work);
    }
    if (ended && (published.load(std::memory_order_relaxed) & kEnded) == 0) {
      published.store(read | kEnded, std::memory_order_release);
      published.notify_all();
    }
    if (written == read) break;
    // Then the oldest block, once it is worked out.
    Slot& slot = slotOf(written);
    while (!slot.worked.load(std::memory_order_acquire)) slot.worked.wait(false, std::memory_order_acquire);
    const Block& block = slot.block;
    out.write(block.out.text.data(), static_cast<std::streamsize>(block.out.text.size()));
    err << block.err.text;
    status |= block.status;
    ++written;
  }
  workers.clear();
  if (last == LineReader::Read::Failed) return CannotRead(err, input);
  return status;
}

}  // namespace

int RunBatch(LineReader& input, std::ostream& out, std::ostream& err, Format format, const BatchOptions& options,
             Language language) {
  const Columns columns{options.taxation == core::Taxation::AfterTax, options.risk.has_value()};
  WriteHeader(out, format, columns);
  // The ranges draw their paths on threads of their own.
  const int threads = options.risk ? 1 : options.threads;
  if (threads <= 1) return RunOnOneThread(input, out, err, format, columns, options, language);
  return RunOnThreads(input, out, err, format, columns, options, language, threads);
}

}  // namespace cli
