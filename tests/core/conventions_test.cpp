// SPDX-License-Identifier: GPL-3.0-or-later
// Plans under each convention, the term and the rate a target needs, and
// withdrawals: the worked examples savers check us against, and each
// refusal.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/savings.h"
#include "core/withdrawal.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// What a plan ends with, or its refusal.
struct Ends {
  std::int64_t deposited, balance, afterTax, real;
  std::int32_t stop;  // NISA's stop month, or 0
  friend bool operator==(const Ends&, const Ends&) = default;
};
using Expected = std::variant<Ends, Rejected>;

Expected EndsOf(const SavingsOutcome& outcome) {
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) return *rejected;
  const SavingsFigures& f = std::get<SavingsFigures>(outcome);
  return Ends{f.deposited.WholeUnits(), f.balance.WholeUnits(), f.afterTax.WholeUnits(), f.realBalance.WholeUnits(),
              f.nisaStopMonth.value_or(0)};
}

Convention With(RateBasis basis, Timing timing) { return {.basis = basis, .timing = timing}; }
Convention Nisa(std::string_view bonus = {}, std::string_view months = "6,12") {
  return {.bonus = bonus, .bonusMonths = months, .account = Account::Nisa};
}

struct PlanCase {
  const char* name;
  std::string initial, monthly, years, rate;
  Convention convention;
  Expected expected;
};

class ConventionTest : public testing::TestWithParam<PlanCase> {};

