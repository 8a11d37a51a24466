// SPDX-License-Identifier: GPL-3.0-or-later
// A withdrawal's searches start where the formula is 0, so each costs a
// few balances however far its answer lies, and never more than 16.
#include "core/withdrawal_search.h"

#include <gtest/gtest.h>

#include "core/convention.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// Proves the two searches by each other and by the balances: the largest withdrawal MostPaid finds
// is confirmed with LastPaid, and the last month LastPaid finds is confirmed with Left. Of turns a
// row into the terms both searches take, and a Probes passed by pointer counts the balances each
// one looked at. An answer counts as right only when it holds and the next step, a yen or a month
// further, does not.
struct SearchCase {
  const char* name;
  std::int64_t start;
  std::int64_t ratePercentCount;  // ten-thousandths of a percent
  RateBasis basis;
  bool atStart;
  std::int32_t months;     // for the largest withdrawal
  std::int64_t withdrawal;  // for how long it lasts
};

// A rate count of 10'000 is 1 %. MonthlyRateBeyond takes i, so i is worked out first; std::get
// throws, failing the row, if MonthlyRate gives no double.
withdrawal_search::FixedWithdrawal Of(const SearchCase& c) {
  ConventionValues terms;
  terms.basis = c.basis;
  const Currency rate = Currency::FromCount(c.ratePercentCount);
  const double i = std::get<double>(MonthlyRate(rate, terms));
  return {Currency::FromWhole(c.start), i, MonthlyRateBeyond(rate, terms, i), c.atStart,
          StepRateFraction(rate, terms)};
}

class WithdrawalSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(WithdrawalSearchTest, SearchesTakeAtMostSixteenBalances) {
  const SearchCase& c = GetParam();
  const withdrawal_search::FixedWithdrawal d = Of(c);
  withdrawal_search::Probes most;
  const Currency w = withdrawal_search::MostPaid(d, c.months, &most);
  EXPECT_LE(most.count, 16);
  // It is the largest: paid every month, a yen more not.
  EXPECT_EQ(withdrawal_search::LastPaid(d, w, c.months).value_or(c.months), c.months);
  // An empty answer is read as the full term, so a w that is too small fails here.
  EXPECT_LT(withdrawal_search::LastPaid(d, w + Currency::FromWhole(1), c.months).value_or(c.months), c.months);
  withdrawal_search::Probes last;
  const auto months = withdrawal_search::LastPaid(d, Currency::FromWhole(c.withdrawal), 2'400, &last);
  EXPECT_LE(last.count, 16);
  // Empty when the withdrawal outlasts 2'400 months, as in smallest_rate, where the interest
  // exceeds the one yen taken; there is then no last month to check.
  if (months) {
    EXPECT_GE(*withdrawal_search::Left(d, Currency::FromWhole(c.withdrawal), *months), Currency{});
    EXPECT_LT(*withdrawal_search::Left(d, Currency::FromWhole(c.withdrawal), *months + 1), Currency{});
  }
}

// The no_interest row ends just inside the 2'400 months: 2'399 withdrawals take 99'958'334'133
// yen, and one more would need 800 yen too many.
INSTANTIATE_TEST_SUITE_P(Withdrawals, WithdrawalSearchTest, testing::Values(
    SearchCase{"fifty_million_at_one_percent", 50'000'000, 10'000, RateBasis::Nominal, false, 360, 100'000},
    SearchCase{"largest_start_highest_rate_longest_term", 100'000'000'000, 500'000, RateBasis::Nominal, true,
                 1'200, 100'000'000},
    SearchCase{"no_interest", 100'000'000'000, 0, RateBasis::Nominal, false, 1'200, 41'666'667},
    SearchCase{"smallest_rate", 100'000'000'000, 1, RateBasis::Effective, false, 12, 1},
    SearchCase{"a_yen_a_month", 1, 10'000, RateBasis::Nominal, false, 12, 1},
    SearchCase{"effective_over_97_years", 54'266'875'200, 239'200, RateBasis::Effective, false, 1'164, 100'000'000},
    SearchCase{"start_of_the_month_over_67_years", 100'000'000'000, 258'874, RateBasis::Nominal, true, 804,
                 100'000'000},
    SearchCase{"withdrawal_just_over_the_interest", 1'200'000, 120'000, RateBasis::Nominal, false, 12, 12'001}),
    test::RowName());

}  // namespace
}  // namespace core
