// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/risk.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/parallel.h"
#include "core/paths.h"
#include "core/portable_math.h"
#include "core/quantities.h"
#include "core/reading.h"
#include "core/savings.h"
#include "core/tax.h"

namespace core {
namespace {

using reading::RefusalOf;

// A run's own terms, read.
struct RunTerms {
  // In percent a year and before the fee, which LogGrowth takes off.
  Currency expectedReturn;
  double sigma = 0;  // a fraction a year
  ReturnModel model = ReturnModel::Lognormal;
  paths::Draws draws;
};

// Digits only, up to 2^64 − 1.
std::variant<std::uint64_t, Rejected> ReadSeed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Only the spaces at either end are dropped; one between digits is refused below as not a
  // number.
  if (text.empty()) return Rejected{Input::Seed, Reason::Empty};
  std::uint64_t seed = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return Rejected{Input::Seed, Reason::NotANumber};
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, which would wrap silently. With 1844674407370955161 read
    // so far, a next digit of 5 gives exactly 2^64 − 1 and passes; a 6 lowers the bound to
    // 1844674407370955160 and is refused.
    if (seed > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return Rejected{Input::Seed, Reason::OverLimit};
    seed = seed * 10 + digit;
  }
  return seed;
}

// The count is read by the whole-yen reader, so it takes the same forms of text as an amount. That
// reader lets 0 through, so 0 is refused here: percentiles and chances need at least one path. The
// limit of 100,000 keeps the cast to 32 bits exact.
std::variant<std::int32_t, Rejected> ReadRuns(std::string_view text) {
  const auto runs = reading::ReadYen(text, Input::Runs, kMaxRuns);
  if (const Rejected* rejected = RefusalOf(runs)) return *rejected;
  const std::int64_t n = std::get<Currency>(runs).WholeUnits();
  if (n == 0) return Rejected{Input::Runs, Reason::Zero};
  return static_cast<std::int32_t>(n);
}

// Reads risk, runs and seed in that order, and the first one refused is the one reported. The risk
// has no default here: an empty text is refused as Empty, while empty runs and seed fall back to
// their rows.
std::variant<RunTerms, Rejected> ReadRun(const RiskOptions& options, Currency expectedReturn) {
  RunTerms run;
  run.expectedReturn = expectedReturn;
  const auto sigma = reading::ReadPercent(options.risk, Input::Risk, kMaxRiskPercent);
  if (const Rejected* rejected = RefusalOf(sigma)) return *rejected;
  run.sigma = std::get<Currency>(sigma).ToDouble() / 100;
  run.model = options.model;
  // An empty text stands for its row's default, read as a text given is.
  const auto given = [](std::string_view text, Input input) {
    // Drawdowns come through here too, so the savings rows set the defaults of both kinds of run.
    return text.empty() ? QuantityOf(Calculation::Savings, input).byDefault : text;
  };
  const auto runs = ReadRuns(given(options.runs, Input::Runs));
  if (const Rejected* rejected = RefusalOf(runs)) return *rejected;
  run.draws.runs = std::get<std::int32_t>(runs);
  const auto seed = ReadSeed(given(options.seed, Input::Seed));
  if (const Rejected* rejected = RefusalOf(seed)) return *rejected;
  run.draws.seed = std::get<std::uint64_t>(seed);
  // A negative count is treated like 0.
  run.draws.threads = options.threads > 0 ? options.threads : MachineThreads();
  return run;
}

// ln h for the rate the convention makes of the expected return, from the
// annual rate r, worked out portably: ln(1 + r / 12), or ln(1 + r) / 12 for
// the 12th root (whose h the plan works out by the C library's pow).
double LogGrowth(Currency ratePercent, const ConventionValues& terms) {
  // The fee comes off the annual rate before the basis is applied: 5 % with a fee of 0.5 % gives r
  // = 0.045, and on the nominal basis ln(1.00375) ≈ 0.003743.
  const double r = (ratePercent - terms.fee).ToDouble() / 100;
  if (terms.basis == RateBasis::Nominal) return portable::Log(1 + r / 12);
  return portable::Log(1 + r) / 12;
}

// A savings run with all its texts read. The plan's rate and the run's expected return are the
// same figure, and i is derived from it, so the deposits and the drawn growths rest on one rate.
struct SavingsRead {
  SavingsPlan saving;  // at the expected return
  double i = 0;        // its monthly rate
  // The plan at that rate, holding the saving's convention.
  plan::Plan Plan() const { return {saving.initial, saving.monthly, i, saving.terms}; }
  std::int32_t months = 0;
  std::optional<Currency> target;
  RunTerms run;
};

// Each year's spread from its column; the columns are reordered.
template <typename Year>
bool Summarise(paths::Columns& columns, int threads, std::stop_token stop, std::vector<YearRange>& years,
               const Year& year) {
  // Sized before the work is shared out, so that each thread writes only to its own years'
  // elements and the vector never moves under them. The callback runs on those threads and may
  // change nothing else that they share.
  years.assign(static_cast<std::size_t>(columns.yearEnds), YearRange{});
  return InParallel(columns.yearEnds, 1, threads, stop, [&](std::int64_t begin, std::int64_t end) {
    for (std::int64_t y = begin; y < end; ++y) year(static_cast<std::int32_t>(y), years[static_cast<std::size_t>(y)]);
  });
}

// The plan at the expected return, refused as Savings refuses it; the
// target and the run's terms read after it.
std::variant<SavingsRead, Rejected> ReadSavingsRun(SavingsPlan plan, Currency expectedReturn,
                                                   const RiskOptions& options, std::string_view target) {
  // The plan is a copy, so the caller's keeps its own rate. Savings must see the expected return,
  // since whether a plan is refused can depend on the rate.
  plan.rate = expectedReturn;
  // Called for its refusal alone; the figures it works out are not used.
  const auto atExpected = Savings(plan);
  if (const Rejected* rejected = RefusalOf(atExpected)) return *rejected;
  SavingsRead read;
  read.months = plan.months;
  // With no target, read.target stays empty and the years carry no chance.
  if (!target.empty()) {
    const auto goal = reading::ReadYen(target, Input::Target, Currency::Max().WholeUnits());
    if (const Rejected* rejected = RefusalOf(goal)) return *rejected;
    read.target = std::get<Currency>(goal);
  }
  const auto run = ReadRun(options, expectedReturn);
  if (const Rejected* rejected = RefusalOf(run)) return *rejected;
  read.run = std::get<RunTerms>(run);
  // std::get throws if MonthlyRate refuses, so this relies on Savings having accepted the same
  // rate and convention above.
  read.i = std::get<double>(MonthlyRate(read.run.expectedReturn, plan.terms));
  // Moved only now, because the monthly rate above still needs the plan's terms.
  read.saving = std::move(plan);
  return read;
}

// Reads the run, walks every path into columns of year-end balances, then condenses each column to
// one YearRange. A refusal comes back inside the optional; an empty optional means only that a
// stop cut the walk or the summary short.
SavingsRisk RangesAt(const SavingsPlan& plan, Currency expectedReturn, const RiskOptions& options,
                     std::string_view target, Taxation taxation, std::stop_token stop) {
  const auto read = ReadSavingsRun(plan, expectedReturn, options, target);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const SavingsRead& in = std::get<SavingsRead>(read);
  const plan::Plan saving = in.Plan();
  const paths::SavingsMoney money = paths::SavingsMoneyOf(saving, in.months);
  const MonthlyReturns returns(in.run.model, 1 + saving.i, LogGrowth(in.run.expectedReturn, saving.terms),
                               in.run.sigma);
  paths::Columns columns;
  if (!paths::WalkAll(money.flows, returns, in.run.draws, money.riskless, stop, columns)) return std::nullopt;

  SavingsRange range;
  range.run = {in.run.draws.runs, in.run.draws.seed, in.run.model};
  // Under NISA nothing is taxed, so the after-tax figures equal the balances.
  const bool taxed = !saving.terms.nisa();
  const bool done = Summarise(columns, in.run.draws.threads, stop, range.years, [&](std::int32_t y, YearRange& out) {
    std::vector<Currency> balances = columns.Year(y);
    const Currency deposited = money.deposited[static_cast<std::size_t>(y)];
    std::vector<Currency> afterTax(balances.begin(), balances.end());
    if (taxed) {
      // The tax falls on the gain over what was deposited by that year's end: 1,300,000 yen on
      // deposits of 1,000,000 is taxed on 300,000. A figure at Currency::Max() is passed over, so
      // that it stays the largest amount.
      for (Currency& figure : afterTax)
        if (figure != Currency::Max()) figure = figure - TaxOn(figure - deposited);
    }
    out.year = y + 1;
    out.months = paths::MonthsTo(y, in.months);
    if (in.target) {
      const std::vector<Currency>& judged = taxation == Taxation::AfterTax ? afterTax : balances;
      // A balance exactly at the target counts as reaching it. If 7,350 of 10,000 paths do, the
      // chance is 735 tenths, or 73.5 %.
      const auto reached = std::count_if(judged.begin(), judged.end(), [&](Currency c) { return c >= *in.target; });
      out.chanceTenths = ChanceTenths(reached, columns.runs);
    }
    out.afterTax = SpreadOf(afterTax);
    out.balance = SpreadOf(balances);
  });
  if (!done) return std::nullopt;
  return range;
}

}  // namespace

