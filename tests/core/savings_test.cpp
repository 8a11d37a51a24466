// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savings.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// The figures a plan ends with, or its refusal.
struct Ends {
  // Whole yen, in the order the rows below list them. The type is std::int64_t because the largest
  // row's balance, 820,039,733,251,469, needs far more than 32 bits.
  std::int64_t deposited, balance, interest, tax, afterTax;
  // Comparing two Expected variants needs equality on both alternatives; a plan that ends and a
  // refusal compare unequal, so a row fails if the outcome is of the wrong kind.
  friend bool operator==(const Ends&, const Ends&) = default;
};
using Expected = std::variant<Ends, Rejected>;

// Flattens an outcome into something a table row can spell out. A refusal passes through whole, so
// the input and reason are compared too, not just the fact of refusal.
Expected EndsOf(const SavingsOutcome& outcome) {
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) return *rejected;
  const SavingsFigures& f = std::get<SavingsFigures>(outcome);
  return Ends{f.deposited.WholeUnits(), f.balance.WholeUnits(), f.interest.WholeUnits(), f.tax.WholeUnits(),
              f.afterTax.WholeUnits()};
}

struct PlanCase {
  const char* name;
  // Kept as texts because Savings does the reading: "30,000" with its comma, "0.5" and the empty
  // string each test that step.
  std::string initial, monthly, years, rate;
  Expected expected;
};

class SavingsTest : public testing::TestWithParam<PlanCase> {};

// One body serves accepted and refused plans alike, since EndsOf gives both the same type.
TEST_P(SavingsTest, EndsWith) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(EndsOf(Savings(c.initial, c.monthly, c.years, c.rate)), c.expected);
}

// In the first row 240 deposits of 30,000 make 7,200,000, and the balance less that is 5,131,010
// of interest. At 20.315 % the tax is 1,042,364.68, held as 1,042,364, and the balance less the
// tax is 11,288,646. Limits are tested one step past the largest value accepted: an initial sum of
// 100,000,000 is read, 100,000,001 is refused.
INSTANTIATE_TEST_SUITE_P(Plans, SavingsTest, testing::Values(
    // Deposits at the end of each month: 12,382,389 were they at the start.
    PlanCase{"thirty_thousand_a_month_for_twenty_years_at_five", "0", "30,000", "20", "5",
             Ends{7'200'000, 12'331'010, 5'131'010, 1'042'364, 11'288'646}},
    PlanCase{"no_interest", "1,000", "30000", "20", "0", Ends{7'201'000, 7'201'000, 0, 0, 7'201'000}},
    // The first page's monthly row for the same inputs, after tax too.
    PlanCase{"initial_sum_alone_is_the_monthly_compounded_total", "1000000", "0", "10", "3.5",
             Ends{1'000'000, 1'418'345, 418'345, 84'986, 1'333'359}},
    PlanCase{"nothing_at_all", "0", "0", "1", "1", Ends{0, 0, 0, 0, 0}},
    PlanCase{"largest_inputs_in_range", "100000000", "10000000", "30", "50",
             Ends{3'700'000'000, 820'039'733'251'469, 820'036'033'251'469, 166'590'320'155'035,
                  653'449'413'096'434}},
    PlanCase{"balance_beyond_the_range", "100000000", "10000000", "50", "50", Rejected::Together(Reason::BalanceBeyondRange)},
    // Balances whose last half yen below the range's end rounds up out of it.
    PlanCase{"balance_rounds_past_the_range", "16203234", "258493", "50", "35.36",
             Rejected::Together(Reason::BalanceBeyondRange)},
    PlanCase{"balance_rounds_past_the_range_at_a_four_decimal_rate", "572072", "344081", "50", "36.9121",
             Rejected::Together(Reason::BalanceBeyondRange)},
    PlanCase{"initial_over_its_limit", "100000001", "0", "1", "1", Rejected{Input::Initial, Reason::OverLimit}},
    PlanCase{"monthly_over_its_limit", "0", "10000001", "1", "1", Rejected{Input::Monthly, Reason::OverLimit}},
    PlanCase{"longest_term", "0", "1", "50", "0", Ends{600, 600, 0, 0, 600}},
    PlanCase{"term_over_fifty", "0", "1", "51", "1", Rejected{Input::Years, Reason::OverLimit}},
    PlanCase{"no_term", "0", "1", "0", "1", Rejected{Input::Years, Reason::Zero}},
    PlanCase{"rate_over_fifty", "0", "1", "1", "50.01", Rejected{Input::Rate, Reason::OverLimit}},
    PlanCase{"fraction_of_a_yen", "0.5", "1", "1", "1", Rejected{Input::Initial, Reason::NotANumber}},
    PlanCase{"monthly_empty", "0", "", "1", "1", Rejected{Input::Monthly, Reason::Empty}}),
    test::RowName());

