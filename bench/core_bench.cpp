// SPDX-License-Identifier: GPL-3.0-or-later
// What one press of Execute costs, and its parts, beside the floor: the
// arithmetic and text work a press cannot do without.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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

// A double read afresh each time. (benchmark::DoNotOptimize on a double
// lvalue hands back garbage with this compiler and library: a subnormal.)
volatile double input;

void BM_ToCurrency(benchmark::State& state, double value) {
  input = value;
  for (auto _ : state) benchmark::DoNotOptimize(core::ToCurrency(input));
}
BENCHMARK_CAPTURE(BM_ToCurrency, yearly_total, 162.8894626777442);
BENCHMARK_CAPTURE(BM_ToCurrency, largest_total, 241188227426903.06);

void BM_FormatPatternCurrency(benchmark::State& state) {
  const auto value = core::Currency::FromCount(2411882274269030000);
  for (auto _ : state) benchmark::DoNotOptimize(core::FormatPattern(value, core::kAmountPattern));
}
BENCHMARK(BM_FormatPatternCurrency);

void BM_FormatPatternDouble(benchmark::State& state) {
  input = 6.393442622950819;
  for (auto _ : state) benchmark::DoNotOptimize(core::FormatPattern(input, core::kYieldPattern));
}
BENCHMARK(BM_FormatPatternDouble);

void BM_FormatPatternText(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(core::FormatPattern("1,2345", core::kPrincipalFieldPattern));
}
BENCHMARK(BM_FormatPatternText);

// The floor: the irreducible work of one press and nothing else. The three
// texts read with from_chars, three pow, seven figures rounded and written as
// grouped texts with to_chars. The calculations are reported against it.
double ReadNumber(std::string_view text) {
  double value = 0;
  // The amount's groups are read one by one; the others have none.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    double group = 0;
    std::from_chars(text.data() + start, text.data() + comma, group);
    value = value * (comma < text.size() ? 1000 : 1) + group;
    start = comma + 1;
  }
  return value;
}

std::string Grouped(double value, int decimals) {
  const double scale = decimals == 0 ? 1 : 100;
  const auto scaled = static_cast<long long>(std::llround(value * scale));
  std::array<char, 24> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), scaled).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  const std::size_t whole = count - static_cast<std::size_t>(decimals);
  std::string text;
  text.reserve(count + count / 3 + 1);
  for (std::size_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  if (decimals > 0) text.append(".").append(digits.data() + whole, digits.data() + count);
  return text;
}

void BM_Floor(benchmark::State& state, const char* amount, const char* years, const char* rate) {
  for (auto _ : state) {
    const double a = ReadNumber(amount);
    const double n = ReadNumber(years);
    const double r = ReadNumber(rate) / 100;
    const double yearly = a * std::pow(1 + r, n);
    const double halfYearly = a * std::pow(1 + r / 2, 2 * n);
    const double monthly = a * std::pow(1 + r / 12, 12 * n);
    std::array<std::string, 7> texts{
        Grouped(a * (1 + r * n), 0), Grouped(yearly, 0), Grouped(halfYearly, 0),
        Grouped(monthly, 0), Grouped((yearly - a) / n / a * 100, 2),
        Grouped((halfYearly - a) / n / a * 100, 2), Grouped((monthly - a) / n / a * 100, 2)};
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK_CAPTURE(BM_Floor, typical, "1,000,000", "10", "3.5");
BENCHMARK_CAPTURE(BM_Floor, largest, "100,000,000", "30", "50");
BENCHMARK_CAPTURE(BM_Floor, largest_total, "241,188,227,426,903", "30", "50");

}  // namespace