SavingsRisk SavingsRanges(std::string_view initial, std::string_view monthly, std::string_view years,
                          const Convention& convention, const RiskOptions& options, std::string_view target,
                          Taxation taxation, std::stop_token stop) {
  const auto plan = ReadSavings(initial, monthly, years, options.expectedReturn, convention);
  if (const Rejected* rejected = RefusalOf(plan)) {
    // The expected return is read in the rate's place, so a refusal of the rate is renamed to the
    // input the user filled in. Other refusals pass through whole, with their plan year.
    if (rejected->input == Input::Rate) return Rejected{Input::Return, rejected->reason};
    return *rejected;
  }
  const SavingsPlan& read = std::get<SavingsPlan>(plan);
  return RangesAt(read, read.rate, options, target, taxation, stop);
}

SavingsRisk SavingsRanges(const SavingsPlan& plan, const RiskOptions& options, std::string_view target,
                          Taxation taxation, std::stop_token stop) {
  if (options.expectedReturn.empty()) return RangesAt(plan, plan.rate, options, target, taxation, stop);
  const auto mu = reading::ReadRatePercent(options.expectedReturn);
  // ReadRatePercent refuses nothing but the rate, so the renaming needs no test here.
  if (const Rejected* rejected = RefusalOf(mu)) return Rejected{Input::Return, rejected->reason};
  return RangesAt(plan, std::get<Currency>(mu), options, target, taxation, stop);
}

