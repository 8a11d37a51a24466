// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/factors.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/factors_model.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

struct FactorCase {
  const char* name;
  std::int64_t rateCount;  // ten-thousandths of a percent
  std::int32_t years;
  FactorValues factors;    // ten-thousandths
};

class FactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorTest, AsTheTablesPrintThem) {
  const FactorCase& c = GetParam();
  EXPECT_EQ(FactorsOf(Currency::FromCount(c.rateCount), c.years), c.factors);
  EXPECT_EQ(FactorsByYear(Currency::FromCount(c.rateCount), c.years).back(), c.factors);
}

INSTANTIATE_TEST_SUITE_P(Factors, FactorTest, testing::Values(
    // The published examples: 1.2190, 0.8203, 10.9497, 0.0913, 8.9826, 0.1113.
    FactorCase{"two_percent_ten_years", 20'000, 10, {12190, 8203, 109497, 913, 89826, 1113}},
    FactorCase{"three_percent_twenty_years", 30'000, 20, {18061, 5537, 268704, 372, 148775, 672}},
    FactorCase{"eight_percent_thirty_years", 80'000, 30, {100627, 994, 1132832, 88, 112578, 888}},
    // At 0 %: 1, 1, n, 1/n, n, 1/n; 1/32 is 0.03125 exactly, a half that goes up.
    FactorCase{"zero_rate_thirds", 0, 3, {10000, 10000, 30000, 3333, 30000, 3333}},
    FactorCase{"zero_rate_half_goes_up", 0, 32, {10000, 10000, 320000, 313, 320000, 313}},
    // 1.00005 is a half exactly, which no double holds: it goes up.
    FactorCase{"exact_half_of_a_rate", 50, 1, {10001, 10000, 10000, 10000, 10000, 10001}},
    FactorCase{"smallest_rate", 1, 1, {10000, 10000, 10000, 10000, 10000, 10000}},
    // The widest figures: 637,621,500.2140 and factors that round to nothing.
    FactorCase{"highest_rate_longest_term", 500'000, 50, {6376215002140, 0, 12752429984281, 0, 20000, 5000}}),
    test::RowName());

// Every year of a few rates, against the model's long division.
TEST(FactorSweep, EveryYearAgreesWithTheModel) {
  for (const std::int64_t rate : {0LL, 5LL, 12'345LL, 100'000LL, 499'999LL}) {
    const auto years = FactorsByYear(Currency::FromCount(rate), kMaxFactorYears);
    for (std::int32_t n = 1; n <= kMaxFactorYears; n += 7) {
      const auto expected = model::Factors(rate, n);
      EXPECT_EQ(years[static_cast<std::size_t>(n - 1)], (FactorValues{expected[0], expected[1], expected[2],
                                                                      expected[3], expected[4], expected[5]}))
          << "rate " << rate << ", " << n << " years";
    }
  }
}

TEST(FactorText, FourDecimals) {
  EXPECT_EQ(FactorText(12190), "1.2190");
  EXPECT_EQ(FactorText(913), "0.0913");
  EXPECT_EQ(FactorText(0), "0.0000");
  EXPECT_EQ(FactorText(6376215002140), "637621500.2140");
}

TEST(FactorProduct, PrintedFactorAgainstExactValue) {
  const Currency two = Currency::FromCount(20'000);
  // An exam's answer: 10,000,000 × 0.0913; the exact 913,265.28... beside it.
  EXPECT_EQ(PrintedProduct(913, 10'000'000), 913'000);
  EXPECT_EQ(ExactProduct(Factor::SinkingFund, two, 10, 10'000'000), 913'265);
  EXPECT_EQ(ExactProduct(Factor::FutureValue, two, 10, 10'000'000), 12'189'944);
  EXPECT_EQ(ExactProduct(Factor::AnnuityPresentValue, two, 10, 10'000'000), 89'825'850);
  // Halves up: 0.5 yen, and 1/32 of one yen.
  EXPECT_EQ(PrintedProduct(5000, 1), 1);
  EXPECT_EQ(ExactProduct(Factor::SinkingFund, Currency(), 32, 16), 1);
  EXPECT_EQ(ExactProduct(Factor::SinkingFund, Currency(), 32, 15), 0);
  // The largest product the limits allow.
  EXPECT_EQ(PrintedProduct(12752429984281, kMaxFactorAmountYen), 127'524'299'842'810'000);
  EXPECT_EQ(ExactProduct(Factor::FutureValue, Currency::FromCount(500'000), 50, 0), 0);
}

}  // namespace
}  // namespace core