TEST_P(ConventionTest, EndsWith) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(EndsOf(Savings(c.initial, c.monthly, c.years, c.rate, c.convention)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Plans, ConventionTest, testing::Values(
    PlanCase{"nominal_rate_at_the_end_of_the_month", "0", "30000", "20", "5", {},
             Ends{7'200'000, 12'331'010, 11'288'646, 12'331'010, 0}},
    PlanCase{"at_the_start_each_deposit_earns_a_month_more", "0", "30000", "20", "5",
             With(RateBasis::Nominal, Timing::Start), Ends{7'200'000, 12'382'389, 11'329'588, 12'382'389, 0}},
    PlanCase{"twelfth_root_of_the_annual_rate", "0", "20000", "20", "6", With(RateBasis::Effective, Timing::End),
             Ends{4'800'000, 9'068'773, 8'201'573, 9'068'773, 0}},
    // Two bonuses a year at no interest: 12 × 30,000 + 2 × 100,000.
    PlanCase{"bonus_months_at_no_interest", "0", "30000", "1", "0", {.bonus = "100000"},
             Ends{560'000, 560'000, 560'000, 560'000, 0}},
    PlanCase{"bonus_at_the_start_of_the_month", "0", "30000", "10", "3",
             {.timing = Timing::Start, .bonus = "50000"}, Ends{4'600'000, 5'362'871, 5'207'895, 5'362'871, 0}},
    PlanCase{"fee_off_the_rate_before_its_twelfth_root", "1000000", "30000", "20", "5",
             {.basis = RateBasis::Effective, .fee = "0.5"}, Ends{8'200'000, 13'936'508, 12'771'137, 13'936'508, 0}},
    // 12,331,010 ÷ 1.02^20.
    PlanCase{"inflation_gives_today_s_yen", "0", "30000", "20", "5", {.inflation = "2"},
             Ends{7'200'000, 12'331'010, 11'288'646, 8'298'416, 0}},
    // 18,000,000 reached with the 180th deposit; held to the end of the term, untaxed.
    PlanCase{"nisa_stops_at_its_lifetime_limit", "0", "100000", "20", "5", Nisa(),
             Ends{18'000'000, 34'302'759, 34'302'759, 34'302'759, 180}},
    PlanCase{"nisa_year_over_3_600_000", "0", "300001", "1", "5", Nisa(),
             Rejected::Together(Reason::NisaYearLimit, 1)},
    PlanCase{"nisa_lump_sum_over_2_400_000", "2400001", "0", "1", "1", Nisa(),
             Rejected::Together(Reason::NisaGrowthYearLimit, 1)},
    PlanCase{"nisa_bonuses_over_12_000_000_by_year_six", "0", "0", "10", "1", Nisa("2400000", "12"),
             Rejected::Together(Reason::NisaGrowthLimit, 6)},
    PlanCase{"fee_above_the_rate", "0", "1", "1", "1", {.fee = "2"}, Rejected{Input::Fee, Reason::FeeOverRate}},
    PlanCase{"fee_over_five", "0", "1", "1", "10", {.fee = "5.0001"}, Rejected{Input::Fee, Reason::OverLimit}},
    PlanCase{"inflation_over_twenty", "0", "1", "1", "1", {.inflation = "20.5"},
             Rejected{Input::Inflation, Reason::OverLimit}},
    PlanCase{"bonus_over_its_limit", "0", "1", "1", "1", {.bonus = "10000001"}, Rejected{Input::Bonus, Reason::OverLimit}},
    PlanCase{"bonus_month_thirteen", "0", "1", "1", "1", {.bonus = "1", .bonusMonths = "6,13"},
             Rejected{Input::BonusMonths, Reason::MonthOutOfRange}},
    PlanCase{"bonus_month_twice", "0", "1", "1", "1", {.bonus = "1", .bonusMonths = "6,6"},
             Rejected{Input::BonusMonths, Reason::RepeatedMonth}},
    // Months typed for a bonus of 0 are still read, never passed over.
    PlanCase{"bonus_months_of_no_bonus", "0", "1", "1", "1", {.bonus = "0", .bonusMonths = "13"},
             Rejected{Input::BonusMonths, Reason::MonthOutOfRange}}),
    test::RowName());

TEST(Convention, TextStatesEveryOption) {
  const auto terms = [](const Convention& c) { return std::get<ConventionTerms>(ReadConvention(c)); };
  EXPECT_EQ(ConventionText(terms({}), Flow::Saving), "毎月末に積立、月利＝年利÷12、税率20.315％");
  EXPECT_EQ(ConventionText(terms({.basis = RateBasis::Effective, .timing = Timing::Start, .bonus = "50000",
                                  .fee = "0.5", .inflation = "2", .account = Account::Nisa}),
                           Flow::Saving),
            "毎月初に積立、月利＝年利の12乗根、ボーナス月6月・12月に50,000円、手数料年0.5％、インフレ率年2％、NISA");
  EXPECT_EQ(ConventionText(terms({.fee = "1.25"}), Flow::Withdrawing), "毎月末に取り崩し、月利＝年利÷12、手数料年1.25％、税引前");
  EXPECT_EQ(TermText(393), "32年9ヶ月");
  EXPECT_EQ(TermText(24), "2年");
  EXPECT_EQ(TermText(9), "9ヶ月");
}

// What NISA saves is the tax a taxable account takes from the same plan.
TEST(Nisa, SavesWhatATaxableAccountWithholds) {
  const auto nisa = std::get<SavingsFigures>(Savings("0", "30000", "20", "5", Nisa()));
  const auto taxable = std::get<SavingsFigures>(Savings("0", "30000", "20", "5"));
  EXPECT_EQ(nisa.balance, taxable.balance);
  EXPECT_EQ(nisa.taxSaved, Currency::FromWhole(12'331'010 - 11'288'646));
  EXPECT_EQ(nisa.taxSaved, taxable.tax);
  EXPECT_EQ(taxable.taxSaved, Currency{});
}

// The searches: each answer reaches the target and one step less does not.
TEST(TermFor, IsTheShortestTermThatReaches) {
  const auto term = std::get<TermFigures>(TermFor("20000000", "0", "30000", "3", Taxation::BeforeTax));
  EXPECT_EQ(term.months, 393);
  EXPECT_EQ(term.termText, "32年9ヶ月");
  EXPECT_GE(term.plan.balance, Currency::FromWhole(20'000'000));
  const auto taxed = std::get<TermFigures>(TermFor("20000000", "0", "30000", "3", Taxation::AfterTax));
  EXPECT_EQ(taxed.months, 417);
  EXPECT_EQ(std::get<Rejected>(TermFor("999999999999", "0", "1", "1", Taxation::BeforeTax)),
            (Rejected{Input::Target, Reason::Unreachable}));
}

TEST(RateFor, IsTheLowestRateThatReaches) {
  EXPECT_EQ(std::get<RateFigures>(RateFor("12331010", "0", "30000", "20", Taxation::BeforeTax)).rateText, "5.00");
  EXPECT_EQ(std::get<RateFigures>(RateFor("12331011", "0", "30000", "20", Taxation::BeforeTax)).rateText, "5.01");
  EXPECT_EQ(std::get<RateFigures>(RateFor("7200000", "0", "30000", "20", Taxation::BeforeTax)).rateText, "0.00");
  // The rate as entered, the fee on top.
  EXPECT_EQ(std::get<RateFigures>(RateFor("7200000", "0", "30000", "20", Taxation::BeforeTax, {.fee = "0.255"})).rateText,
            "0.26");
  EXPECT_EQ(std::get<Rejected>(RateFor("999999999999", "0", "1", "1", Taxation::BeforeTax)),
            (Rejected{Input::Target, Reason::Unreachable}));
}

struct WithdrawalCase {
  const char* name;
  std::string start, rate;
  WithdrawalGoal goal;
  Convention convention;
  std::variant<WithdrawalFigures, Rejected> expected;  // only monthly, months, termText, remainder compared
};

class WithdrawalTest : public testing::TestWithParam<WithdrawalCase> {};

TEST_P(WithdrawalTest, LastsOrPays) {
  const WithdrawalCase& c = GetParam();
  const WithdrawalOutcome outcome = Withdraw(c.start, c.rate, c.goal, c.convention);
  if (const auto* rejected = std::get_if<Rejected>(&c.expected)) {
    EXPECT_EQ(std::get<Rejected>(outcome), *rejected);
    return;
  }
  const auto& want = std::get<WithdrawalFigures>(c.expected);
  const auto& got = std::get<WithdrawalFigures>(outcome);
  EXPECT_EQ(got.monthly, want.monthly);
  EXPECT_EQ(got.months, want.months);
  EXPECT_EQ(got.termText, want.termText);
  EXPECT_EQ(got.remainder, want.remainder);
}

WithdrawalFigures Drawn(std::int64_t monthly, std::optional<std::int32_t> months, std::string term, std::int64_t left) {
  WithdrawalFigures f;
  f.monthly = Currency::FromWhole(monthly);
  f.months = months;
  f.termText = std::move(term);
  f.remainder = Currency::FromWhole(left);
  return f;
}

INSTANTIATE_TEST_SUITE_P(Withdrawals, WithdrawalTest, testing::Values(
    WithdrawalCase{"fifty_million_at_one_percent_over_thirty_years", "50000000", "1", {.years = "30"}, {},
                   Drawn(160'819, 360, "30年", 319)},
    WithdrawalCase{"the_same_taken_at_the_start_of_the_month", "50000000", "1", {.years = "30"},
                   {.timing = Timing::Start}, Drawn(160'685, 360, "30年", 359)},
    WithdrawalCase{"a_hundred_thousand_a_month_lasts", "50000000", "1", {.monthly = "100000"}, {},
                   Drawn(100'000, 647, "53年11ヶ月", 6'523)},
    WithdrawalCase{"no_interest", "1000", "0", {.monthly = "300"}, {}, Drawn(300, 3, "3ヶ月", 100)},
    WithdrawalCase{"less_than_the_interest_lasts_beyond_200_years", "50000000", "3", {.monthly = "100000"}, {},
                   Drawn(100'000, std::nullopt, "200年以上", 4'044'193'915)},
    // Remainders where B0 h^k and what the withdrawals take nearly cancel:
    // the formula's exact value, rounded as every balance is.
    WithdrawalCase{"interest_pays_the_withdrawal_so_the_balance_stays", "1200000", "12", {.monthly = "12000"}, {},
                   Drawn(12'000, std::nullopt, "200年以上", 1'200'000)},
    WithdrawalCase{"largest_start_over_67_years_at_the_start_of_the_month", "100000000000", "25.8874",
                   {.years = "67"}, With(RateBasis::Nominal, Timing::Start),
                   Drawn(2'111'727'464, 804, "67年", 1'055'263'724)},
    WithdrawalCase{"effective_rate_over_97_years", "54266875200", "23.92", {.years = "97"},
                   With(RateBasis::Effective, Timing::End), Drawn(978'585'357, 1164, "97年", 43'299'627'405)},
    WithdrawalCase{"remainder_beyond_the_range_refused", "36000000000", "12", {.monthly = "100000000"}, {},
                   Rejected::Together(Reason::BalanceBeyondRange)},
    WithdrawalCase{"start_over_its_limit", "100000000001", "1", {.monthly = "1"}, {},
                   Rejected{Input::StartBalance, Reason::OverLimit}},
    WithdrawalCase{"withdrawal_over_its_limit", "1000", "1", {.monthly = "100000001"}, {},
                   Rejected{Input::Withdrawal, Reason::OverLimit}},
    WithdrawalCase{"term_over_a_hundred_years", "1000", "1", {.years = "101"}, {},
                   Rejected{Input::Years, Reason::OverLimit}},
    WithdrawalCase{"neither_given", "1000", "1", {}, {}, Rejected{Input::Withdrawal, Reason::Empty}}),
    test::RowName());

TEST(WithdrawByYear, EndsOnTheLastWithdrawal) {
  const auto years = std::get<std::vector<WithdrawalYear>>(WithdrawByYear("50000000", "1", {.monthly = "100000"}));
  ASSERT_EQ(years.size(), 54u);  // 647 months: the 54th year holds the last 11
  EXPECT_EQ(years.back().months, 647);
  EXPECT_EQ(years.back().balance, Currency::FromWhole(6'523));
  EXPECT_EQ(years.front().withdrawn, Currency::FromWhole(1'200'000));
}

}  // namespace
}  // namespace core