namespace {

// The ranges of a drawdown at its own rate, the expected return.
DrawdownRisk DrawdownRangesAt(const DrawdownPlan& plan, const RiskOptions& options, std::stop_token stop) {
  // Draw both refuses a bad plan and supplies what the paths need: the monthly sum, the months it
  // lasts, the rule and the starting cost.
  const DrawdownOutcome drawn = Draw(plan);
  if (const Rejected* rejected = RefusalOf(drawn)) return *rejected;
  const WithdrawalInputs& in = plan.withdrawal;
  const auto read = ReadRun(options, in.rate);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const RunTerms& run = std::get<RunTerms>(read);
  const DrawdownFigures& figures = std::get<DrawdownFigures>(drawn);

  DrawdownRange range;
  range.run = {run.draws.runs, run.draws.seed, run.model};
  // Where Draw gives no number of months, the longest term allowed stands in, so that every walk
  // has an end.
  range.months = figures.withdrawal.months.value_or(kLongestWithdrawalMonths);
  const MonthlyReturns returns(run.model, 1 + in.i, LogGrowth(run.expectedReturn, in.terms), run.sigma);
  paths::Columns columns;
  // Only here is the sum taken out the same on every path whatever its balance, so the withdrawals
  // can be laid down once as a stream. A share of the balance, or a sum fixed after tax, has to be
  // worked out along each path.
  const bool fixedSum = plan.way == WithdrawalWay::Fixed && !plan.net;
  if (fixedSum) {
    // The withdrawal's stream: the start, then the same sum out every month.
    stream::Stream flows;
    flows.Clear(figures.withdrawal.start, stream::Arithmetic::Exact);
    flows.AddPiece(range.months, in.i);
    // A withdrawal enters the stream as a negative flow.
    flows.AddRun({Currency{} - figures.withdrawal.monthly, 1, 1, range.months, in.atStart});
    // At σ = 0, the withdrawal's own year ends.
    std::vector<Currency> riskless;
    const WithdrawalSchedule schedule = WithdrawByYear(in);
    for (const WithdrawalYear& year : std::get<std::vector<WithdrawalYear>>(schedule)) riskless.push_back(year.balance);
    // The list needs one entry for each year end of the term, so a schedule that stops sooner is
    // filled up with balances of 0.
    riskless.resize(static_cast<std::size_t>(paths::YearEnds(range.months)), Currency{});
    if (!paths::WalkAll(paths::FlowsOf(flows, true), returns, run.draws, riskless, stop, columns)) return std::nullopt;
  } else {
    // The drawdown as Draw worked it out, the sum it found included, walked
    // again at each path's growth.
    Drawdown rule;
    rule.start = in.start.WholeUnits();
    rule.cost = figures.startCost;
    rule.growth = 1 + in.i;
    rule.atStart = in.atStart;
    rule.rule = figures.rule;
    rule.taxed = figures.taxed;
    rule.net = figures.net;
    // Whole periods only: where the rule's period is 12 months, a term of 360 gives 30
    // withdrawals.
    rule.count = range.months / PeriodMonths(figures.rule);
    // All paths share the one rule and the one set of returns; each has its own draws and its own
    // year ends to fill.
    const paths::PathWalk walk = [&](NormalDraws& normals, std::span<Currency> yearEnds) {
      return paths::WalkDrawdown(rule, returns, normals, yearEnds);
    };
    if (!paths::WalkEach(range.months, run.draws, returns.riskless(), stop, walk, columns)) return std::nullopt;
  }

  // The months the paths ran out in, rising, those that did not last.
  std::vector<std::int32_t> runOut;
  // A month of 0 marks a path that lasted. Kept, it would sort to the front and count as the
  // earliest to run out.
  for (const std::int32_t month : columns.runOut)
    if (month != 0) runOut.push_back(month);
  // The rank lookup and the upper_bound below both need this order.
  std::sort(runOut.begin(), runOut.end());
  range.lastingTenths = ChanceTenths(columns.runs - static_cast<std::int64_t>(runOut.size()), columns.runs);
  for (std::size_t q = 0; q < kRunOutPercents.size(); ++q) {
    // Ranks count all the paths, not just those that ran out. With 1,000 paths the 25 % rank is
    // 250: if 250 or more ran out, element 249 gives the month, and month 30 falls in year 3. If
    // only 240 did, the entry stays empty.
    const std::int64_t rank = PercentileRank(kRunOutPercents[q], columns.runs);
    if (rank <= static_cast<std::int64_t>(runOut.size()))
      range.runOutYears[q] = paths::YearEnds(runOut[static_cast<std::size_t>(rank - 1)]);
  }
  const bool done = Summarise(columns, run.draws.threads, stop, range.years, [&](std::int32_t y, YearRange& out) {
    out.year = y + 1;
    out.months = paths::MonthsTo(y, range.months);
    // upper_bound counts a path that runs out in the year's very last month as out. For run-out
    // months 10, 12, 12 and 30, three are out by month 12, which leaves 997 tenths of 1,000 paths.
    const auto outBy = std::upper_bound(runOut.begin(), runOut.end(), out.months) - runOut.begin();
    out.chanceTenths = ChanceTenths(columns.runs - outBy, columns.runs);
    std::vector<Currency> balances = columns.Year(y);
    out.balance = SpreadOf(balances);
  });
  if (!done) return std::nullopt;
  return range;
}

}  // namespace

