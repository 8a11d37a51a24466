// SPDX-License-Identifier: GPL-3.0-or-later
// Plans under each convention, and the term and the rate a target needs:
// the worked examples savers check us against, and each refusal.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/savings.h"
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

Convention NisaAtStart(std::string_view bonus) {
  Convention convention = Nisa(bonus);
  convention.timing = Timing::Start;
  return convention;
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
    // Deposits and bonuses at the start of the month: 18,050,000 by month
    // 167, which puts in 50,000 less and earns on it a month less.
    PlanCase{"nisa_stops_at_the_start_of_the_month", "0", "100000", "20", "5", NisaAtStart("50000"),
             Ends{18'000'000, 35'302'313, 35'302'313, 35'302'313, 167}},
    PlanCase{"nisa_year_over_3_600_000", "0", "300001", "1", "5", Nisa(),
             Rejected::Together(Reason::NisaYearLimit, 1)},
    PlanCase{"nisa_lump_sum_over_2_400_000", "2400001", "0", "1", "1", Nisa(),
             Rejected::Together(Reason::NisaGrowthYearLimit, 1)},
    PlanCase{"nisa_bonuses_over_12_000_000_by_year_six", "0", "0", "10", "1", Nisa("2400000", "12"),
             Rejected::Together(Reason::NisaGrowthLimit, 6)},
    // One deposit a plan year: 10,000 × 年金終価係数 10.949721, and at the
    // start of the year that times 1.02.
    PlanCase{"yearly_is_the_annuity_factor", "0", "10000", "10", "2", {.frequency = Frequency::Yearly},
             Ends{100'000, 109'497, 107'569, 109'497, 0}},
    PlanCase{"yearly_at_the_start_of_the_year", "0", "10000", "10", "2",
             {.timing = Timing::Start, .frequency = Frequency::Yearly}, Ends{100'000, 111'687, 109'314, 111'687, 0}},
    PlanCase{"yearly_with_an_initial_sum", "1000000", "100000", "5", "4", {.frequency = Frequency::Yearly},
             Ends{1'500'000, 1'758'285, 1'705'815, 1'758'285, 0}},
    PlanCase{"yearly_compounds_at_the_rate_less_the_fee", "0", "120000", "15", "3.5",
             {.fee = "0.5", .frequency = Frequency::Yearly}, Ends{1'800'000, 2'231'870, 2'144'137, 2'231'870, 0}},
    // The twelfth deposit reaches 18,000,000; its month is the year's last.
    PlanCase{"yearly_nisa_stops_in_its_twelfth_year", "0", "1500000", "20", "3",
             {.account = Account::Nisa, .frequency = Frequency::Yearly},
             Ends{18'000'000, 26'967'058, 26'967'058, 26'967'058, 144}},
    PlanCase{"yearly_nisa_deposit_over_3_600_000", "0", "3600001", "2", "1",
             {.account = Account::Nisa, .frequency = Frequency::Yearly}, Rejected::Together(Reason::NisaYearLimit, 1)},
    PlanCase{"yearly_takes_no_bonus", "0", "10000", "10", "2", {.bonus = "1", .frequency = Frequency::Yearly},
             Rejected{Input::Bonus, Reason::MonthlyOnly}},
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
  const auto terms = [](const Convention& c) { return std::get<ConventionValues>(ReadConvention(c)); };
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
  EXPECT_EQ(TermText(term.months), "32年9ヶ月");
  EXPECT_GE(term.plan.balance, Currency::FromWhole(20'000'000));
  const auto taxed = std::get<TermFigures>(TermFor("20000000", "0", "30000", "3", Taxation::AfterTax));
  EXPECT_EQ(taxed.months, 417);
  EXPECT_EQ(std::get<Rejected>(TermFor("999999999999", "0", "1", "1", Taxation::BeforeTax)),
            (Rejected{Input::Target, Reason::Unreachable}));
}

TEST(RateFor, IsTheLowestRateThatReaches) {
  EXPECT_EQ(RateText(std::get<RateFigures>(RateFor("12331010", "0", "30000", "20", Taxation::BeforeTax)).rate), "5.00");
  EXPECT_EQ(RateText(std::get<RateFigures>(RateFor("12331011", "0", "30000", "20", Taxation::BeforeTax)).rate), "5.01");
  EXPECT_EQ(RateText(std::get<RateFigures>(RateFor("7200000", "0", "30000", "20", Taxation::BeforeTax)).rate), "0.00");
  // The rate as entered, the fee on top.
  EXPECT_EQ(RateText(std::get<RateFigures>(RateFor("7200000", "0", "30000", "20", Taxation::BeforeTax, {.fee = "0.255"})).rate),
            "0.26");
  EXPECT_EQ(std::get<Rejected>(RateFor("999999999999", "0", "1", "1", Taxation::BeforeTax)),
            (Rejected{Input::Target, Reason::Unreachable}));
}

// A yearly plan's deposit is the sinking fund's 913,265.28 rounded up to
// the yen that reaches; its term whole years.
TEST(YearlySearches, DepositAndTermOfOneDepositAYear) {
  const Convention yearly{.frequency = Frequency::Yearly};
  EXPECT_EQ(PlanAmountText(std::get<DepositFigures>(DepositFor("10000000", "0", "10", "2", Taxation::BeforeTax, yearly)).monthly),
            "913,266");
  // One year at the end of the year earns nothing: the target itself, after tax too.
  EXPECT_EQ(PlanAmountText(std::get<DepositFigures>(DepositFor("100", "0", "1", "1", Taxation::AfterTax, yearly)).monthly), "100");
  const auto term = std::get<TermFigures>(TermFor("1000000", "0", "100000", "2", Taxation::BeforeTax, yearly));
  EXPECT_EQ(term.months, 120);
  EXPECT_EQ(term.plan.balance, Currency::FromWhole(1'094'972));
}

}  // namespace
}  // namespace core
