// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/risk_report.h"

#include <array>
#include <string_view>

#include "cli/refusal_text.h"
#include "cli/text.h"
#include "core/convention.h"
#include "core/format.h"
#include "core/savings.h"

namespace cli {
namespace {

using core::Input;

// The percentiles' keys and their names on a terminal, in the order of
// core::kPercentiles.
constexpr std::array<std::string_view, core::kPercentiles.size()> kKeys = {"p5",  "p10", "p25", "p50",
                                                                           "p75", "p90", "p95"};
// Above the median the names count from the top, so p75 is 上位25％, being 100 less 75.
constexpr std::array<std::string_view, core::kPercentiles.size()> kNames = {
    "下位5％", "下位10％", "下位25％", "中央値", "上位25％", "上位10％", "上位5％"};
// The arrays take their sizes from core. Should a list grow there, the missing entries here would
// be empty texts and not a compile error, so they have to be extended by hand.
constexpr std::array<std::string_view, core::kRunOutPercents.size()> kRunOutKeys = {"run_out_10", "run_out_25",
                                                                                     "run_out_50"};

// Each alternative of Ranges must have a member `run`. The lambda's return type is written out
// because a deduced one would copy, and the reference returned here would then outlive its object.
const core::RunFacts& RunOf(const Ranges& ranges) {
  return std::visit([](const auto& range) -> const core::RunFacts& { return range.run; }, ranges);
}
const std::vector<core::YearRange>& YearsOf(const Ranges& ranges) {
  return std::visit([](const auto& range) -> const std::vector<core::YearRange>& { return range.years; }, ranges);
}
// This is null for a savings plan's ranges, and the functions below use that as their test for a
// drawdown.
const core::DrawdownRange* DrawdownOf(const Ranges& ranges) { return std::get_if<core::DrawdownRange>(&ranges); }

// A savings plan's figures after tax where the case asks for them; a
// withdrawal's are before tax.
const core::Spread& SpreadOf(const Case& c, const core::YearRange& year) {
  // Both conditions must hold for the figures after tax; in any other case the balance before tax
  // is used.
  return c.command == Command::Savings && c.taxation == core::Taxation::AfterTax ? year.afterTax : year.balance;
}

std::string_view ModelKey(core::ReturnModel model) {
  return model == core::ReturnModel::Normal ? "normal" : "lognormal";
}

// 623 tenths as 62.3; empty for none.
std::string ChanceText(const std::optional<std::int32_t>& tenths) {
  // The last digit is kept after the point even when it is zero: 5 gives 0.5 and 1000 gives 100.0.
  // The split is meant for values of zero or more.
  if (!tenths) return {};
  return std::to_string(*tenths / 10) + "." + std::to_string(*tenths % 10);
}

// CSV leaves a missing figure blank, but JSON needs a value after the key.
std::string OrNull(const std::string& value) { return value.empty() ? "null" : value; }

std::string RunOutText(const std::optional<std::int32_t>& year) { return year ? std::to_string(*year) : std::string(); }

std::string_view ExpectedReturnText(const Case& c) {
  // A blank option falls back on the case's own rate, the one WorkRisk leaves the calculation to
  // use, so ModelLine states the return that was worked with.
  const std::string_view given = Trimmed(c.risk->options.expectedReturn);
  return given.empty() ? Trimmed(c.Text(Input::Rate)) : given;
}

// `year` is an index from 0 and is not checked against the number of years.
const core::YearRange& Year(const Ranges& ranges, std::size_t year) { return YearsOf(ranges)[year]; }
// There must be at least one year: with none, the unsigned subtraction would wrap round to a huge
// index.
std::size_t LastYear(const Ranges& ranges) { return YearsOf(ranges).size() - 1; }

}  // namespace

std::variant<Ranges, core::Rejected> WorkRisk(const Case& c, const Inputs& inputs) {
  core::RiskOptions options = c.risk->options;
  // An option of nothing but spaces is made truly empty in this copy, so it counts as not given.
  if (Trimmed(options.expectedReturn).empty()) options.expectedReturn = {};
  // Nothing stops a run of the command line: there is always an outcome.
  const auto done = [](auto&& risk) -> std::variant<Ranges, core::Rejected> {
    // A refusal is looked for first. The dereference relies on the outcome being there.
    if (const auto* rejected = std::get_if<core::Rejected>(&*risk)) return *rejected;
    using Range = std::variant_alternative_t<0, std::decay_t<decltype(*risk)>>;
    // The first alternative of the result is its range type, which lets this one lambda serve both
    // savings and drawdowns. The range is moved out, as the result is not used again.
    return Ranges(std::move(std::get<Range>(*risk)));
  };
  // Where the options give no expected return, it is the plan's rate.
  if (const auto* plan = std::get_if<core::SavingsPlan>(&inputs))
    return done(core::SavingsRanges(*plan, options, c.risk->target, c.taxation));
  if (const auto* drawdown = std::get_if<core::DrawdownPlan>(&inputs)) return done(core::DrawdownRanges(*drawdown, options));
  if (const auto* withdrawal = std::get_if<core::WithdrawalInputs>(&inputs)) {
    // A plain withdrawal is wrapped in a drawdown plan whose other members keep their defaults, so
    // both kinds go through the same calculation.
    core::DrawdownPlan plain;  // the fixed sum before tax
    plain.withdrawal = *withdrawal;
    return done(core::DrawdownRanges(plain, options));
  }
  // No other calculation takes a risk request.
  return core::Rejected{Input::Return, core::Reason::NotANumber};
}

namespace risk_report {

std::string Json(const Case& c, const Ranges& ranges, std::size_t year) {
  const core::RunFacts& run = RunOf(ranges);
  const core::YearRange& range = Year(ranges, year);
  const core::Spread& spread = SpreadOf(c, range);
  // The text begins with a comma because it is added to an object that already has keys. Its own
  // object is closed at the end, the outer one is not.
  std::string json = ",\"risk\":{\"runs\":" + std::to_string(run.runs) + ",\"seed\":" + std::to_string(run.seed) +
                     ",\"model\":" + Quoted(ModelKey(run.model));
  // Keys and percentiles are paired by index, so kKeys must keep the order of core::kPercentiles.
  for (std::size_t k = 0; k < kKeys.size(); ++k) json += ",\"" + std::string(kKeys[k]) + "\":" + Yen(spread.percentiles[k]);
  json += ",\"mean\":" + Yen(spread.mean) + ",\"chance\":" + OrNull(ChanceText(range.chanceTenths));
  // The years of running out describe the whole term and not one year of it, so they appear with
  // the last year alone.
  if (const core::DrawdownRange* drawdown = DrawdownOf(ranges); drawdown && year == LastYear(ranges)) {
    for (std::size_t q = 0; q < kRunOutKeys.size(); ++q)
      json += ",\"" + std::string(kRunOutKeys[q]) + "\":" + OrNull(RunOutText(drawdown->runOutYears[q]));
  }
  return json + "}";
}

std::string Json(const Case& c, const Ranges& ranges) { return Json(c, ranges, LastYear(ranges)); }

std::string CsvHeader(const Ranges& ranges) {
  std::string header = ",runs,seed,model";
  for (const std::string_view key : kKeys) {
    header += ',';
    header += key;
  }
  header += ",mean,chance";
  // The header has these columns for a drawdown only, by the same test that Csv uses for its
  // cells.
  if (DrawdownOf(ranges)) {
    for (const std::string_view key : kRunOutKeys) {
      header += ',';
      header += key;
    }
  }
  return header;
}

std::string Csv(const Case& c, const Ranges& ranges, std::size_t year) {
  const core::RunFacts& run = RunOf(ranges);
  const core::YearRange& range = Year(ranges, year);
  const core::Spread& spread = SpreadOf(c, range);
  std::string line = "," + std::to_string(run.runs) + "," + std::to_string(run.seed) + ",";
  line += ModelKey(run.model);
  for (const core::Currency figure : spread.percentiles) line += "," + Yen(figure);
  line += "," + Yen(spread.mean) + "," + ChanceText(range.chanceTenths);
  if (const core::DrawdownRange* drawdown = DrawdownOf(ranges)) {
    // Years before the last still write the commas, with nothing between them, so each line has as
    // many cells as the header.
    for (const auto& runOut : drawdown->runOutYears) line += "," + (year == LastYear(ranges) ? RunOutText(runOut) : "");
  }
  return line;
}

std::string Csv(const Case& c, const Ranges& ranges) { return Csv(c, ranges, LastYear(ranges)); }

// A batch may hold both savings and withdrawals, so its header is taken from an empty drawdown,
// which brings the run-out columns. The first character is the leading comma, dropped here.
std::string BatchHeader() { return CsvHeader(core::DrawdownRange{}).substr(1); }

std::vector<std::string> BatchCells(const Case& c, const Ranges& ranges) {
  const core::RunFacts& run = RunOf(ranges);
  const core::YearRange& range = Year(ranges, LastYear(ranges));
  const core::Spread& spread = SpreadOf(c, range);
  // The cells follow the order of BatchHeader: the run, the percentiles, the mean, the chance,
  // then the run-out years.
  std::vector<std::string> cells{std::to_string(run.runs), std::to_string(run.seed), std::string(ModelKey(run.model))};
  for (const core::Currency figure : spread.percentiles) cells.push_back(Yen(figure));
  cells.push_back(Yen(spread.mean));
  cells.push_back(ChanceText(range.chanceTenths));
  const core::DrawdownRange* drawdown = DrawdownOf(ranges);
  // A savings plan fills these columns with blanks, so that its line matches the shared header.
  for (std::size_t q = 0; q < core::kRunOutPercents.size(); ++q)
    cells.push_back(drawdown ? RunOutText(drawdown->runOutYears[q]) : std::string());
  return cells;
}

std::string ModelLine(const Case& c, const Ranges& ranges) {
  const core::RunFacts& run = RunOf(ranges);
  // A withdrawal is described as before tax whatever the case's taxation, in keeping with
  // SpreadOf, which reads its balances before tax.
  return std::string(run.model == core::ReturnModel::Normal ? "正規モデル" : "対数正規モデル") + "、想定リターン年" +
         std::string(ExpectedReturnText(c)) + "％、リスク（標準偏差）年" + std::string(Trimmed(c.risk->options.risk)) +
         "％、試行" + GroupedYen(run.runs) + "回、乱数の種" + std::to_string(run.seed) +
         (c.command == Command::Withdraw || c.taxation == core::Taxation::BeforeTax ? "、税引前" : "、税引後");
}

std::vector<std::vector<std::string>> Rows(const Case& c, const Ranges& ranges) {
  const core::YearRange& last = Year(ranges, LastYear(ranges));
  const core::Spread& spread = SpreadOf(c, last);
  std::vector<std::vector<std::string>> rows;
  // Each row has three cells: a name, a figure and its unit. Names and percentiles are paired by
  // index.
  for (std::size_t k = 0; k < kNames.size(); ++k)
    rows.push_back({std::string(kNames[k]), core::PlanAmountText(spread.percentiles[k]), "円"});
  rows.push_back({"平均", core::PlanAmountText(spread.mean), "円"});
  if (const core::DrawdownRange* drawdown = DrawdownOf(ranges)) {
    // This chance is that of lasting the whole term, and it belongs to the drawdown as a whole,
    // not to its last year.
    rows.push_back({core::TermText(drawdown->months) + "もつ確率", ChanceText(drawdown->lastingTenths), "％"});
    for (std::size_t q = 0; q < core::kRunOutPercents.size(); ++q) {
      const auto& year = drawdown->runOutYears[q];
      // A missing year means that this share of the paths did not run out within the term, and the
      // row says so in words.
      rows.push_back({std::to_string(core::kRunOutPercents[q]) + "％の経路が尽きる年",
                      year ? std::to_string(*year) + "年目" : "期間内に尽きない", ""});
    }
  } else if (last.chanceTenths) {
    // Without a chance of reaching a target, a savings plan has no such row.
    rows.push_back({"目標額に届く確率", ChanceText(last.chanceTenths), "％"});
  }
  return rows;
}

std::vector<std::string> Headings(const Ranges& ranges) {
  std::vector<std::string> headings;
  for (const std::string_view name : kNames) headings.push_back(std::string(name) + "(円)");
  headings.push_back("平均(円)");
  // For a savings plan the first year decides for the whole table, while Cells looks at its own
  // year. The years must therefore all have a chance or all have none, or the cells would not
  // match the headings.
  if (DrawdownOf(ranges) || Year(ranges, 0).chanceTenths) headings.push_back(DrawdownOf(ranges) ? "もつ確率(％)" : "届く確率(％)");
  return headings;
}

std::vector<std::string> Cells(const Case& c, const Ranges& ranges, std::size_t year) {
  const core::YearRange& range = Year(ranges, year);
  const core::Spread& spread = SpreadOf(c, range);
  std::vector<std::string> cells;
  // The cells come in the order of Headings. They carry no unit, since the headings already do.
  for (const core::Currency figure : spread.percentiles) cells.push_back(core::PlanAmountText(figure));
  cells.push_back(core::PlanAmountText(spread.mean));
  if (range.chanceTenths) cells.push_back(ChanceText(range.chanceTenths));
  return cells;
}

}  // namespace risk_report
}  // namespace cli