DrawdownRisk DrawdownRanges(std::string_view start, const WithdrawalGoal& goal, const Convention& convention,
                            const DrawdownOptions& drawdown, const RiskOptions& options, std::stop_token stop) {
  const auto plan = ReadDrawdown(start, options.expectedReturn, goal, convention, drawdown);
  if (const Rejected* rejected = RefusalOf(plan)) {
    // As for savings, the user typed an expected return, so that is the input named.
    if (rejected->input == Input::Rate) return Rejected{Input::Return, rejected->reason};
    return *rejected;
  }
  return DrawdownRangesAt(std::get<DrawdownPlan>(plan), options, stop);
}

DrawdownRisk DrawdownRanges(const DrawdownPlan& plan, const RiskOptions& options, std::stop_token stop) {
  if (options.expectedReturn.empty()) return DrawdownRangesAt(plan, options, stop);
  const auto mu = reading::ReadRatePercent(options.expectedReturn);
  if (const Rejected* rejected = RefusalOf(mu)) return Rejected{Input::Return, rejected->reason};
  DrawdownPlan atExpected = plan;
  // The ranges use both the rate and the monthly rate i held in the withdrawal. Assigning the rate
  // alone would leave i at the old one, so the change goes through SetRate, on a copy that spares
  // the caller's plan.
  if (auto refused = SetRate(atExpected.withdrawal, std::get<Currency>(mu))) return *refused;
  return DrawdownRangesAt(atExpected, options, stop);
}

}  // namespace core
