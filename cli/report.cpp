// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <algorithm>
#include <array>
#include <span>

#include "cli/text.h"
#include "core/format.h"
#include "core/tax.h"

namespace cli {
namespace {

using core::Input;

// A row's figures as plain numbers: an amount that rounds to nothing is 0, a
// row without a yield has none.
std::string PlainAmount(std::string_view shown) {
  std::string plain;
  AppendPlain(plain, shown);
  return plain.empty() ? "0" : plain;
}
std::string PlainYield(std::string_view shown) {
  std::string plain;
  AppendPlain(plain, shown);
  return plain;
}
std::string JsonText(std::string_view shown) { return shown.empty() ? "null" : Quoted(shown); }
std::string JsonYield(std::string_view shown) { return shown.empty() ? "null" : PlainYield(shown); }

std::string_view AmountHeading(Command command) {
  return command == Command::Total ? "元利合計" : "元本";
}

// The case's own texts, as JSON keys: "amount", "years", "rate" and the like.
std::string_view KeyOf(Input input) {
  switch (input) {
    case Input::Amount: return "amount";
    case Input::Years: return "years";
    case Input::Rate: return "rate";
    case Input::Initial: return "initial";
    case Input::Monthly: return "monthly";
    case Input::Target: return "target";
    case Input::StartBalance: return "balance";
    case Input::Withdrawal: return "monthly_withdrawal";
    case Input::Balance:
    case Input::Bonus:
    case Input::BonusMonths:
    case Input::Fee:
    case Input::Inflation:
    case Input::Deposits: break;
  }
  return "balance";
}

std::string JsonInputs(const Case& c) {
  std::string json = "{";
  if (c.line > 0) json += "\"line\":" + std::to_string(c.line) + ",";
  json += "\"calculation\":" + Quoted(NameOf(c.command));
  for (const Input input : InputsOf(c.command))
    json += ",\"" + std::string(KeyOf(input)) + "\":" + Quoted(c.Text(input));
  return json;
}

bool AfterTax(const Case& c) { return c.taxation == core::Taxation::AfterTax; }

// What a page's figures after tax are, in one line above them.
std::string TaxRuleLine(Command command) {
  std::string line(core::kTaxRule);
  if (command == Command::Principal) line += "、税引後の元利合計が届く最小の元本";
  return line;
}

void WriteTable(std::ostream& out, const Case& c, const core::Results& results) {
  std::size_t nameWidth = 0;
  std::size_t amountWidth = DisplayWidth(AmountHeading(c.command));
  std::size_t yieldWidth = DisplayWidth("利回り");
  for (const core::Row& row : results.rows) {
    nameWidth = std::max(nameWidth, DisplayWidth(row.scheme->name));
    amountWidth = std::max(amountWidth, row.amountText.size());
    yieldWidth = std::max(yieldWidth, row.yieldText.size());
  }
  out << Padded("", nameWidth, false) << "  " << Padded(AmountHeading(c.command), amountWidth, true)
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

// After tax, the units go into the headings.
void WriteAfterTaxTable(std::ostream& out, const Case& c, const core::Results& results) {
  const std::string amount(AmountHeading(c.command));
  std::vector<std::vector<std::string>> rows;
  for (const core::Row& row : results.rows) {
    const core::AfterTaxRow& taxed = *row.afterTax;
    rows.push_back({std::string(row.scheme->name), row.amountText, row.yieldText,
                    core::FormatPattern(taxed.tax, core::kAmountPattern), taxed.amountText, taxed.yieldText});
  }
  out << TaxRuleLine(c.command) << '\n';
  WriteColumns(out, {"", amount + "(円)", "利回り(％)", "税額(円)", "税引後" + amount + "(円)", "税引後利回り(％)"},
               rows);
}

void WriteCsv(std::ostream& out, const Case& c, const core::Results& results) {
  out << "scheme,name,amount_text,amount,yield_text,yield";
  if (AfterTax(c)) out << ",tax,after_tax_amount_text,after_tax_amount,after_tax_yield_text,after_tax_yield";
  out << '\n';
  for (const core::Row& row : results.rows) {
    out << row.scheme->key << ',' << row.scheme->name << ',' << Field(row.amountText) << ','
        << PlainAmount(row.amountText) << ',' << Field(row.yieldText) << ',' << PlainYield(row.yieldText);
    if (AfterTax(c)) {
      const core::AfterTaxRow& taxed = *row.afterTax;
      out << ',' << Yen(taxed.tax) << ',' << Field(taxed.amountText) << ',' << Yen(taxed.amount) << ','
          << Field(taxed.yieldText) << ',' << PlainYield(taxed.yieldText);
    }
    out << '\n';
  }
}

std::string JsonRows(const Case& c, const core::Results& results) {
  std::string json = JsonInputs(c);
  if (AfterTax(c)) json += ",\"after_tax\":true";
  json += ",\"rows\":[";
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
      if (row.scheme->compounded()) json += ",\"after_tax_yield_text\":" + JsonText(taxed.yieldText);
    }
    json += "}";
    separator = ",";
  }
  return json + "]}";
}

// A plan's figures, as plain numbers, and as a terminal shows them: the
// five always, in today's yen too at an inflation.
struct PlanFigure {
  std::string_view key;
  std::string_view name;
  core::Currency core::SavingsFigures::*figure;
};
constexpr std::array<PlanFigure, 7> kPlanFigures{{
    {"deposited", "払込額", &core::SavingsFigures::deposited},
    {"balance", "残高", &core::SavingsFigures::balance},
    {"interest", "利息", &core::SavingsFigures::interest},
    {"tax", "税額", &core::SavingsFigures::tax},
    {"after_tax_balance", "税引後残高", &core::SavingsFigures::afterTax},
    {"real_balance", "実質残高（今日の円）", &core::SavingsFigures::realBalance},
    {"real_after_tax_balance", "実質税引後残高（今日の円）", &core::SavingsFigures::realAfterTax},
}};

// The case's convention, read as its calculation read it.
core::ConventionTerms TermsOf(const Case& c) {
  const auto terms = core::ReadConvention(c.convention);
  const auto* read = std::get_if<core::ConventionTerms>(&terms);
  return read ? *read : core::ConventionTerms{};
}

std::span<const PlanFigure> PlanFiguresOf(const Case& c) {
  const bool real = TermsOf(c).inflation != core::Currency{};
  return std::span(kPlanFigures).first(real ? kPlanFigures.size() : 5);
}

// What the figures follow, in one line above a table.
std::string ConventionLine(const Case& c) {
  return core::ConventionText(TermsOf(c), c.command == Command::Withdraw ? core::Flow::Withdrawing
                                                                         : core::Flow::Saving);
}

std::string StopText(const core::SavingsFigures& plan) {
  return std::to_string(*plan.nisaStopMonth) + "ヶ月目";
}

std::string JsonPlanFigures(const Case& c, const core::SavingsFigures& plan) {
  std::string json;
  for (const PlanFigure& figure : PlanFiguresOf(c))
    json += ",\"" + std::string(figure.key) + "\":" + Yen(plan.*figure.figure);
  return json;
}

// The plan's figures and what it ends with, after the case's own keys.
std::string JsonPlan(const Case& c, const core::SavingsFigures& plan) {
  return JsonPlanFigures(c, plan) + ",\"balance_text\":" + Quoted(plan.balanceText) +
         ",\"after_tax_balance_text\":" + Quoted(plan.afterTaxText) + ",\"account\":" +
         (TermsOf(c).nisa() ? "\"nisa\"" : "\"taxable\"") + ",\"nisa_stop_month\":" +
         (plan.nisaStopMonth ? std::to_string(*plan.nisaStopMonth) : "null");
}

// A plan's rows for a terminal: its figures, and where NISA stopped it.
std::vector<std::vector<std::string>> PlanRows(const Case& c, const core::SavingsFigures& plan) {
  std::vector<std::vector<std::string>> rows;
  for (const PlanFigure& figure : PlanFiguresOf(c))
    rows.push_back({std::string(figure.name), core::PlanAmountText(plan.*figure.figure), "円"});
  if (plan.nisaStopMonth) rows.push_back({"積立の停止", StopText(plan), ""});
  return rows;
}

// A plan's CSV columns beyond the five, as the case asks for them.
// Fields appended one by one: a string put before another would be an
// insert at its front, whose length GCC cannot bound.
std::string CsvPlanHeader(const Case& c) {
  std::string header;
  for (const PlanFigure& figure : PlanFiguresOf(c)) {
    if (!header.empty()) header += ',';
    header += figure.key;
  }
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
    if (plan.nisaStopMonth) line += std::to_string(*plan.nisaStopMonth);
  }
  return line;
}