// The schedule's first and last entries must equal separate plans of one and ten years, so the
// yearly table cannot drift from the single result.
TEST(SavingsByYear, EachYearIsThePlanOverThatTerm) {
  const SavingsSchedule schedule = SavingsByYear("1000000", "10000", "10", "3.5");
  const auto& years = std::get<std::vector<SavingsFigures>>(schedule);
  // An ASSERT, because front() and back() below are undefined on an empty vector.
  ASSERT_EQ(years.size(), 10u);
  EXPECT_EQ(years.back(), std::get<SavingsFigures>(Savings("1000000", "10000", "10", "3.5")));
  EXPECT_EQ(years.front(), std::get<SavingsFigures>(Savings("1000000", "10000", "1", "3.5")));
  EXPECT_EQ(years.front().years, 1);
  // Deposits come to 1,000,000 + 120 × 10,000 = 2,200,000, so 652,670 of this is interest before
  // tax.
  EXPECT_EQ(PlanAmountText(years.back().balance), "2,852,670");
}

using Deposit = std::variant<std::int64_t, Rejected>;  // the monthly deposit in yen

struct DepositCase {
  const char* name;
  // A target that can be reached must be bare digits: the test parses it again with std::stoll,
  // which would stop at a comma and read "20,000,000" as 20.
  std::string target, initial, years, rate;
  Taxation taxation;
  Deposit expected;
};

class DepositTest : public testing::TestWithParam<DepositCase> {};

// The deposit found reaches the target, and one yen less a month does not.
TEST_P(DepositTest, IsTheSmallestThatReaches) {
  const DepositCase& c = GetParam();
  const DepositOutcome outcome = DepositFor(c.target, c.initial, c.years, c.rate, c.taxation);
  // Refused rows end here, before the target is parsed again; std::stoll would throw on the empty
  // one.
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) {
    EXPECT_EQ(Deposit(*rejected), c.expected);
    return;
  }
  const DepositFigures& found = std::get<DepositFigures>(outcome);
  EXPECT_EQ(Deposit(found.monthly.WholeUnits()), c.expected);
  // Checks the search by running the plan forwards through Savings, comparing the figure the row's
  // taxation selects, after tax or before it, with the target.
  const auto reached = [&](std::int64_t monthly) {
    const auto plan = std::get<SavingsFigures>(Savings(c.initial, std::to_string(monthly), c.years, c.rate));
    return (c.taxation == Taxation::AfterTax ? plan.afterTax : plan.balance) >=
           Currency::FromWhole(std::stoll(c.target));
  };
  EXPECT_TRUE(reached(found.monthly.WholeUnits()));
  // A deposit of zero, as when the initial sum alone reaches the target, has no smaller one to
  // try.
  if (found.monthly > Currency{}) {
    EXPECT_FALSE(reached(found.monthly.WholeUnits() - 1));
  }
}

// Without interest 1,200,000 over 120 months is exactly 10,000. The unreachable row has twelve
// deposits of at most 10,000,000, some 120,000,000 against a target near a million million.
INSTANTIATE_TEST_SUITE_P(Targets, DepositTest, testing::Values(
    DepositCase{"twenty_million_after_tax", "20000000", "0", "20", "4", Taxation::AfterTax, 58'648},
    DepositCase{"twenty_million_before_tax", "20000000", "0", "20", "4", Taxation::BeforeTax, 54'530},
    DepositCase{"initial_sum_alone_reaches", "1000000", "1000000", "1", "0", Taxation::AfterTax, 0},
    DepositCase{"no_interest", "1200000", "0", "10", "0", Taxation::BeforeTax, 10'000},
    DepositCase{"largest_deposit_falls_short", "999999999999", "0", "1", "1", Taxation::BeforeTax,
                Rejected{Input::Target, Reason::Unreachable}},
    DepositCase{"target_empty", "", "0", "1", "1", Taxation::BeforeTax, Rejected{Input::Target, Reason::Empty}}),
    test::RowName());

// A goal's reader leaves the input sought as it was, and its search never
// reads the plan's own: a plan with the largest deposit, the longest term or
// the highest rate in that place finds what the texts find.
TEST(SavingsGoal, TheInputSoughtIsNotRead) {
  SavingsGoal deposit = std::get<SavingsGoal>(ReadDepositGoal("20000000", "0", "20", "4"));
  EXPECT_EQ(deposit.plan.monthly, Currency{});
  // Overwrites the sought field with its largest value; a search that started from it or added it
  // in would miss the 58,648 found from texts in the table above.
  deposit.plan.monthly = Currency::FromWhole(kMaxMonthlyYen);
  EXPECT_EQ(std::get<DepositFigures>(DepositFor(deposit, Taxation::AfterTax)).monthly, Currency::FromWhole(58'648));

  SavingsGoal term = std::get<SavingsGoal>(ReadTermGoal("20000000", "0", "30000", "3"));
  EXPECT_EQ(term.plan.months, 0);
  term.plan.months = kMaxSavingsMonths;
  // 393 months is 32 years and 9 months, well short of the longest term planted in the goal.
  EXPECT_EQ(std::get<TermFigures>(TermFor(term, Taxation::BeforeTax)).months, 393);

  // The target is the balance the first plan row reaches at 5 %, so the search has to lead back to
  // that rate.
  SavingsGoal rate = std::get<SavingsGoal>(ReadRateGoal("12331010", "0", "30000", "20"));
  EXPECT_EQ(rate.plan.rate, Currency{});
  rate.plan.rate = Currency::FromWhole(kMaxRatePercent);
  EXPECT_EQ(RateText(std::get<RateFigures>(RateFor(rate, Taxation::BeforeTax)).rate), "5.00");
}

}  // namespace
}  // namespace core
