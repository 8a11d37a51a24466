// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions of the drawdown equation, each a search that works out
// at most 16 drawdowns (the counter `evaluations`, which the run reports and
// holds to that), a century of 定率 sales taxed one by one, and a plan for a
// life of 100 years, saved, held and drawn down, as the planner recalculates
// it while the user types: well inside a 16 ms frame.
#include <benchmark/benchmark.h>

#include "core/life_plan.h"
#include "core/spending.h"

namespace {

template <typename Figures>
void Count(benchmark::State& state, const Figures& figures) {
  state.counters["evaluations"] = figures.evaluations;
  if (figures.evaluations > 16) state.SkipWithError("the search worked out more than 16 drawdowns");
}

void BM_FundFor(benchmark::State& state) {
  const auto way = static_cast<core::WithdrawalWay>(state.range(0));
  const core::Convention convention{.inflation = way == core::WithdrawalWay::Indexed ? "2" : ""};
  core::FundOutcome outcome;
  for (auto _ : state) benchmark::DoNotOptimize(outcome = core::FundFor("300000", "30", "3", convention, way));
  Count(state, std::get<core::FundFigures>(outcome));
}
BENCHMARK(BM_FundFor)->Arg(static_cast<int>(core::WithdrawalWay::Fixed))->Arg(static_cast<int>(core::WithdrawalWay::Indexed));

void BM_RateToWithdraw(benchmark::State& state) {
  const auto way = static_cast<core::WithdrawalWay>(state.range(0));
  const core::Convention convention{.inflation = way == core::WithdrawalWay::Indexed ? "2" : ""};
  core::WithdrawalRateOutcome outcome;
  for (auto _ : state)
    benchmark::DoNotOptimize(outcome = core::RateToWithdraw("50000000", "300000", "30", convention, way));
  Count(state, std::get<core::WithdrawalRateFigures>(outcome));
}
BENCHMARK(BM_RateToWithdraw)
    ->Arg(static_cast<int>(core::WithdrawalWay::Fixed))
    ->Arg(static_cast<int>(core::WithdrawalWay::Indexed));

void BM_PercentCenturyTaxed(benchmark::State& state) {
  const core::DrawdownOptions percent{core::WithdrawalWay::Percent, "4", true, "30000000", false};
  for (auto _ : state) benchmark::DoNotOptimize(core::Draw("100000000", "5", {"", "100"}, {}, percent));
}
BENCHMARK(BM_PercentCenturyTaxed);

// 45 years of deposits, 5 held, 50 of monthly 定率 sales taxed one by one.
void BM_LifePlanCentury(benchmark::State& state) {
  core::LifePlanInputs in;
  in.saving.initial = core::Currency::FromWhole(1'000'000);
  in.saving.monthly = core::Currency::FromWhole(30'000);
  in.saving.rate = core::Currency::FromWhole(4);
  in.saving.months = 12 * 50;  // saved, then held
  in.drawingMonths = 12 * 50;
  in.saving.terms.schedule.depositYears = 45;
  in.age = 20;
  in.way = core::WithdrawalWay::Percent;
  in.percent = core::Currency::FromWhole(4);
  in.afterTax = true;
  core::LifePlanOutcome outcome;
  for (auto _ : state) benchmark::DoNotOptimize(outcome = core::LifePlan(in));
  if (std::get<core::LifePlanFigures>(outcome).byYear.size() != 100) state.SkipWithError("not a century");
}
BENCHMARK(BM_LifePlanCentury)->Unit(benchmark::kMicrosecond);

}  // namespace
