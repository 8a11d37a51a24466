// SPDX-License-Identifier: GPL-3.0-or-later
// A plan under every option beside its floor (the same pows and figures
// bare), and the searches (term, rate, a withdrawal's length and amount)
// beside one plan of theirs: each search should cost at most 16 plans.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "core/savings.h"
#include "core/withdrawal.h"

namespace {

const core::Convention kEveryOption{.basis = core::RateBasis::Effective,
                                    .timing = core::Timing::Start,
                                    .bonus = "100,000",
                                    .fee = "0.5",
                                    .inflation = "2",
                                    .account = core::Account::Nisa};

// From its texts, read each time; and from its inputs read once, as the
// planner and a batch hand them: what the floor is the floor of.
void BM_PlanWithEveryOptionFromTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::Savings("1,000,000", "30,000", "50", "5", kEveryOption));
}
BENCHMARK(BM_PlanWithEveryOptionFromTexts);

void BM_PlanWithEveryOption(benchmark::State& state) {
  const core::SavingsPlan plan = std::get<core::SavingsPlan>(core::ReadSavings("1,000,000", "30,000", "50", "5", kEveryOption));
  for (auto _ : state) benchmark::DoNotOptimize(core::Savings(plan));
}
BENCHMARK(BM_PlanWithEveryOption);

volatile double initialSum = 1'000'000, monthlyDeposit = 30'000, bonusDeposit = 100'000, rateLessFee = 4.5;

std::string Digits(std::int64_t yen) {
  std::array<char, 24> digits;
  return std::string(digits.data(), std::to_chars(digits.begin(), digits.end(), yen).ptr);
}

// The pows of the rule (the twelfth root, the growth, NISA's hold, two bonus
// months' three each, the deflator) and its two figures, bare.
void BM_PlanWithEveryOptionFloor(benchmark::State& state) {
  for (auto _ : state) {
    const double p0 = initialSum, d = monthlyDeposit, b = bonusDeposit, r = rateLessFee / 100;
    const double i = std::pow(1 + r, 1.0 / 12) - 1, h = 1 + i;
    const double g = std::pow(h, 150.0);
    double balance = p0 * g + d * (g - 1) / i * h;
    for (const double last : {138.0, 144.0})
      balance += b * std::pow(h, 150.0 - last) * (std::pow(h, 12.0 * 12) - 1) / (std::pow(h, 12.0) - 1) * h;
    balance *= std::pow(h, 450.0);
    const double real = balance / std::pow(1.02, 50.0);
    benchmark::DoNotOptimize(std::array{Digits(std::llround(balance)), Digits(std::llround(real))});
  }
}
BENCHMARK(BM_PlanWithEveryOptionFloor);

// One plan of the searches' kind, the unit their costs are read in.
void BM_OnePlan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::Savings("0", "30,000", "33", "3"));
}
BENCHMARK(BM_OnePlan);

void BM_TermSearch(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(core::TermFor("20,000,000", "0", "30,000", "3", core::Taxation::AfterTax));
}
BENCHMARK(BM_TermSearch);

void BM_RateSearch(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(core::RateFor("12,331,010", "0", "30,000", "20", core::Taxation::AfterTax));
}
BENCHMARK(BM_RateSearch);

void BM_WithdrawalLength(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::Withdraw("50,000,000", "1", {.monthly = "100,000", .years = {}}));
}
BENCHMARK(BM_WithdrawalLength);

void BM_WithdrawalAmount(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::Withdraw("50,000,000", "1", {.monthly = {}, .years = "30"}));
}
BENCHMARK(BM_WithdrawalAmount);

}  // namespace
