// SPDX-License-Identifier: GPL-3.0-or-later
// A plan whose deposits change (a raise, a change and two lump sums over 50
// years) beside its floor: each year's raised deposit and the balance
// carried a year at a time, bare. Its goal is at most twice the floor.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <variant>

#include "core/savings.h"

namespace {

const core::Convention kChanging{.schedule = {.raise = "2", .changes = "30:0", .lumps = "10:1000000,20:1000000"}};

void BM_ChangingPlan(benchmark::State& state) {
  const core::SavingsPlan plan =
      std::get<core::SavingsPlan>(core::ReadSavings("1,000,000", "30,000", "50", "3", kChanging));
  for (auto _ : state) benchmark::DoNotOptimize(core::Savings(plan));
}
BENCHMARK(BM_ChangingPlan);

// The same plan steady, for what the changes add.
void BM_SteadyPlan(benchmark::State& state) {
  const core::SavingsPlan plan = std::get<core::SavingsPlan>(core::ReadSavings("1,000,000", "30,000", "50", "3"));
  for (auto _ : state) benchmark::DoNotOptimize(core::Savings(plan));
}
BENCHMARK(BM_SteadyPlan);

volatile double initialSum = 1'000'000, firstDeposit = 30'000, lumpSum = 1'000'000, yearlyRate = 3, raisePercent = 2;

// A figure's digits, as a text is written.
std::array<char, 24> Digits(std::int64_t yen) {
  std::array<char, 24> digits{};
  std::to_chars(digits.data(), digits.data() + digits.size(), yen);
  return digits;
}

// Each year's deposit from the raise's growth, floored; the balance grown a
// year at a time with its lump sum and twelve deposits; the two figures.
void BM_ChangingPlanFloor(benchmark::State& state) {
  for (auto _ : state) {
    const double i = yearlyRate / 100 / 12, g = 1 + raisePercent / 100;
    const double year = std::pow(1 + i, 12.0), deposits = (year - 1) / i;
    double balance = initialSum, paid = initialSum, growth = 1;
    for (int y = 1; y <= 50; ++y) {
      const double lump = y == 10 || y == 20 ? lumpSum : 0;
      const double d = y < 30 ? std::floor(firstDeposit * growth) : 0;
      growth *= g;
      balance = (balance + lump) * year + d * deposits;
      paid += lump + 12 * d;
    }
    benchmark::DoNotOptimize(std::array{Digits(std::llround(balance)), Digits(std::llround(paid))});
  }
}
BENCHMARK(BM_ChangingPlanFloor);

}  // namespace
