// SPDX-License-Identifier: GPL-3.0-or-later
// The one search every question is, and the questions whose figure can dip:
// after tax the shortest term and the lowest rate are the first that reach,
// not merely one whose step before falls short.
#include "core/search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/savings.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

struct SearchCase {
  const char* name;
  std::int64_t answer;
  std::optional<std::int64_t> guess;
  int mostTests;  // what the search may cost
};

class SmallestTest : public testing::TestWithParam<SearchCase> {};

// Over 0 ... 10^8, "at least the answer": halving alone, or from a guess.
TEST_P(SmallestTest, FindsTheFirstThatHoldsWithinItsCost) {
  const SearchCase& c = GetParam();
  int tests = 0;
  const auto holds = [&](std::int64_t n) {
    ++tests;
    return n >= c.answer;
  };
  EXPECT_EQ(search::Smallest(0, 100'000'000, holds, c.guess), c.answer);
  EXPECT_LE(tests, c.mostTests);
  // The last that falls short, the same search turned over.
  tests = 0;
  const auto shortOf = [&](std::int64_t n) {
    ++tests;
    return n < c.answer;
  };
  EXPECT_EQ(search::Largest(-1, 100'000'000, shortOf, c.guess ? std::optional(*c.guess - 1) : std::nullopt),
            c.answer - 1);
  EXPECT_LE(tests, c.mostTests);
}

INSTANTIATE_TEST_SUITE_P(Searches, SmallestTest, testing::Values(
    SearchCase{"halving", 12'345'678, std::nullopt, 27},
    SearchCase{"at_the_low_end", 0, std::nullopt, 27},
    SearchCase{"at_the_high_end", 100'000'000, std::nullopt, 27},
    SearchCase{"guess_exact", 12'345'678, 12'345'678, 2},
    SearchCase{"guess_one_under", 12'345'678, 12'345'677, 2},
    SearchCase{"guess_three_over", 12'345'678, 12'345'681, 6},
    SearchCase{"guess_far_off_still_bounded", 12'345'678, 99'000'000, 60},
    SearchCase{"guess_beyond_the_range", 100'000'000, 200'000'000, 3}),
    test::RowName());

// A figure that dips: 0 1 2 3 2 3 4 ... reaching 3 first at step 3, though
// halving might land on step 5 with step 4 short.
TEST(FirstReaching, FindsTheStepBeforeADip) {
  const std::vector<int> figure{0, 1, 2, 3, 2, 3, 4, 5, 6, 7};
  const auto reaches = [&](std::int64_t n) { return figure[static_cast<std::size_t>(n)] >= 3; };
  // Within a yen of the figure: it may reach where figure + 1 reaches.
  const auto mayReach = [&](std::int64_t n) { return static_cast<int>(n) + 1 >= 3; };
  EXPECT_EQ(search::FirstReaching(0, 9, mayReach, reaches), 3);
}

struct FirstStepCase {
  const char* name;
  std::string (*answer)();  // the term in months, or the rate's text
  std::string expected;
};

class AfterTaxTest : public testing::TestWithParam<FirstStepCase> {};

TEST_P(AfterTaxTest, IsTheFirstStepThatReaches) { EXPECT_EQ(GetParam().answer(), GetParam().expected); }

Convention Effective() {
  Convention convention;
  convention.basis = RateBasis::Effective;
  return convention;
}

INSTANTIATE_TEST_SUITE_P(Dips, AfterTaxTest, testing::Values(
    // Month 18 reaches 2,564,686 after tax; 19 dips below it, 20 reaches again.
    FirstStepCase{"term_before_a_dip",
                  [] {
                    return std::to_string(std::get<TermFigures>(TermFor("2564686", "2564669", "0", "0.0005",
                                                                        Taxation::AfterTax, Effective()))
                                              .months);
                  },
                  "18"},
    // 1,016 yen for a year at 1.81 % is 1,033 after tax; so is it at 2.00 %.
    FirstStepCase{"rate_before_a_dip",
                  [] { return RateText(std::get<RateFigures>(RateFor("1033", "1016", "0", "1", Taxation::AfterTax)).rate); },
                  "1.81"},
    FirstStepCase{"term_without_a_dip",
                  [] {
                    return std::to_string(
                        std::get<TermFigures>(TermFor("20000000", "0", "30000", "3", Taxation::AfterTax)).months);
                  },
                  "417"}),
    test::RowName());

}  // namespace
}  // namespace core