std::string TargetRule(const Case& c, std::string_view sought) {
  return ConventionLine(c) + (AfterTax(c) ? "、税引後で目標額に届く" : "、税引前で目標額に届く") + std::string(sought);
}

}  // namespace

void WriteRows(std::ostream& out, const Case& c, const core::Results& results, Format format) {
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
  if (format == Format::Json) {
    out << JsonInputs(c) << (afterTax ? ",\"after_tax\":true" : "") << ",\"by_year\":[";
    for (std::size_t year = 0; year < years.size(); ++year) {
      out << (year > 0 ? "," : "") << "{\"year\":" << year + 1;
      for (const core::Row& row : years[year].rows)
        out << ",\"" << row.scheme->key << "\":" << PlainAmount(row.amountText);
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
  const auto shown = [afterTax](const core::Row& row) -> const std::string& {
    return afterTax ? row.afterTax->amountText : row.amountText;
  };
  std::array<std::size_t, core::kSchemes.size()> widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    widths[i] = DisplayWidth(core::kSchemes[i].name);
    for (const core::Results& results : years) widths[i] = std::max(widths[i], shown(results.rows[i]).size());
  }
  // Which figure the table holds: the total of each year, or the principal.
  if (afterTax) out << TaxRuleLine(c.command) << '\n' << "税引後";
  out << AmountHeading(c.command) << '\n';
  out << "年";
  for (std::size_t i = 0; i < widths.size(); ++i)
    out << "  " << Padded(core::kSchemes[i].name, widths[i], true);
  out << '\n';
  for (std::size_t year = 0; year < years.size(); ++year) {
    out << Padded(std::to_string(year + 1), 2, true);
    for (std::size_t i = 0; i < widths.size(); ++i)
      out << "  " << Padded(shown(years[year].rows[i]), widths[i], true);
    out << '\n';
  }
}

void WriteSavings(std::ostream& out, const Case& c, const core::SavingsFigures& plan, Format format) {
  switch (format) {
    case Format::Table:
      out << ConventionLine(c) << '\n';
      WriteColumns(out, {}, PlanRows(c, plan));
      break;
    case Format::Csv: out << CsvPlanHeader(c) << '\n' << CsvPlan(c, plan) << '\n'; break;
    case Format::Json: out << JsonInputs(c) << JsonPlan(c, plan) << "}\n"; break;
  }
}

void WriteSavingsByYear(std::ostream& out, const Case& c, const std::vector<core::SavingsFigures>& years,
                        Format format) {
  switch (format) {
    case Format::Table: {
      std::vector<std::string> heading{"年"};
      for (const PlanFigure& figure : PlanFiguresOf(c)) heading.push_back(std::string(figure.name) + "(円)");
      std::vector<std::vector<std::string>> rows;
      for (const core::SavingsFigures& plan : years) {
        rows.push_back({std::to_string(plan.years)});
        for (const PlanFigure& figure : PlanFiguresOf(c)) rows.back().push_back(core::PlanAmountText(plan.*figure.figure));
      }
      out << ConventionLine(c) << '\n';
      WriteColumns(out, heading, rows);
      if (years.back().nisaStopMonth) out << "積立の停止：" << StopText(years.back()) << '\n';
      break;
    }
    case Format::Csv:
      out << "year," << CsvPlanHeader(c) << '\n';
      for (const core::SavingsFigures& plan : years) out << plan.years << ',' << CsvPlan(c, plan) << '\n';
      break;
    case Format::Json: {
      out << JsonInputs(c) << JsonPlan(c, years.back()) << ",\"by_year\":[";
      for (std::size_t i = 0; i < years.size(); ++i)
        out << (i > 0 ? "," : "") << "{\"year\":" << years[i].years << JsonPlanFigures(c, years[i]) << '}';
      out << "]}\n";
      break;
    }
  }
}

void WriteDeposit(std::ostream& out, const Case& c, const core::DepositFigures& deposit, Format format) {
  const core::SavingsFigures& plan = deposit.plan;
  switch (format) {
    case Format::Table:
      out << TargetRule(c, "積立額") << '\n';
      WriteColumns(out, {},
                   {{"毎月の積立額", deposit.monthlyText, "円"},
                    {"払込額", core::PlanAmountText(plan.deposited), "円"},
                    {"残高", plan.balanceText, "円"},
                    {"税引後残高", plan.afterTaxText, "円"}});
      break;
    case Format::Csv:
      out << "monthly," << CsvPlanHeader(c) << '\n' << Yen(deposit.monthly) << ',' << CsvPlan(c, plan) << '\n';
      break;
    case Format::Json:
      out << JsonInputs(c) << ",\"after_tax\":" << (AfterTax(c) ? "true" : "false")
          << ",\"monthly\":" << Yen(deposit.monthly) << ",\"monthly_text\":" << Quoted(deposit.monthlyText)
          << JsonPlan(c, plan) << "}\n";
      break;
  }
}

void WriteTerm(std::ostream& out, const Case& c, const core::TermFigures& term, Format format) {
  const core::SavingsFigures& plan = term.plan;
  switch (format) {
    case Format::Table:
      out << TargetRule(c, "期間") << '\n';
      WriteColumns(out, {},
                   {{"期間", term.termText + "（" + std::to_string(term.months) + "ヶ月）", ""},
                    {"払込額", core::PlanAmountText(plan.deposited), "円"},
                    {"残高", plan.balanceText, "円"},
                    {"税引後残高", plan.afterTaxText, "円"}});
      break;
    case Format::Csv:
      out << "months,term_text," << CsvPlanHeader(c) << '\n'
          << term.months << ',' << term.termText << ',' << CsvPlan(c, plan) << '\n';
      break;
    case Format::Json:
      out << JsonInputs(c) << ",\"after_tax\":" << (AfterTax(c) ? "true" : "false") << ",\"months\":" << term.months
          << ",\"term_text\":" << Quoted(term.termText) << JsonPlan(c, plan) << "}\n";
      break;
  }
}

void WriteRate(std::ostream& out, const Case& c, const core::RateFigures& rate, Format format) {
  const core::SavingsFigures& plan = rate.plan;
  switch (format) {
    case Format::Table:
      out << TargetRule(c, "年利率（0.01％刻み）") << '\n';
      WriteColumns(out, {},
                   {{"年利率", rate.rateText, "％"},
                    {"払込額", core::PlanAmountText(plan.deposited), "円"},
                    {"残高", plan.balanceText, "円"},
                    {"税引後残高", plan.afterTaxText, "円"}});
      break;
    case Format::Csv:
      out << "rate," << CsvPlanHeader(c) << '\n' << rate.rateText << ',' << CsvPlan(c, plan) << '\n';
      break;
    case Format::Json:
      out << JsonInputs(c) << ",\"after_tax\":" << (AfterTax(c) ? "true" : "false") << ",\"rate\":" << rate.rateText
          << ",\"rate_text\":" << Quoted(rate.rateText) << JsonPlan(c, plan) << "}\n";
      break;
  }
}

namespace {

std::string MonthsJson(const core::WithdrawalFigures& figures) {
  return figures.months ? std::to_string(*figures.months) : "null";
}

std::string WithdrawalTerm(const core::WithdrawalFigures& figures) {
  return figures.months ? figures.termText + "（" + std::to_string(*figures.months) + "ヶ月）" : figures.termText;
}

std::string JsonWithdrawal(const Case& c, const core::WithdrawalFigures& figures) {
  return JsonInputs(c) + ",\"months\":" + MonthsJson(figures) + ",\"term_text\":" + Quoted(figures.termText) +
         ",\"monthly\":" + Yen(figures.monthly) + ",\"monthly_text\":" + Quoted(figures.monthlyText) +
         ",\"withdrawn\":" + Yen(figures.withdrawn) + ",\"remainder\":" + Yen(figures.remainder);
}

}  // namespace

void WriteWithdrawal(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures, Format format) {
  switch (format) {
    case Format::Table:
      out << ConventionLine(c) << '\n';
      WriteColumns(out, {},
                   {{"毎月の取り崩し額", figures.monthlyText, "円"},
                    {"期間", WithdrawalTerm(figures), ""},
                    {"取り崩し累計", core::PlanAmountText(figures.withdrawn), "円"},
                    {"残り", core::PlanAmountText(figures.remainder), "円"}});
      break;
    case Format::Csv:
      out << "monthly,months,term_text,withdrawn,remainder\n"
          << Yen(figures.monthly) << ',' << (figures.months ? std::to_string(*figures.months) : "") << ','
          << figures.termText << ',' << Yen(figures.withdrawn) << ',' << Yen(figures.remainder) << '\n';
      break;
    case Format::Json: out << JsonWithdrawal(c, figures) << "}\n"; break;
  }
}

void WriteWithdrawalByYear(std::ostream& out, const Case& c, const core::WithdrawalFigures& figures,
                           const std::vector<core::WithdrawalYear>& years, Format format) {
  switch (format) {
    case Format::Table: {
      std::vector<std::vector<std::string>> rows;
      for (const core::WithdrawalYear& year : years)
        rows.push_back({std::to_string(year.year), std::to_string(year.months), core::PlanAmountText(year.withdrawn),
                        core::PlanAmountText(year.balance)});
      out << ConventionLine(c) << '\n' << "毎月の取り崩し額 " << figures.monthlyText << "円、期間 "
          << WithdrawalTerm(figures) << '\n';
      WriteColumns(out, {"年", "回数", "取り崩し累計(円)", "残高(円)"}, rows);
      break;
    }
    case Format::Csv:
      out << "year,months,withdrawn,balance\n";
      for (const core::WithdrawalYear& year : years)
        out << year.year << ',' << year.months << ',' << Yen(year.withdrawn) << ',' << Yen(year.balance) << '\n';
      break;
    case Format::Json:
      out << JsonWithdrawal(c, figures) << ",\"by_year\":[";
      for (std::size_t i = 0; i < years.size(); ++i)
        out << (i > 0 ? "," : "") << "{\"year\":" << years[i].year << ",\"months\":" << years[i].months
            << ",\"withdrawn\":" << Yen(years[i].withdrawn) << ",\"balance\":" << Yen(years[i].balance) << '}';
      out << "]}\n";
      break;
  }
}

}  // namespace cli
