// SPDX-License-Identifier: GPL-3.0-or-later
// The plans' and withdrawals' outputs, each table under the convention it
// follows.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "cli/report.h"
#include "cli/report_parts.h"
#include "cli/text.h"
#include "core/format.h"
#include "core/quantities.h"

namespace cli {
namespace {

using report_parts::AfterTax;
using report_parts::ConventionFields;
using report_parts::JsonConvention;
using report_parts::JsonInputs;
using report_parts::TermsOf;

using core::kPlanFigures;
using core::PlanFigure;
using core::PlanFigureOf;

// A plan's figures as plain numbers and as a terminal shows them: those in
// today's yen only at an inflation.
std::span<const PlanFigure> PlanFiguresOf(const Case& c) {
  // An inflation equal to a value-initialised Currency counts as none. That one comparison decides
  // the plan's columns in all three formats.
  const bool real = TermsOf(c).inflation != core::Currency{};
  // Cutting from the end works because the figures in today's yen sit last in kPlanFigures,
  // kFiguresInTodaysYen of them. An entry added to the table has to keep that order, or the wrong
  // figure is dropped when there is no inflation. Headings, cells and JSON keys loop over this
  // same span, which keeps them in step.
  return std::span(kPlanFigures).first(kPlanFigures.size() - (real ? 0 : core::kFiguresInTodaysYen));
}

// A figure's name as a terminal shows it: 実質残高（今日の円）.
std::string NameOf(const PlanFigure& figure) {
  return std::string(figure.caption) + (figure.todaysYen ? "（今日の円）" : "");
}

// What the figures follow, in one line above a table.
std::string ConventionLine(const Case& c) {
  // The command, not the figures being written, decides whether the terms are worded for saving or
  // for withdrawing.
  return core::ConventionText(TermsOf(c), Withdraws(c.command) ? core::Flow::Withdrawing
                                                                         : core::Flow::Saving);
}

// Where NISA stopped the deposits: the month, or for yearly deposits the
// plan year, of the last one made.
std::string StopText(const Case& c, const core::SavingsFigures& plan) {
  // Reads nisaStopMonth without a check, so callers test it first. Adding 11 rounds the month up
  // to its plan year: month 12 gives 23 / 12 = 1, month 13 gives 24 / 12 = 2.
  if (c.Yearly()) return std::to_string((*plan.nisaStopMonth + 11) / 12) + "年目";
  return std::to_string(*plan.nisaStopMonth) + "ヶ月目";
}

// Each key brings its own leading comma, so the result can only follow a key already written in
// the same object. It serves both the plan's totals and each element of by_year.
std::string JsonPlanFigures(const Case& c, const core::SavingsFigures& plan) {
  std::string json;
  // figure.figure is a pointer to a member of SavingsFigures, so one loop reads whichever amounts
  // the table lists. A figure added to kPlanFigures reaches the JSON, CSV and terminal rows
  // without a change here.
  for (const PlanFigure& figure : PlanFiguresOf(c))
    json += ",\"" + std::string(figure.key) + "\":" + Yen(plan.*figure.figure);
  return json;
}

// The plan's figures and what it ends with, after the case's own keys.
std::string JsonPlan(const Case& c, const core::SavingsFigures& plan) {
  // Starts with a comma and leaves the object open, so that callers can add keys before they close
  // it. nisa_stop_month is always present and null when the deposits never stopped, unlike the
  // CSV, where the column depends on the terms.
  return JsonPlanFigures(c, plan) + ",\"balance_text\":" + Quoted(core::PlanAmountText(plan.balance)) +
         ",\"after_tax_balance_text\":" + Quoted(core::PlanAmountText(plan.afterTax)) + JsonConvention(c) + ",\"nisa_stop_month\":" +
         (plan.nisaStopMonth ? std::to_string(*plan.nisaStopMonth) : "null");
}

// A plan's rows for a terminal: its figures, and where NISA stopped it.
std::vector<std::vector<std::string>> PlanRows(const Case& c, const core::SavingsFigures& plan) {
  std::vector<std::vector<std::string>> rows;
  for (const PlanFigure& figure : PlanFiguresOf(c))
    rows.push_back({NameOf(figure), core::PlanAmountText(plan.*figure.figure), "円"});
  // The row appears only when there is a stop month, which also meets what StopText needs.
  if (plan.nisaStopMonth) rows.push_back({"積立の停止", StopText(c, plan), ""});
  return rows;
}

// A plan's CSV columns beyond the five, as the case asks for them.
// Fields appended one by one: a string put before another would be an
// insert at its front, whose length GCC cannot bound.
std::string CsvPlanHeader(const Case& c) {
  std::string header;
  for (const PlanFigure& figure : PlanFiguresOf(c)) {
    // The comma goes between names only, so the result starts without one and can open a line. The
    // convention and NISA parts start with a comma instead and can only follow something.
    if (!header.empty()) header += ',';
    header += figure.key;
  }
  // The test is on the terms, not on whether this plan stopped, because the header is written once
  // for rows that may differ. CsvPlan makes the same test, and the two must change together.
  if (TermsOf(c).nisa()) header += ",nisa_stop_month";
  return header;
}
std::string CsvPlan(const Case& c, const core::SavingsFigures& plan) {
  std::string line;
  for (const PlanFigure& figure : PlanFiguresOf(c)) {
    if (!line.empty()) line += ',';
    line += Yen(plan.*figure.figure);
  }
  if (TermsOf(c).nisa()) {
    line += ',';
    // A plan that was never stopped leaves the cell empty, but its comma is already written, so
    // the columns after it stay in place.
    if (plan.nisaStopMonth) line += std::to_string(*plan.nisaStopMonth);
  }
  return line;
}

// The convention's columns after a case's own, in one CSV line of each.
std::string CsvConventionHeader(const Case& c) {
  std::string header;
  // Header and values both walk ConventionFields(c) in its order, which is what lines them up.
  // Every field has a leading comma, so an empty list adds nothing to the line.
  for (const auto& field : ConventionFields(c)) {
    header += ',';
    header += field.key;
  }
  return header;
}
std::string CsvConvention(const Case& c) {
  std::string line;
  for (const auto& field : ConventionFields(c)) {
    line += ',';
    // Keys are appended as they are, but values go through AppendField, the CSV field writer,
    // because they are data rather than fixed names.
    AppendField(line, field.value);
  }
  return line;
}

// A fixed withdrawal's name: a month's, or a year's when yearly.
std::string_view WithdrawalName(const Case& c) {
  return core::QuantityOf(core::Calculation::Withdraw, core::Input::Withdrawal).CaptionFor(c.Yearly());
}

// A term with its months beside it, 32年9ヶ月（393ヶ月）; a term under a
// year is its months already.
std::string TermWithMonths(std::string_view termText, std::int32_t months) {
  // At 11 months the term text stands alone; from 12 the count is added in brackets. In the
  // example above, 32 * 12 + 9 = 393.
  if (months < 12) return std::string(termText);
  return std::string(termText) + "（" + std::to_string(months) + "ヶ月）";
}

std::string TargetRule(const Case& c, std::string_view sought) {
  // The sought quantity closes the sentence, so the line reads as the convention, then whether the
  // target is met before or after tax, then what was solved for.
  return ConventionLine(c) + (AfterTax(c) ? "、税引後で目標額に届く" : "、税引前で目標額に届く") + std::string(sought);
}

// The ranges beside a plan's or a withdrawal's figures, where there are any.
void WriteRiskRows(std::ostream& out, const Case& c, const Ranges* ranges) {
  // A null ranges means that no ranges were asked for or made, and nothing is written. The helpers
  // below treat null the same way, so the writers can call them without a test of their own.
  if (!ranges) return;
  out << risk_report::ModelLine(c, *ranges) << '\n';
  WriteColumns(out, {}, risk_report::Rows(c, *ranges));
}
// An empty string for null ranges lets header and row be streamed unconditionally. Both sides test
// the same pointer, so the risk columns are either in both or in neither.
std::string RiskCsvHeader(const Ranges* ranges) { return ranges ? risk_report::CsvHeader(*ranges) : std::string(); }
std::string RiskCsv(const Case& c, const Ranges* ranges) { return ranges ? risk_report::Csv(c, *ranges) : std::string(); }
// Here year is the zero-based index of the by-year row, not the plan year printed in it: the first
// row passes 0.
std::string RiskCsv(const Case& c, const Ranges* ranges, std::size_t year) {
  return ranges ? risk_report::Csv(c, *ranges, year) : std::string();
}
std::string RiskJson(const Case& c, const Ranges* ranges) { return ranges ? risk_report::Json(c, *ranges) : std::string(); }
std::string RiskJson(const Case& c, const Ranges* ranges, std::size_t year) {
  return ranges ? risk_report::Json(c, *ranges, year) : std::string();
}
// Appends at the end, so it has to be called after the table's own headings are in place, just as
// AddRiskCells comes after the row's own cells.
void AddRiskHeadings(std::vector<std::string>& heading, const Ranges* ranges) {
  if (!ranges) return;
  for (std::string& name : risk_report::Headings(*ranges)) heading.push_back(std::move(name));
}
// Takes the same zero-based row index as the by-year RiskCsv, so a terminal row and a CSV row of
// one year show the same ranges.
void AddRiskCells(std::vector<std::string>& row, const Case& c, const Ranges* ranges, std::size_t year) {
  if (!ranges) return;
  for (std::string& cell : risk_report::Cells(c, *ranges, year)) row.push_back(std::move(cell));
}

}  // namespace

// The plan's outcome as a single result. Ranges may be null, and each format then leaves them out.
void WriteSavings(std::ostream& out, const Case& c, const core::SavingsFigures& plan, Format format,
                  const Ranges* ranges) {
  switch (format) {
    case Format::Table:
      out << ConventionLine(c) << '\n';
      WriteColumns(out, {}, PlanRows(c, plan));
      WriteRiskRows(out, c, ranges);
      break;
    case Format::Csv:
      // The values follow the header's order part by part: plan, convention, ranges. Moving one
      // part means moving it in both halves of this statement.
      out << CsvPlanHeader(c) << CsvConventionHeader(c) << RiskCsvHeader(ranges) << '\n' << CsvPlan(c, plan)
          << CsvConvention(c) << RiskCsv(c, ranges) << '\n';
      break;
    // JsonInputs opens the object and the brace here closes it; the parts between only add keys.
    case Format::Json: out << JsonInputs(c) << JsonPlan(c, plan) << RiskJson(c, ranges) << "}\n"; break;
  }
}

// The same plan, one row per plan year. The years must not be empty, since the last element is
// read at once: its months tell whether the term ends on a part year, and its figures stand for
// the whole plan.
void WriteSavingsByYear(std::ostream& out, const Case& c, const std::vector<core::SavingsFigures>& years,
                        Format format, const Ranges* ranges) {
  // A term with a part year ends on it: its row is the plan year it falls
  // in, and the months say where.
  const bool partYear = years.back().months % 12 != 0;
  // Rounds the months so far up to a plan year: 24 months give 35 / 12 = 2, while 30 months give
  // 41 / 12 = 3, the year that the part year falls in.
  const auto yearOf = [](const core::SavingsFigures& plan) { return (plan.months + 11) / 12; };
  // Deposits that change show each year's.
  const bool changing = ScheduleOptionGiven(c.convention.schedule).has_value();
  switch (format) {
    case Format::Table: {
      std::vector<std::string> heading{"年"};
      if (changing) heading.push_back("積立額(円)");
      // The unit goes into the heading because these rows have no unit column, unlike the name,
      // figure and unit rows of the single result.
      for (const PlanFigure& figure : PlanFiguresOf(c)) heading.push_back(NameOf(figure) + "(円)");
      AddRiskHeadings(heading, ranges);
      std::vector<std::vector<std::string>> rows;
      for (const core::SavingsFigures& plan : years) {
        // A row that ends on a full year shows its number. The part year shows its term in words
        // instead, so it cannot be taken for a complete year.
        rows.push_back({plan.months % 12 == 0 ? std::to_string(plan.years) : core::TermText(plan.months)});
        // This cell must come straight after the year, where the heading was put under the same
        // condition.
        if (changing) rows.back().push_back(core::PlanAmountText(plan.deposit));
        for (const PlanFigure& figure : PlanFiguresOf(c)) rows.back().push_back(core::PlanAmountText(plan.*figure.figure));
        // The row has already been pushed, so size() - 1 is its own index, the same number that
        // the CSV and JSON loops pass as i.
        AddRiskCells(rows.back(), c, ranges, rows.size() - 1);
      }
      out << ConventionLine(c) << '\n';
      if (ranges) out << risk_report::ModelLine(c, *ranges) << '\n';
      WriteColumns(out, heading, rows);
      // The last year's figures answer for the whole plan, so one line under the table is enough.
      if (years.back().nisaStopMonth) out << "積立の停止：" << StopText(c, years.back()) << '\n';
      break;
    }
    case Format::Csv:
      // The optional months and deposit columns are settled once for the whole output, so a term
      // with a part year gives months on its full years too and every row has the same width.
      out << (partYear ? "year,months," : "year,") << (changing ? "deposit," : "") << CsvPlanHeader(c)
          << CsvConventionHeader(c) << RiskCsvHeader(ranges) << '\n';
      for (std::size_t i = 0; i < years.size(); ++i) {
        out << yearOf(years[i]) << ',';
        if (partYear) out << years[i].months << ',';
        if (changing) out << Yen(years[i].deposit) << ',';
        out << CsvPlan(c, years[i]) << CsvConvention(c) << RiskCsv(c, ranges, i) << '\n';
      }
      break;
    case Format::Json: {
      // The top-level keys come from the last year, which is the plan's end, and the ranges here
      // are those of the whole term. by_year then repeats the figures for each year.
      out << JsonInputs(c) << JsonPlan(c, years.back()) << RiskJson(c, ranges) << ",\"by_year\":[";
      for (std::size_t i = 0; i < years.size(); ++i) {
        out << (i > 0 ? "," : "") << "{\"year\":" << yearOf(years[i]);
        if (partYear) out << ",\"months\":" << years[i].months;
        if (changing) out << ",\"deposit\":" << Yen(years[i].deposit);
        // A year carries its figures and ranges only. The convention, the amounts in words and the
        // stop month stand once, in the outer object.
        out << JsonPlanFigures(c, years[i]) << RiskJson(c, ranges, i) << '}';
      }
      out << "]}\n";
      break;
    }
  }
}

namespace {

// What a search found: its row on a terminal, its CSV columns and its JSON
// keys, each before the plan it makes.
struct Found {
  // A view that does not own its text: the callers pass string literals, which outlive the call.
  std::string_view sought;                // for the rule line: 積立額, 期間, ...
  std::vector<std::string> row;           // name, figure, unit
  std::string csvHeader, csvValues;       // without the plan's
  std::string json;                       // ,"key":value... without the plan's
};

// The shared ending of the deposit, term and rate searches: each caller describes its answer in a
// Found, and the plan that the answer makes is written the same way for all three.
void WriteFound(std::ostream& out, const Case& c, const Found& found, const core::SavingsFigures& plan,
                Format format) {
  switch (format) {
    case Format::Table: {
      // The terminal shows the answer with three chosen figures, while CSV and JSON carry all that
      // PlanFiguresOf selects. PlanFigureOf finds each caption by its member pointer, so the
      // wording stays that of the figure table.
      std::vector<std::vector<std::string>> rows{found.row,
                                                 {NameOf(PlanFigureOf(&core::SavingsFigures::deposited)),
                                                  core::PlanAmountText(plan.deposited), "円"},
                                                 {NameOf(PlanFigureOf(&core::SavingsFigures::balance)),
                                                  core::PlanAmountText(plan.balance), "円"},
                                                 {NameOf(PlanFigureOf(&core::SavingsFigures::afterTax)),
                                                  core::PlanAmountText(plan.afterTax), "円"}};
      if (plan.nisaStopMonth) rows.push_back({"積立の停止", StopText(c, plan), ""});
      out << TargetRule(c, found.sought) << '\n';
      WriteColumns(out, {}, rows);
      break;
    }
    case Format::Csv:
      // Neither the found columns nor the plan's bring a comma at the join, so it is written here,
      // once in the header and once in the values. A caller's csvHeader and csvValues need the
      // same number of fields.
      out << found.csvHeader << ',' << CsvPlanHeader(c) << CsvConventionHeader(c) << '\n' << found.csvValues << ','
          << CsvPlan(c, plan) << CsvConvention(c) << '\n';
      break;
    case Format::Json:
      // found.json starts with a comma of its own and so can follow after_tax directly.
      out << JsonInputs(c) << ",\"after_tax\":" << (AfterTax(c) ? "true" : "false") << found.json
          << JsonPlan(c, plan) << "}\n";
      break;
  }
}

// What the deposit search solves: with deposits that change, the first
// plan year's, which the rest follow.
std::string DepositName(const Case& c) {
  const std::string name(core::QuantityOf(core::Calculation::Savings, core::Input::Monthly).CaptionFor(c.Yearly()));
  // With a schedule given, the searched amount holds for the first plan year only, and the prefix
  // says so: 1年目の before the usual caption.
  return ScheduleOptionGiven(c.convention.schedule) ? "1年目の" + name : name;
}

}  // namespace

void WriteDeposit(std::ostream& out, const Case& c, const core::DepositFigures& deposit, Format format) {
  // The formatted amount is for readers, in the terminal row and monthly_text. The CSV column and
  // the JSON number take Yen's form instead.
  const std::string monthly = core::PlanAmountText(deposit.monthly);
  WriteFound(out, c,
             {"積立額", {DepositName(c), monthly, "円"}, "monthly", Yen(deposit.monthly),
              ",\"monthly\":" + Yen(deposit.monthly) + ",\"monthly_text\":" + Quoted(monthly)},
             deposit.plan, format);
}

void WriteTerm(std::ostream& out, const Case& c, const core::TermFigures& term, Format format) {
  const std::string months = std::to_string(term.months);
  const std::string text = core::TermText(term.months);
  // The term goes out twice, as a month count for programs and as words for readers. The words are
  // joined into the CSV line as they are, which relies on TermText giving no comma.
  WriteFound(out, c,
             {"期間", {"期間", TermWithMonths(text, term.months), ""}, "months,term_text", months + "," + text,
              ",\"months\":" + months + ",\"term_text\":" + Quoted(text)},
             term.plan, format);
}

void WriteRate(std::ostream& out, const Case& c, const core::RateFigures& rate, Format format) {
  // The same text serves as the terminal figure, the CSV value and an unquoted JSON number, so
  // RateText has to return a bare number without a sign for percent or a separator.
  const std::string text = core::RateText(rate.rate);
  WriteFound(out, c,
             {"年利率（0.01％刻み）", {"年利率", text, "％"}, "rate", text,
              ",\"rate\":" + text + ",\"rate_text\":" + Quoted(text)},
             rate.plan, format);
}

namespace {

// Months are missing when the withdrawal has no end to count to; JSON then says null, where the
// CSV leaves the cell empty.
std::string MonthsJson(const core::WithdrawalFigures& figures) {
  return figures.months ? std::to_string(*figures.months) : "null";
}

std::string WithdrawalTerm(const core::WithdrawalFigures& figures) {
  // WithdrawalTermText takes the optional itself and has its own wording for a missing count. The
  // bracketed months are added only when there is a count to show.
  const std::string text = core::WithdrawalTermText(figures.months);
  return figures.months ? TermWithMonths(text, *figures.months) : text;
}

// Holds the inputs, the convention and the withdrawal's totals, and leaves the object open. The
// plain and by-year writers add ranges and years to it, and JsonDrawdown adds the tax keys.
std::string JsonWithdrawal(const Case& c, const core::WithdrawalFigures& figures) {
  return JsonInputs(c) + JsonConvention(c) + ",\"months\":" + MonthsJson(figures) +
         ",\"term_text\":" + Quoted(core::WithdrawalTermText(figures.months)) + ",\"monthly\":" + Yen(figures.monthly) +
         ",\"monthly_text\":" + Quoted(core::PlanAmountText(figures.monthly)) +
         ",\"withdrawn\":" + Yen(figures.withdrawn) + ",\"remainder\":" + Yen(figures.remainder);
}

}  // namespace

void WriteWithdrawal(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures, Format format,
                     const Ranges* ranges) {
  switch (format) {
    case Format::Table:
      out << ConventionLine(c) << '\n';
      WriteColumns(out, {},
                   {{std::string(WithdrawalName(c)), core::PlanAmountText(figures.monthly), "円"},
                    {"期間", WithdrawalTerm(figures), ""},
                    {"取り崩し累計", core::PlanAmountText(figures.withdrawn), "円"},
                    {"残り", core::PlanAmountText(figures.remainder), "円"}});
      WriteRiskRows(out, c, ranges);
      break;
    case Format::Csv:
      // A withdrawal without a month count leaves months empty, and term_text beside it still says
      // how it ends. The streamed values must keep the order of the names in this literal.
      out << "monthly,months,term_text,withdrawn,remainder" << CsvConventionHeader(c) << RiskCsvHeader(ranges) << '\n'
          << Yen(figures.monthly) << ',' << (figures.months ? std::to_string(*figures.months) : "") << ','
          << core::WithdrawalTermText(figures.months) << ',' << Yen(figures.withdrawn) << ',' << Yen(figures.remainder)
          << CsvConvention(c)
          << RiskCsv(c, ranges) << '\n';
      break;
    case Format::Json: out << JsonWithdrawal(c, figures) << RiskJson(c, ranges) << "}\n"; break;
  }
}

// One row per year of a withdrawal. The years are only looped over, so an empty list gives a
// header without rows, or an empty by_year array.
void WriteWithdrawalByYear(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures,
                           const std::vector<core::WithdrawalYear>& years, Format format, const Ranges* ranges) {
  switch (format) {
    case Format::Table: {
      std::vector<std::string> heading{"年", "回数", "取り崩し累計(円)", "残高(円)"};
      AddRiskHeadings(heading, ranges);
      std::vector<std::vector<std::string>> rows;
      for (const core::WithdrawalYear& year : years) {
        rows.push_back({std::to_string(year.year), std::to_string(year.months), core::PlanAmountText(year.withdrawn),
                        core::PlanAmountText(year.balance)});
        AddRiskCells(rows.back(), c, ranges, rows.size() - 1);
      }
      // The yearly rows do not repeat the sum withdrawn or the whole term, so a line above the
      // table states both.
      out << ConventionLine(c) << '\n' << WithdrawalName(c) << ' ' << core::PlanAmountText(figures.monthly) << "円、期間 "
          << WithdrawalTerm(figures) << '\n';
      if (ranges) out << risk_report::ModelLine(c, *ranges) << '\n';
      WriteColumns(out, heading, rows);
      break;
    }
    case Format::Csv:
      out << "year,months,withdrawn,balance" << CsvConventionHeader(c) << RiskCsvHeader(ranges) << '\n';
      for (std::size_t i = 0; i < years.size(); ++i)
        out << years[i].year << ',' << years[i].months << ',' << Yen(years[i].withdrawn) << ','
            << Yen(years[i].balance) << CsvConvention(c) << RiskCsv(c, ranges, i) << '\n';
      break;
    case Format::Json:
      // The ranges before by_year are those of the whole withdrawal; the ones inside the loop
      // belong to year i.
      out << JsonWithdrawal(c, figures) << RiskJson(c, ranges) << ",\"by_year\":[";
      for (std::size_t i = 0; i < years.size(); ++i)
        out << (i > 0 ? "," : "") << "{\"year\":" << years[i].year << ",\"months\":" << years[i].months
            << ",\"withdrawn\":" << Yen(years[i].withdrawn) << ",\"balance\":" << Yen(years[i].balance)
            << RiskJson(c, ranges, i) << '}';
      out << "]}\n";
      break;
  }
}

namespace {

// These keys are written to both CSV and JSON, so changing one changes the output that other
// programs read. The switch has no default, which lets a compiler warn when a new way is not
// handled.
std::string_view WayKey(core::WithdrawalWay way) {
  switch (way) {
    case core::WithdrawalWay::Fixed: return "fixed";
    case core::WithdrawalWay::Percent: return "percent";
    case core::WithdrawalWay::Indexed: return "indexed";
    case core::WithdrawalWay::Spread: return "spread";
  }
  return {};
}

// What was sold, withheld and received, after the withdrawal's own keys.
std::string JsonSales(std::int64_t sold, std::int64_t tax, std::int64_t received) {
  // These amounts are plain integers of whole yen, so they need no Yen conversion. The leading
  // comma lets the same keys follow either the totals or a single year's.
  return ",\"sold\":" + std::to_string(sold) + ",\"tax\":" + std::to_string(tax) + ",\"received\":" +
         std::to_string(received);
}

// How a drawdown was taken, in CSV: its way, whether its sales were taxed,
// and the cost they were taxed over.
constexpr std::string_view kCsvWayHeader = "way,taxed,cost";
std::string CsvWay(const core::DrawdownFigures& f) {
  // Fills the three columns of kCsvWayHeader, with the commas around the flag inside its literal:
  // a taxed fixed drawdown over a cost of 1000 gives fixed,true,1000.
  return std::string(WayKey(f.rule.way)) + (f.taxed ? ",true," : ",false,") + std::to_string(f.startCost);
}

std::string JsonDrawdown(const Case& c, const core::DrawdownFigures& f) {
  return JsonWithdrawal(c, f.withdrawal) + ",\"way\":" + Quoted(WayKey(f.rule.way)) + ",\"taxed\":" +
         (f.taxed ? "true" : "false") + ",\"cost\":" + std::to_string(f.startCost) + JsonSales(f.sold, f.tax, f.received);
}

// The first withdrawal names what it is: the month's sum, what must arrive,
// or the first of sums that change.
std::string_view FirstSumName(const core::DrawdownFigures& f) {
  // Yearly is read from the drawdown's rule, not from the case as WithdrawalName does. The order
  // of tests matters: a net sum is named as received whatever its way, and only then does a
  // changing way make it the first sum.
  const bool yearly = f.rule.perYear == 1;
  if (f.net) return yearly ? "毎年の受取額" : "毎月の受取額";
  if (f.rule.way != core::WithdrawalWay::Fixed) return "初回の取り崩し額";
  return core::QuantityOf(core::Calculation::Withdraw, core::Input::Withdrawal).CaptionFor(yearly);
}

// The months a year's withdrawals last, as the by-year rows count them.
std::int32_t MonthsPaid(const core::DrawdownFigures& f, const core::DrawdownYear& year) {
  // paid counts withdrawals, not months, so it is scaled by the length of the rule's period. The
  // terminal table shows the count itself under 回数, while CSV and JSON give months.
  return year.paid * core::PeriodMonths(f.rule);
}

}  // namespace

void WriteDrawdown(std::ostream& out, const Case& c, const core::DrawdownFigures& f, Format format,
                   const Ranges* ranges) {
  switch (format) {
    case Format::Table: {
      // The heading line comes from DrawdownText, which is given the figures as well as the terms,
      // where a plain withdrawal uses ConventionLine.
      out << core::DrawdownText(TermsOf(c), f) << '\n';
      std::vector<std::vector<std::string>> rows{
          {std::string(FirstSumName(f)), core::PlanAmountText(f.withdrawal.monthly), "円"},
          {"期間", WithdrawalTerm(f.withdrawal), ""},
          {"取り崩し累計", core::PlanAmountText(f.withdrawal.withdrawn), "円"}};
      // Tax and received are shown only for taxed sales and sit before the remainder, which is why
      // that row is pushed last. The CSV keeps sold, tax and received in either case, so its
      // columns do not vary with the tax.
      if (f.taxed) {
        rows.push_back({"税額", core::PlanAmountText(core::Currency::FromWhole(f.tax)), "円"});
        rows.push_back({"受取額", core::PlanAmountText(core::Currency::FromWhole(f.received)), "円"});
      }
      rows.push_back({"残り", core::PlanAmountText(f.withdrawal.remainder), "円"});
      WriteColumns(out, {}, rows);
      WriteRiskRows(out, c, ranges);
      break;
    }
    case Format::Csv:
      out << "monthly,months,term_text,withdrawn,remainder," << kCsvWayHeader << ",sold,tax,received"
          << CsvConventionHeader(c) << RiskCsvHeader(ranges) << '\n'
          << Yen(f.withdrawal.monthly) << ',' << (f.withdrawal.months ? std::to_string(*f.withdrawal.months) : "")
          << ',' << core::WithdrawalTermText(f.withdrawal.months) << ',' << Yen(f.withdrawal.withdrawn) << ','
          << Yen(f.withdrawal.remainder)
          << ',' << CsvWay(f) << ',' << f.sold << ',' << f.tax << ',' << f.received << CsvConvention(c)
          << RiskCsv(c, ranges) << '\n';
      break;
    case Format::Json: out << JsonDrawdown(c, f) << RiskJson(c, ranges) << "}\n"; break;
  }
}

void WriteDrawdownByYear(std::ostream& out, const Case& c, const core::DrawdownFigures& f, Format format,
                         const Ranges* ranges) {
  // The yearly drawdown amounts are whole-yen integers, and PlanAmountText takes a Currency, so
  // they are converted first.
  const auto yen = [](std::int64_t amount) { return core::PlanAmountText(core::Currency::FromWhole(amount)); };
  switch (format) {
    case Format::Table: {
      std::vector<std::string> heading{"年", "回数"};
      if (f.taxed) {
        // Headings and cells branch on the same flag. A taxed row has year, count, sold, tax,
        // received and balance, six in all; an untaxed one has four, with the sold amount shown as
        // the withdrawal.
        heading.insert(heading.end(), {"売却額(円)", "税額(円)", "受取額(円)"});
      } else {
        heading.push_back("取り崩し額(円)");
      }
      heading.push_back("残高(円)");
      AddRiskHeadings(heading, ranges);
      std::vector<std::vector<std::string>> rows;
      for (const core::DrawdownYear& year : f.years) {
        rows.push_back({std::to_string(year.year), std::to_string(year.paid), yen(year.sold)});
        // Tax and received go in after sold and before the balance, matching the headings, so this
        // must run before the balance and the risk cells are pushed.
        if (f.taxed) rows.back().insert(rows.back().end(), {yen(year.tax), yen(year.received)});
        rows.back().push_back(yen(year.balance));
        AddRiskCells(rows.back(), c, ranges, rows.size() - 1);
      }
      out << core::DrawdownText(TermsOf(c), f) << '\n'
          << FirstSumName(f) << ' ' << core::PlanAmountText(f.withdrawal.monthly) << "円、期間 "
          << WithdrawalTerm(f.withdrawal) << '\n';
      if (ranges) out << risk_report::ModelLine(c, *ranges) << '\n';
      WriteColumns(out, heading, rows);
      break;
    }
    case Format::Csv:
      out << "year,months,sold,tax,received,balance," << kCsvWayHeader << CsvConventionHeader(c)
          << RiskCsvHeader(ranges) << '\n';
      for (std::size_t i = 0; i < f.years.size(); ++i) {
        const core::DrawdownYear& year = f.years[i];
        // Way, taxed and cost are the same on each row, so a single row can be read without the
        // others.
        out << year.year << ',' << MonthsPaid(f, year) << ',' << year.sold << ',' << year.tax << ',' << year.received
            << ',' << year.balance << ',' << CsvWay(f) << CsvConvention(c) << RiskCsv(c, ranges, i) << '\n';
      }
      break;
    case Format::Json:
      out << JsonDrawdown(c, f) << RiskJson(c, ranges) << ",\"by_year\":[";
      for (std::size_t i = 0; i < f.years.size(); ++i) {
        const core::DrawdownYear& year = f.years[i];
        out << (i > 0 ? "," : "") << "{\"year\":" << year.year << ",\"months\":" << MonthsPaid(f, year)
            << JsonSales(year.sold, year.tax, year.received) << ",\"balance\":" << year.balance
            << RiskJson(c, ranges, i) << '}';
      }
      out << "]}\n";
      break;
  }
}

namespace {

// What a drawdown question found, and the drawdown it makes: how long its
// withdrawal lasts from there.
struct FoundDrawdown {
  std::vector<std::string> row;       // name, figure, unit
  std::string csvHeader, csvValues;   // without the drawdown's
  std::string json;                   // ,"key":value... without the drawdown's
};

// The counterpart of WriteFound for questions about a drawdown, shared by the starting fund and
// the rate. It takes no ranges.
void WriteFoundDrawdown(std::ostream& out, const Case& c, const FoundDrawdown& found,
                        const core::WithdrawalFigures& drawdown, Format format) {
  switch (format) {
    case Format::Table: {
      // DrawdownText needs a whole DrawdownFigures, but a search yields only WithdrawalFigures.
      // This one is filled with the way and the inflation for the wording alone; its other members
      // keep their defaults, and its amounts are not used in the rows.
      core::DrawdownFigures way;
      way.rule.way = c.drawdown.way;
      way.rule.inflation = TermsOf(c).inflation;
      out << core::DrawdownText(TermsOf(c), way) << '\n';
      WriteColumns(out, {},
                   {found.row,
                    {std::string(WithdrawalName(c)), core::PlanAmountText(drawdown.monthly), "円"},
                    {"期間", WithdrawalTerm(drawdown), ""},
                    {"取り崩し累計", core::PlanAmountText(drawdown.withdrawn), "円"},
                    {"残り", core::PlanAmountText(drawdown.remainder), "円"}});
      break;
    }
    case Format::Csv:
      out << found.csvHeader << ",months,term_text,withdrawn,remainder" << CsvConventionHeader(c) << '\n'
          << found.csvValues << ',' << (drawdown.months ? std::to_string(*drawdown.months) : "") << ','
          << core::WithdrawalTermText(drawdown.months) << ',' << Yen(drawdown.withdrawn) << ','
          << Yen(drawdown.remainder) << CsvConvention(c)
          << '\n';
      break;
    case Format::Json:
      out << JsonInputs(c) << JsonConvention(c) << found.json << ",\"months\":" << MonthsJson(drawdown)
          << ",\"term_text\":" << Quoted(core::WithdrawalTermText(drawdown.months))
          << ",\"withdrawn\":" << Yen(drawdown.withdrawn)
          << ",\"remainder\":" << Yen(drawdown.remainder) << "}\n";
      break;
  }
}

}  // namespace

void WriteFund(std::ostream& out, const Case& c, const core::FundFigures& fund, Format format) {
  const std::string balance = core::PlanAmountText(fund.balance);
  // The balance in words passes through Field before it joins the CSV values, since it is
  // formatted text; the plain figure beside it is joined as it is.
  WriteFoundDrawdown(out, c,
                     {{"取り崩し開始額", balance, "円"}, "balance,balance_text", Yen(fund.balance) + "," + Field(balance),
                      ",\"balance\":" + Yen(fund.balance) + ",\"balance_text\":" + Quoted(balance)},
                     fund.drawdown, format);
}

void WriteWithdrawalRate(std::ostream& out, const Case& c, const core::WithdrawalRateFigures& rate, Format format) {
  const std::string text = core::RateText(rate.rate);
  // The rate is its own text form, so rate and rate_text hold the same characters. In JSON they
  // differ in type: the first is a number, the second a string.
  WriteFoundDrawdown(out, c,
                     {{"年利率（0.01％刻み）", text, "％"}, "rate,rate_text", text + "," + text,
                      ",\"rate\":" + text + ",\"rate_text\":" + Quoted(text)},
                     rate.drawdown, format);
}

namespace {

std::string OptionalJson(std::optional<std::int32_t> value) { return value ? std::to_string(*value) : "null"; }

std::string_view PhaseKey(core::Phase phase) {
  // The key for Drawing is withdrawing, not the enumerator's name, so these strings cannot be
  // derived from the enum.
  switch (phase) {
    case core::Phase::Saving: return "saving";
    case core::Phase::Holding: return "holding";
    case core::Phase::Drawing: return "withdrawing";
  }
  return {};
}

// The plan month the money runs out, with its plan year and the age then:
// 365ヶ月目（31年目、65歳）.
std::string RunsOutText(const core::LifePlanFigures& f) {
  if (!f.runsOutMonth) return "尽きません";
  // Months count from 1, so one is taken off before dividing: month 360 gives 359 / 12 + 1 = 30,
  // and month 365 gives 364 / 12 + 1 = 31.
  const std::int32_t year = (*f.runsOutMonth - 1) / 12 + 1;
  std::string text = std::to_string(*f.runsOutMonth) + "ヶ月目（" + std::to_string(year) + "年目";
  // f.age is the age in plan year 1, so year - 1 is added: 35 at the start gives 35 + 31 - 1 = 65
  // in year 31.
  if (f.age) text += "、" + std::to_string(*f.age + year - 1) + "歳";
  return text + "）";
}

// The drawdown's line, then its phases: …、21年目から, or with a hold
// …、積立10年、据え置き10年、21年目から.
std::string LifeLine(const Case& c, const core::LifePlanFigures& f) {
  std::string text = core::DrawdownText(TermsOf(c), f.drawdown);
  // The years between the last deposit year and the first withdrawal year: withdrawing from year
  // 21 after 10 years of deposits holds for 21 - 1 - 10 = 10. At zero the phases are left out and
  // only the starting year is given.
  const std::int32_t held = f.fromYear - 1 - f.depositYears;
  if (held > 0) text += "、積立" + std::to_string(f.depositYears) + "年、据え置き" + std::to_string(held) + "年";
  return text + "、" + std::to_string(f.fromYear) + "年目から";
}

std::string JsonLife(const Case& c, const core::LifePlanFigures& f) {
  const core::DrawdownFigures& d = f.drawdown;
  // The saving part sits at the top level, and the drawdown in a nested withdrawal object, which
  // keeps its keys apart from the plan's. The brace at the end closes only that inner object; the
  // caller closes the outer one.
  return JsonInputs(c) + JsonPlan(c, f.saved) + ",\"withdraw_from\":" + std::to_string(f.fromYear) +
         ",\"age\":" + OptionalJson(f.age) + ",\"runs_out_month\":" + OptionalJson(f.runsOutMonth) +
         ",\"withdrawal\":{\"way\":" + Quoted(WayKey(d.rule.way)) + ",\"taxed\":" + (d.taxed ? "true" : "false") +
         ",\"cost\":" + std::to_string(d.startCost) + ",\"monthly\":" + Yen(d.withdrawal.monthly) +
         ",\"months\":" + OptionalJson(d.withdrawal.months) + ",\"remainder\":" + Yen(d.withdrawal.remainder) +
         JsonSales(d.sold, d.tax, d.received) + "}";
}

}  // namespace

void WriteLifePlan(std::ostream& out, const Case& c, const core::LifePlanFigures& f, Format format) {
  const core::DrawdownFigures& d = f.drawdown;
  switch (format) {
    case Format::Table: {
      // The rows follow the money in time: what was paid in, what it had become when withdrawals
      // start, then how it is drawn and when it runs out. The starting balance is the saved plan's
      // final balance.
      std::vector<std::vector<std::string>> rows{
          {"払込額", core::PlanAmountText(f.saved.deposited), "円"},
          {std::to_string(f.fromYear) + "年目の初めの残高", core::PlanAmountText(f.saved.balance), "円"},
          {std::string(FirstSumName(d)), core::PlanAmountText(d.withdrawal.monthly), "円"},
          {"取り崩し期間", WithdrawalTerm(d.withdrawal), ""},
          {"資金が尽きる月", RunsOutText(f), ""},
          {"取り崩し累計", core::PlanAmountText(d.withdrawal.withdrawn), "円"}};
      if (d.taxed) {
        rows.push_back({"税額", core::PlanAmountText(core::Currency::FromWhole(d.tax)), "円"});
        rows.push_back({"受取額", core::PlanAmountText(core::Currency::FromWhole(d.received)), "円"});
      }
      rows.push_back({"残り", core::PlanAmountText(d.withdrawal.remainder), "円"});
      out << ConventionLine(c) << '\n' << LifeLine(c, f) << '\n';
      WriteColumns(out, {}, rows);
      break;
    }
    case Format::Csv:
      out << "deposited,start_balance,withdraw_from,age,runs_out_month,way,taxed,cost,monthly,months,sold,tax,received,"
             "remainder"
          << CsvConventionHeader(c) << '\n'
          << Yen(f.saved.deposited) << ',' << Yen(f.saved.balance) << ',' << f.fromYear << ','
          << (f.age ? std::to_string(*f.age) : "") << ',' << (f.runsOutMonth ? std::to_string(*f.runsOutMonth) : "")
          << ',' << CsvWay(d) << ',' << Yen(d.withdrawal.monthly) << ',' << OptionalJson(d.withdrawal.months) << ',' << d.sold << ',' << d.tax
          << ',' << d.received << ',' << Yen(d.withdrawal.remainder) << CsvConvention(c) << '\n';
      break;
    case Format::Json: out << JsonLife(c, f) << "}\n"; break;
  }
}

void WriteLifePlanByYear(std::ostream& out, const Case& c, const core::LifePlanFigures& f, Format format) {
  const auto yen = [](std::int64_t amount) { return core::PlanAmountText(core::Currency::FromWhole(amount)); };
  // The same month-to-year rounding as RunsOutText. Zero stands for money that never runs out and
  // matches no row, since plan years count from 1.
  const std::int32_t outYear = f.runsOutMonth ? (*f.runsOutMonth - 1) / 12 + 1 : 0;
  switch (format) {
    case Format::Table: {
      std::vector<std::vector<std::string>> rows;
      for (const core::LifePlanYear& year : f.byYear) {
        // One mark per row, and the first match wins: a year in which the money runs out says so
        // even if withdrawals also start in it. A hold is marked in its first year only, so after
        // 10 years of deposits that is year 11.
        const std::string mark = year.year == outYear                                         ? "尽きる"
                                 : year.year == f.fromYear                                ? "取り崩し開始"
                                 : year.phase == core::Phase::Holding && year.year == f.depositYears + 1 ? "据え置き"
                                                                                          : "";
        // With an age known, it replaces the plan year in the first column. The heading below
        // makes that choice from f.age, so the years need to carry an age exactly when the plan
        // does.
        rows.push_back({year.age ? std::to_string(*year.age) + "歳" : std::to_string(year.year),
                        core::PlanAmountText(year.deposited), core::PlanAmountText(year.balance), yen(year.sold),
                        yen(year.tax), yen(year.received), mark});
      }
      out << ConventionLine(c) << '\n' << LifeLine(c, f) << '\n';
      // The last heading is empty on purpose: its column holds the marks, and the heading list
      // needs an entry for it.
      WriteColumns(out, {f.age ? "年齢" : "年", "払込額(円)", "残高(円)", "売却額(円)", "税額(円)", "受取額(円)", ""}, rows);
      break;
    }
    case Format::Csv:
      out << "year,age,phase,deposited,balance,sold,tax,received," << kCsvWayHeader << CsvConventionHeader(c) << '\n';
      for (const core::LifePlanYear& year : f.byYear)
        out << year.year << ',' << (year.age ? std::to_string(*year.age) : "") << ','
            << PhaseKey(year.phase) << ',' << Yen(year.deposited) << ',' << Yen(year.balance) << ',' << year.sold
            << ',' << year.tax << ',' << year.received << ',' << CsvWay(f.drawdown) << CsvConvention(c) << '\n';
      break;
    case Format::Json:
      // JsonLife has closed its inner withdrawal object, so by_year lands at the top level beside
      // it. The final line then closes the array and the outer object.
      out << JsonLife(c, f) << ",\"by_year\":[";
      for (std::size_t i = 0; i < f.byYear.size(); ++i) {
        const core::LifePlanYear& year = f.byYear[i];
        out << (i > 0 ? "," : "") << "{\"year\":" << year.year << ",\"age\":" << OptionalJson(year.age)
            << ",\"phase\":" << Quoted(PhaseKey(year.phase)) << ",\"deposited\":"
            << Yen(year.deposited) << ",\"balance\":" << Yen(year.balance)
            << JsonSales(year.sold, year.tax, year.received) << '}';
      }
      out << "]}\n";
      break;
  }
}

}  // namespace cli
