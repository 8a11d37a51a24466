// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges of outcomes: one path-month beside its floor, and a full run over
// the machine's threads. The floor is what a path-month cannot do without:
// one normal draw, one exp and one multiply-add, in a loop that carries the
// balance as a path does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "core/normal.h"
#include "core/paths.h"
#include "core/portable_math.h"
#include "core/quantities.h"
#include "core/risk.h"

namespace {

// A month's log-growth at 5 % and 15 % a year, read afresh so that nothing
// is worked out ahead.
volatile double monthlyMean = 0.0038, monthlySpread = 0.0433, monthlyDeposit = 30'000;
constexpr int kMonths = 360;

template <double (*exp)(double)>
void PathMonthFloor(benchmark::State& state) {
  core::NormalDraws draws(1, 0);
  const double m = monthlyMean, s = monthlySpread, d = monthlyDeposit;
  for (auto _ : state) {
    double balance = 0;
    for (int k = 0; k < kMonths; ++k) balance = balance * exp(m + s * draws.Next()) + d;
    benchmark::DoNotOptimize(balance);
  }
  state.SetItemsProcessed(state.iterations() * kMonths);
}

double LibraryExp(double x) { return std::exp(x); }

void BM_PathMonthFloor(benchmark::State& state) { PathMonthFloor<core::portable::Exp>(state); }
BENCHMARK(BM_PathMonthFloor);
// The same with the C library's exp, which is not the same on every machine.
void BM_PathMonthFloorLibraryExp(benchmark::State& state) { PathMonthFloor<LibraryExp>(state); }
BENCHMARK(BM_PathMonthFloorLibraryExp);

// The draw alone, for what the floor's parts cost.
void BM_NormalDraw(benchmark::State& state) {
  core::NormalDraws draws(1, 0);
  for (auto _ : state) benchmark::DoNotOptimize(draws.Next());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NormalDraw);

// The paths' own walk, one thread: 1,000 paths of a 30-year plan of monthly
// deposits, each its own stream, its year ends rounded as shown.
void BM_PathMonth(benchmark::State& state) {
  core::paths::Flows flows{0, std::vector<double>(kMonths, 0.0), std::vector<double>(kMonths, 30'000.0), false};
  const core::MonthlyReturns returns(core::ReturnModel::Lognormal, 1.0041666, std::log(1.0041666), 0.15);
  constexpr int kPaths = 1'000;
  core::paths::Columns columns;
  for (auto _ : state) {
    core::paths::WalkAll(flows, returns, {kPaths, 1, 1}, {}, {}, columns);
    benchmark::DoNotOptimize(columns.figures.data());
  }
  state.SetItemsProcessed(state.iterations() * kPaths * kMonths);
}
BENCHMARK(BM_PathMonth)->Unit(benchmark::kMillisecond);

// The planner's quick estimate: 1,000 paths of a 50-year plan with a
// target, on every core but one, as it comes after a keystroke.
void BM_QuickEstimate(benchmark::State& state) {
  const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  core::RiskOptions options{"5", "15", "1000", "", core::ReturnModel::Lognormal, threads};
  for (auto _ : state)
    benchmark::DoNotOptimize(core::SavingsRanges("0", "30000", "50", {}, options, "20000000"));
}
BENCHMARK(BM_QuickEstimate)->UseRealTime()->Unit(benchmark::kMillisecond);

// A whole run as the command line gives it: 10,000 paths of 30 years, their
// spreads and chances, at 1, 2, 4 and 8 threads.
void BM_SavingsRanges(benchmark::State& state) {
  core::RiskOptions options{"5", "15", "", "", core::ReturnModel::Lognormal, static_cast<int>(state.range(0))};
  for (auto _ : state)
    benchmark::DoNotOptimize(core::SavingsRanges("0", "30000", "30", {}, options, "20000000"));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(*core::DefaultValue(core::QuantityOf(core::Calculation::Savings, core::Input::Runs))) * kMonths);
}
// The CPU column is the whole process's: how much work the threads add between them.
BENCHMARK(BM_SavingsRanges)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A drawdown under a way of withdrawing, walked withdrawal by withdrawal on
// each path (定率 of 4 % a year over 30 years from 30,000,000 yen), 10,000
// paths at 1 and 8 threads: what a path-month costs when its balance is
// rounded to the yen and its withdrawal worked out from it every month.
void BM_WayDrawdownRanges(benchmark::State& state) {
  core::RiskOptions options{"4", "15", "", "", core::ReturnModel::Lognormal, static_cast<int>(state.range(0))};
  const core::DrawdownOptions percent{core::WithdrawalWay::Percent, "4", false, "", false};
  for (auto _ : state)
    benchmark::DoNotOptimize(core::DrawdownRanges("30000000", {"", "30"}, {}, percent, options));
  state.SetItemsProcessed(state.iterations() * 10'000 * kMonths);
}
BENCHMARK(BM_WayDrawdownRanges)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
