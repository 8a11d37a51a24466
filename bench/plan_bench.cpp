// SPDX-License-Identifier: GPL-3.0-or-later
// The savings rules beside their floors: a 50-year schedule, and the search
// for the principal a target needs after tax at the largest total. Each
// floor does the same pows and the same number of figures bare, in doubles
// and plain integers, written with to_chars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/calc.h"
#include "core/savings.h"

namespace {

std::string Grouped(std::int64_t yen) {
  std::array<char, 24> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), yen).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  std::string text;
  text.reserve(count + count / 3);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::int64_t Tax(std::int64_t interest) { return interest <= 0 ? 0 : interest * 15315 / 100000 + interest / 20; }

void BM_SavingsSchedule(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::SavingsByYear("1,000,000", "30,000", "50", "3.5"));
}
BENCHMARK(BM_SavingsSchedule);

// Inputs read afresh each time, so that nothing is worked out ahead (see
// core_bench.cpp on DoNotOptimize and doubles).
volatile double initialSum = 1'000'000, monthlyDeposit = 30'000, planRate = 3.5;
volatile double largestTotal = 241'188'227'426'903, longestTerm = 30, highestRate = 0.5;

void BM_SavingsScheduleFloor(benchmark::State& state) {
  for (auto _ : state) {
    const double p0 = initialSum, d = monthlyDeposit, rate = planRate;
    const double i = rate / 100 / 12;
    std::array<std::array<std::string, 2>, 50> texts;
    for (int year = 1; year <= 50; ++year) {
      const double g = std::pow(1 + i, 12.0 * year);
      const auto balance = std::llround(p0 * g + d * (g - 1) / i);
      const auto deposited = static_cast<std::int64_t>(p0 + d * 12 * year);
      texts[year - 1] = {Grouped(balance), Grouped(balance - Tax(balance - deposited))};
    }
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_SavingsScheduleFloor);

void BM_AfterTaxSearch(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(core::Calculate(core::Page::TotalToPrincipal, "241,188,227,426,903", "30", "50",
                                             core::Taxation::AfterTax));
}
BENCHMARK(BM_AfterTaxSearch);

// The page's own pows and figures, then for each scheme the growth once and
// the same probes as the core's search (from the same estimate, widened and
// halved alike), bare.
void BM_AfterTaxSearchFloor(benchmark::State& state) {
  for (auto _ : state) {
    const double target = largestTotal, years = longestTerm, rate = highestRate;
    std::array<std::string, 14> texts;
    const std::array<int, 4> perYear{0, 1, 2, 12};
    for (std::size_t k = 0; k < perYear.size(); ++k) {
      const bool simple = perYear[k] == 0;
      const double growth = simple ? 1 + rate * years : std::pow(1 + rate / perYear[k], years * perYear[k]);
      const double own = simple ? growth : std::pow(1 + rate / perYear[k], years * perYear[k]);
      texts[k] = Grouped(std::llround(target / own));
      const auto reaches = [&](std::int64_t yen) {
        const double exact = static_cast<double>(yen) * growth;
        if (exact > 6e14) return true;  // beyond the amount range, or its tax in 64 bits
        const auto total = std::llround(exact);
        return total - Tax(total - yen) >= target;
      };
      const auto largest = static_cast<std::int64_t>(target);
      std::int64_t high = std::clamp(static_cast<std::int64_t>(target / (1 + 0.79685 * (growth - 1))) + 1,
                                     std::int64_t{1}, largest);
      for (std::int64_t step = 1; !reaches(high); step *= 2) high = std::min(largest, high + step);
      std::int64_t low = high - 1;
      for (std::int64_t step = 1; low > 0 && reaches(low); step *= 2) {
        high = low;
        low = std::max(std::int64_t{0}, low - step);
      }
      while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (reaches(middle) ? high : low) = middle;
      }
      texts[4 + k] = Grouped(high);
      if (!simple) {
        texts[7 + k] = Grouped(static_cast<std::int64_t>((target - own) / years / own * 10000));
        texts[10 + k] = Grouped(static_cast<std::int64_t>((target - high) / years / high * 10000));
      }
    }
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_AfterTaxSearchFloor);

}  // namespace
