// What one press of Execute costs, and its parts. The floor to compare with is
// the arithmetic itself: three pow calls and seven formats.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/calc.h"
#include "core/convert.h"
#include "core/format.h"

namespace {

// A typical press, and the largest inputs each tab takes.
void BM_CalcSiyourai(benchmark::State& state, const char* principal, const char* years,
                     const char* rate) {
  for (auto _ : state) benchmark::DoNotOptimize(core::CalcSiyourai(principal, years, rate));
}
BENCHMARK_CAPTURE(BM_CalcSiyourai, typical, "1,000,000", "10", "3.5");
BENCHMARK_CAPTURE(BM_CalcSiyourai, largest, "100,000,000", "30", "50");

void BM_CalcGenzai(benchmark::State& state, const char* total, const char* years,
                   const char* rate) {
  for (auto _ : state) benchmark::DoNotOptimize(core::CalcGenzai(total, years, rate));
}
BENCHMARK_CAPTURE(BM_CalcGenzai, typical, "1,000,000", "10", "3.5");
BENCHMARK_CAPTURE(BM_CalcGenzai, largest, "241,188,227,426,903", "30", "50");

void BM_ParseCurrency(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::ParseCurrency("241,188,227,426,903"));
}
BENCHMARK(BM_ParseCurrency);

void BM_ToCurrency(benchmark::State& state, double value) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(core::ToCurrency(value));
  }
}
BENCHMARK_CAPTURE(BM_ToCurrency, quick, 162.8894626777442);
BENCHMARK_CAPTURE(BM_ToCurrency, decimal, 241188227426903.06);

void BM_FormatPatternCurrency(benchmark::State& state) {
  const auto value = core::Currency::FromCount(2411882274269030000);
  for (auto _ : state) benchmark::DoNotOptimize(core::FormatPattern(value, core::kAmountPattern));
}
BENCHMARK(BM_FormatPatternCurrency);

void BM_FormatPatternDouble(benchmark::State& state) {
  double yield = 6.393442622950819;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yield);
    benchmark::DoNotOptimize(core::FormatPattern(yield, core::kYieldPattern));
  }
}
BENCHMARK(BM_FormatPatternDouble);

void BM_FormatPatternText(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(core::FormatPattern("1,2345", core::kPrincipalFieldPattern));
}
BENCHMARK(BM_FormatPatternText);

// The floor: the three compoundings of one press, without any text.
void BM_ThreePow(benchmark::State& state) {
  double rate = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rate);
    benchmark::DoNotOptimize(std::pow(1 + rate, 30.0));
    benchmark::DoNotOptimize(std::pow(1 + rate / 2, 60.0));
    benchmark::DoNotOptimize(std::pow(1 + rate / 12, 360.0));
  }
}
BENCHMARK(BM_ThreePow);

}  // namespace
