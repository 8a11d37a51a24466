// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths of returns over a stream of money (core/stream.h): a path is the
// stream with a rate of its own each month, the flows the plan's own and the
// same on every path. Each month the balance takes the flows at its start
// (s, which earn the month), grows by the month's drawn growth g, and takes
// the flows at its end (e): b ← (b + s) g + e. A withdrawal is a negative
// flow. Internal to the core.

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include "core/currency.h"
#include "core/drawdown.h"
#include "core/normal.h"
#include "core/plan.h"
#include "core/returns.h"
#include "core/stream.h"

namespace core::paths {

struct Flows {
  double opening = 0;           // the balance before the first month
  std::vector<double> atStart;  // month k's flows at its start, at k − 1
  std::vector<double> atEnd;    // and at its end
  bool drawing = false;  // withdrawals: a path runs out at the first not paid in full

  std::int32_t months() const { return static_cast<std::int32_t>(atEnd.size()); }
};

// A stream's flows month by month, its pieces' rates left to the path.
Flows FlowsOf(const stream::Stream& stream, bool drawing);

// The number of year ends of a run of m months, the last perhaps a part year's.
constexpr std::int32_t YearEnds(std::int32_t months) { return (months + 11) / 12; }
// The months from the start to the end of year y + 1.
constexpr std::int32_t MonthsTo(std::int32_t y, std::int32_t months) {
  return 12 * (y + 1) < months ? 12 * (y + 1) : months;
}

// The balance as shown: to four decimals and whole yen, halves away from
// zero; Currency::Max() beyond the range.
Currency Shown(double balance);

// Walks one path, writing its balance as shown at each year's end into
// `yearEnds` (0 once run out); gives the month it ran out, 0 when it did not.
std::int32_t Walk(const Flows& flows, const MonthlyReturns& returns, NormalDraws& draws,
                  std::span<Currency> yearEnds);

// How many paths, from which seed, on how many threads.
struct Draws {
  std::int32_t runs = 0;
  std::uint64_t seed = 0;
  int threads = 1;
};

// Every path's figure at each year's end, a path's side by side, so that
// each thread writes only the stretch of the paths it walks.
struct Columns {
  std::int32_t runs = 0;
  std::int32_t yearEnds = 0;
  std::vector<Currency> figures;     // path p's of year y at p × yearEnds + y
  std::vector<std::int32_t> runOut;  // the month each path ran out, 0 for none

  // Year y's figures of every path, in the paths' order.
  std::vector<Currency> Year(std::int32_t y) const {
    std::vector<Currency> year(static_cast<std::size_t>(runs));
    for (std::size_t p = 0; p < year.size(); ++p)
      year[p] = figures[p * static_cast<std::size_t>(yearEnds) + static_cast<std::size_t>(y)];
    return year;
  }
};

// One path walked from its draws: its figure at each year's end written
// into `yearEnds` (0 once run out), the month it ran out given, 0 for none.
using PathWalk = std::function<std::int32_t(NormalDraws& draws, std::span<Currency> yearEnds)>;

// Walks every path of a run of `months`, path p drawing from its own
// stream; false when stopped. Where every path is `alike` (at σ = 0, with
// nothing to draw), one is walked and the others are its copies.
bool WalkEach(std::int32_t months, const Draws& draws, bool alike, std::stop_token stop, const PathWalk& walk,
              Columns& columns);

// Walks every path over the flows. At σ = 0 every path is the plan's own
// figures, `riskless`, one a year's end.
bool WalkAll(const Flows& flows, const MonthlyReturns& returns, const Draws& draws,
             std::span<const Currency> riskless, std::stop_token stop, Columns& columns);

// A drawdown withdrawal by withdrawal (core/drawdown.h) on one path: each
// period grows by the product of its months' drawn growth, and the
// withdrawals follow the drawdown's rule and tax on the balances the path
// leaves. A year's end past the range is Currency::Max().
std::int32_t WalkDrawdown(const Drawdown& drawdown, const MonthlyReturns& returns, NormalDraws& draws,
                          std::span<Currency> yearEnds);

// A savings plan's money: its stream's flows (core/plan.h), NISA's stop
// counted.
struct SavingsMoney {
  Flows flows;
  std::vector<Currency> deposited;  // by each year's end
  std::vector<Currency> riskless;   // the plan's balance at each year's end
};

SavingsMoney SavingsMoneyOf(const plan::Plan& plan, std::int32_t months);

}  // namespace core::paths
