// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include <algorithm>

#include "core/convert.h"
#include "core/parallel.h"

namespace core::paths {
namespace {

// Whether a withdrawal was paid in full: the balance after it, as shown, is
// 0 or more. Only a balance near 0 needs the exact rounding.
bool Paid(double balance) {
  // The two cuts settle nearly every balance cheaply. Between them the figure as shown decides:
  // −0.3 shows as 0 and counts as paid, while −0.49996 becomes −0.5000 and then −1, so it does
  // not.
  if (balance >= 1) return true;
  if (balance < -1) return false;
  return Shown(balance) >= Currency{};
}

// The flag is a template argument, so a savings walk carries no run-out test in its monthly loop.
template <bool drawing>
std::int32_t WalkAs(const Flows& flows, const MonthlyReturns& returns, NormalDraws& draws,
                    std::span<Currency> yearEnds) {
  const std::int32_t months = flows.months();
  const double* atStart = flows.atStart.data();
  const double* atEnd = flows.atEnd.data();
  double balance = flows.opening;
  std::int32_t k = 0;
  // k runs on across the years and is not reset. For 30 months the years end at 12, 24 and 30, so
  // yearEnds needs YearEnds(months) entries for the whole run to be walked.
  for (std::size_t year = 0; year < yearEnds.size(); ++year) {
    const std::int32_t end = std::min(months, k + 12);
    for (; k < end; ++k) {
      const double g = returns.Growth(draws.Next());
      // The balance is carried unrounded from month to month. Only the figures written out are
      // rounded, so rounding never feeds back into the path.
      balance = (balance + atStart[k]) * g + atEnd[k];
      if (drawing && balance < 1 && !Paid(balance)) {
        // The year being walked is cleared too, since its end is not reached. Running out at k =
        // 30 zeroes the third year and those after it and returns month 31; counting from 1 leaves
        // 0 free to mean the money lasted.
        std::fill(yearEnds.begin() + static_cast<std::ptrdiff_t>(year), yearEnds.end(), Currency{});
        return k + 1;
      }
    }
    yearEnds[year] = Shown(balance);
  }
  return 0;
}

// Small enough to share the work evenly, large enough that neighbouring
// threads seldom write one cache line.
constexpr std::int64_t kPathsPerChunk = 64;

}  // namespace

Currency Shown(double balance) {
  // Rounding twice is deliberate to the result: 0.49996 becomes 0.5000 and then 1. If either step
  // leaves the range, the figure is Currency::Max().
  const Converted<Currency> four = ToCurrency(balance);
  if (!four) return Currency::Max();
  const Converted<Currency> whole = four->RoundedToUnits();
  return whole ? *whole : Currency::Max();
}

std::int32_t Walk(const Flows& flows, const MonthlyReturns& returns, NormalDraws& draws,
                  std::span<Currency> yearEnds) {
  return flows.drawing ? WalkAs<true>(flows, returns, draws, yearEnds) : WalkAs<false>(flows, returns, draws, yearEnds);
}

bool WalkEach(std::int32_t months, const Draws& draws, bool alike, std::stop_token stop, const PathWalk& walk,
              Columns& columns) {
  columns.runs = draws.runs;
  columns.yearEnds = YearEnds(months);
  const auto runs = static_cast<std::size_t>(columns.runs);
  const auto years = static_cast<std::size_t>(columns.yearEnds);
  // Resets whatever the columns held. After a stop, paths not walked keep these zeros, which look
  // like real figures, so the result counts only when true is returned.
  columns.figures.assign(runs * years, Currency{});
  columns.runOut.assign(runs, 0);
  const auto pathEnds = [&](std::int64_t p) {
    return std::span<Currency>(columns.figures).subspan(static_cast<std::size_t>(p) * years, years);
  };
  const std::int64_t walked = alike ? 1 : draws.runs;
  const bool done = InParallel(walked, kPathsPerChunk, draws.threads, stop, [&](std::int64_t begin, std::int64_t end) {
    for (std::int64_t p = begin; p < end; ++p) {
      // The generator is built afresh from the seed and the path's number, so neither the thread
      // nor the chunk affects a path's draws. Each path writes only its own stretch and its own
      // runOut entry, so no lock is needed.
      NormalDraws normals(draws.seed, static_cast<std::uint64_t>(p));
      columns.runOut[static_cast<std::size_t>(p)] = walk(normals, pathEnds(p));
    }
  });
  for (std::size_t p = 1; alike && p < runs; ++p) {
    std::copy(pathEnds(0).begin(), pathEnds(0).end(), pathEnds(static_cast<std::int64_t>(p)).begin());
    columns.runOut[p] = columns.runOut[0];
  }
  return done;
}

bool WalkAll(const Flows& flows, const MonthlyReturns& returns, const Draws& draws,
             std::span<const Currency> riskless, std::stop_token stop, Columns& columns) {
  if (returns.riskless()) {
    // The plan's own figures, not the paths' doubles.
    return WalkEach(flows.months(), draws, true, stop, [&](NormalDraws&, std::span<Currency> yearEnds) {
      // Needs one riskless figure for each year's end and no more, as the copy is not bounded by
      // yearEnds.
      std::copy(riskless.begin(), riskless.end(), yearEnds.begin());
      return 0;
    }, columns);
  }
  return WalkEach(flows.months(), draws, false, stop, [&](NormalDraws& normals, std::span<Currency> yearEnds) {
    return Walk(flows, returns, normals, yearEnds);
  }, columns);
}

std::int32_t WalkDrawdown(const Drawdown& drawdown, const MonthlyReturns& returns, NormalDraws& draws,
                          std::span<Currency> yearEnds) {
  const std::int32_t period = PeriodMonths(drawdown.rule);
  std::vector<double> growths(static_cast<std::size_t>(drawdown.count));
  for (double& growth : growths) {
    growth = returns.Growth(draws.Next());
    // One draw a month, multiplied up to one growth a withdrawal period: with a period of 12,
    // twelve draws make one factor.
    for (std::int32_t month = 1; month < period; ++month) growth *= returns.Growth(draws.Next());
  }
  Drawdown path = drawdown;
  path.growths = growths;
  const DrawdownRun run = RunDrawdown(path, true);
  // From the year it ran out in, nothing; past the range, beyond any figure.
  const std::size_t out = run.runsOutMonth ? static_cast<std::size_t>((*run.runsOutMonth - 1) / 12) : yearEnds.size();
  // The run-out test comes first, so a year the run also recorded still shows 0. Month 24 gives
  // (24 − 1) / 12 = 1, the second year; month 25 gives the third.
  for (std::size_t y = 0; y < yearEnds.size(); ++y) {
    if (y >= out) yearEnds[y] = Currency{};
    else if (y < run.years.size()) yearEnds[y] = Currency::FromWhole(run.years[y].balance);
    else yearEnds[y] = Currency::Max();
  }
  return run.runsOutMonth.value_or(0);
}

Flows FlowsOf(const stream::Stream& stream, bool drawing) {
  Flows flows;
  flows.opening = stream.opening().ToDouble();
  flows.drawing = drawing;
  const auto months = static_cast<std::size_t>(stream.steps());
  flows.atStart.assign(months, 0);
  flows.atEnd.assign(months, 0);
  // Whole yen in doubles: flows falling in one month add exactly.
  std::size_t offset = 0;
  for (const stream::Piece& piece : stream.pieces()) {
    const stream::Run* runs = stream.runs(piece);
    for (std::size_t r = 0; r < piece.runCount; ++r) {
      std::vector<double>& into = runs[r].atStart ? flows.atStart : flows.atEnd;
      // A run's months count from 1 within its piece, and offset adds the pieces before. With
      // offset 12, first 3 and every 6, j = 1 lands at index 20, the plan's month 21.
      for (std::int32_t j = 0; j < runs[r].count; ++j)
        into[offset + static_cast<std::size_t>(runs[r].first + runs[r].every * j - 1)] += runs[r].amount.ToDouble();
    }
    offset += static_cast<std::size_t>(piece.steps);
  }
  return flows;
}

SavingsMoney SavingsMoneyOf(const plan::Plan& plan, std::int32_t months) {
  stream::Stream stream;
  // The flows, the deposits and the riskless balances are all read from this one stream, so they
  // agree on where the deposits stop.
  plan::Flows(plan, months, plan::NisaStop(plan, months), stream);
  SavingsMoney money{FlowsOf(stream, false), {}, {}};
  for (std::int32_t y = 0; y < YearEnds(months); ++y) {
    const std::int32_t end = MonthsTo(y, months);
    money.deposited.push_back(stream::Paid(stream, end));
    const Converted<Currency> balance = stream::Shown(stream, end);
    money.riskless.push_back(balance ? *balance : Currency::Max());
  }
  return money;
}

}  // namespace core::paths
