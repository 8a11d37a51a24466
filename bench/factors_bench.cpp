// SPDX-License-Identifier: GPL-3.0-or-later
// A planning table (係数表) as a textbook prints it: six factors over 50
// years at ten rates, each rounded exactly. The goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <array>

#include "core/factors.h"

namespace {

void BM_FactorTable(benchmark::State& state) {
  // 1 ... 10 %, and one rate with four decimals.
  constexpr std::array<std::int64_t, 10> kRates{10'000, 20'000, 30'000, 40'000, 50'000,
                                                60'000, 70'000, 80'000, 90'000, 12'345};
  for (auto _ : state) {
    for (const std::int64_t rate : kRates)
      benchmark::DoNotOptimize(core::FactorsByYear(core::Currency::FromCount(rate), core::kMaxFactorYears));
  }
}
BENCHMARK(BM_FactorTable)->Unit(benchmark::kMicrosecond);

// The worst case of one: every factor decided on the exact ratio (50 %, 50
// years, where a double's error spans the rounding step).
void BM_FactorsExact(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::FactorsOf(core::Currency::FromCount(500'000), 50));
}
BENCHMARK(BM_FactorsExact)->Unit(benchmark::kMicrosecond);

}  // namespace
