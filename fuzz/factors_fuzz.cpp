// SPDX-License-Identifier: GPL-3.0-or-later
// The six factors of any rate and term, and their products with an amount,
// held to the plain model of them: three bytes choose the rate (0 ... 50 %
// in ten-thousandths of a percent), one the term, four the amount.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/factors.h"
#include "fuzz/factors_model.h"

namespace {

[[noreturn]] void Fail(const char* what, std::int64_t rate, int years) {
  std::fprintf(stderr, "%s: rate %lld ten-thousandths of a percent, %d years\n", what,
               static_cast<long long>(rate), years);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  const std::int64_t rate = ((data[0] << 16) | (data[1] << 8) | data[2]) % 500'001;
  const int years = data[3] % core::kMaxFactorYears + 1;
  const std::uint32_t bytes =
      (static_cast<std::uint32_t>(data[4]) << 24) | (data[5] << 16) | (data[6] << 8) | data[7];
  const std::int64_t amount = bytes % (core::kMaxFactorAmountYen + 1);
  const core::Currency percent = core::Currency::FromCount(rate);

  const auto expected = model::Factors(rate, years);
  const core::FactorValues shown = core::FactorsOf(percent, years);
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != expected[i]) Fail(std::string(core::kFactors[i].key).c_str(), rate, years);
  if (core::FactorsByYear(percent, years).back() != shown) Fail("year by year", rate, years);

  const auto fractions = model::FactorFractions(rate, years);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto u = static_cast<std::uint64_t>(amount);
    if (core::PrintedProduct(shown[i], amount) != model::RoundHalfUp(std::to_string(shown[i]), u, "10000"))
      Fail("printed product", rate, years);
    if (core::ExactProduct(core::kFactors[i].factor, percent, years, amount) !=
        model::RoundHalfUp(fractions[i].numerator, u, fractions[i].denominator))
      Fail("exact product", rate, years);
  }
  return 0;
}
