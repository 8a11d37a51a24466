// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spending.h"

#include "core/format.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

DrawdownOptions TaxedAtCost(std::string_view cost) { return {WithdrawalWay::Fixed, "", true, cost, false}; }

const DrawdownFigures& Figures(const DrawdownOutcome& outcome) { return std::get<DrawdownFigures>(outcome); }

TEST(FixedAfterTax, TheSameDrawdownTaxedSaleBySale) {
  const WithdrawalGoal goal{"100000", ""};
  const WithdrawalFigures plain = std::get<WithdrawalFigures>(Withdraw("50000000", "1", goal));
  const DrawdownFigures taxed = Figures(Draw("50000000", "1", goal, {}, TaxedAtCost("")));
  EXPECT_EQ(taxed.withdrawal, plain);
  EXPECT_EQ(taxed.sold, plain.withdrawn.WholeUnits());
  EXPECT_GT(taxed.tax, 0);
  EXPECT_EQ(taxed.received, taxed.sold - taxed.tax);
  // The year rows end where the closed form does.
  EXPECT_EQ(Currency::FromWhole(taxed.years.back().balance), plain.remainder);
}

TEST(FixedAfterTax, ElevenPercentGainAtNoInterest) {
  // Each sale of 110,000 is a tenth of the gain: 1,531 + 500 withheld.
  const DrawdownFigures f = Figures(Draw("1100000", "0", {"110000", ""}, {}, TaxedAtCost("1000000")));
  EXPECT_EQ(f.withdrawal.months, 10);
  EXPECT_EQ(f.sold, 1'100'000);
  EXPECT_EQ(f.tax, 10 * 2'031);
  EXPECT_EQ(f.received, 1'100'000 - 10 * 2'031);
  EXPECT_EQ(f.cost, 0);

  DrawdownOptions nisa = TaxedAtCost("1000000");
  const DrawdownFigures untaxed = Figures(Draw("1100000", "0", {"110000", ""}, {.account = Account::Nisa}, nisa));
  EXPECT_EQ(untaxed.tax, 0);
  EXPECT_EQ(untaxed.received, 1'100'000);
}

TEST(NetAfterTax, SellsWhatBringsTheSum) {
  DrawdownOptions net = TaxedAtCost("1000000");
  net.net = true;
  const DrawdownFigures f = Figures(Draw("1100000", "0", {"107969", ""}, {}, net));
  ASSERT_FALSE(f.years.empty());
  EXPECT_EQ(f.years.front().paid, 10);
  EXPECT_EQ(f.withdrawal.months, 10);  // the 11th finds 10,010 yen left
  EXPECT_EQ(f.received, 10 * 107'969);
  // The first sale is 109,999 (SaleForNet's rows); the cost's share then
  // shifts by its rounding, a yen or so a sale.
  EXPECT_EQ(f.sold - f.tax, f.received);
  EXPECT_NEAR(static_cast<double>(f.sold), 10 * 109'999.0, 20);
}

TEST(PercentAndSpread, RunTheirTerm) {
  const DrawdownFigures percent =
      Figures(Draw("20000000", "3", {"", "30"}, {}, {WithdrawalWay::Percent, "6", false, "", false}));
  EXPECT_EQ(percent.withdrawal.months, 360);
  EXPECT_EQ(percent.withdrawal.monthly, Currency::FromWhole(100'250));  // 0.5 % of a month's growth on 20,000,000
  EXPECT_GT(percent.withdrawal.remainder, Currency{});

  const DrawdownFigures spread = Figures(Draw("20000000", "3", {"", "30"}, {}, {WithdrawalWay::Spread, "", false, "", false}));
  EXPECT_EQ(spread.withdrawal.months, 360);
  EXPECT_EQ(spread.withdrawal.remainder, Currency{});
  EXPECT_EQ(spread.years.size(), 30u);
}

TEST(Indexed, LargestFirstSumTheTermAllows) {
  const Convention inflation{.inflation = "2"};
  const DrawdownOptions indexed{WithdrawalWay::Indexed, "", false, "", false};
  const DrawdownFigures found = Figures(Draw("50000000", "3", {"", "30"}, inflation, indexed));
  const std::string w = std::to_string(found.withdrawal.monthly.WholeUnits());
  const std::string more = std::to_string(found.withdrawal.monthly.WholeUnits() + 1);
  EXPECT_GE(Figures(Draw("50000000", "3", {w, ""}, inflation, indexed)).withdrawal.months.value_or(0), 360);
  EXPECT_LT(Figures(Draw("50000000", "3", {more, ""}, inflation, indexed)).withdrawal.months.value_or(0), 360);
  // Without inflation it is the fixed sum's answer.
  EXPECT_EQ(Figures(Draw("50000000", "3", {"", "30"}, {}, indexed)).withdrawal.monthly,
            std::get<WithdrawalFigures>(Withdraw("50000000", "3", {"", "30"})).monthly);
}

struct RefusalCase {
  const char* name;
  DrawdownOptions options;
  WithdrawalGoal goal;
  Rejected rejected;
};

class DrawRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(DrawRefusalTest, NamesTheInput) {
  const RefusalCase& c = GetParam();
  const DrawdownOutcome outcome = Draw("1000000", "1", c.goal, {}, c.options);
  ASSERT_TRUE(std::holds_alternative<Rejected>(outcome));
  EXPECT_EQ(std::get<Rejected>(outcome), c.rejected);
}

INSTANTIATE_TEST_SUITE_P(Refusals, DrawRefusalTest, testing::Values(
    RefusalCase{"percent_empty", {WithdrawalWay::Percent, "", false, "", false}, {"", "10"},
                Rejected{Input::WithdrawalPercent, Reason::Empty}},
    RefusalCase{"percent_zero", {WithdrawalWay::Percent, "0", false, "", false}, {"", "10"},
                Rejected{Input::WithdrawalPercent, Reason::Zero}},
    RefusalCase{"percent_over_a_hundred", {WithdrawalWay::Percent, "100.0001", false, "", false}, {"", "10"},
                Rejected{Input::WithdrawalPercent, Reason::OverLimit}},
    RefusalCase{"percent_needs_a_term", {WithdrawalWay::Percent, "4", false, "", false}, {"1000", ""},
                Rejected{Input::Years, Reason::Empty}},
    RefusalCase{"cost_over_its_limit", {WithdrawalWay::Fixed, "", true, "100000000001", false}, {"1000", ""},
                Rejected{Input::Cost, Reason::OverLimit}},
    RefusalCase{"cost_not_whole_yen", {WithdrawalWay::Fixed, "", true, "1.5", false}, {"1000", ""},
                Rejected{Input::Cost, Reason::NotANumber}}),
    test::RowName());

}  // namespace
}  // namespace core

namespace core {
namespace {

struct QuestionCase {
  const char* name;
  const char* start;    // for the rate
  const char* monthly;
  const char* years;
  const char* rate;     // for the start
  Convention convention;
  WithdrawalWay way;
  std::int64_t balance;  // the start found
  const char* rateText;  // the rate found
};

class DrawdownQuestionTest : public testing::TestWithParam<QuestionCase> {};

// The answer pays the term and one step less does not, within 16 drawdowns.
TEST_P(DrawdownQuestionTest, SmallestThatPaysTheTerm) {
  const QuestionCase& c = GetParam();
  const auto fund = FundFor(c.monthly, c.years, c.rate, c.convention, c.way);
  ASSERT_TRUE(std::holds_alternative<FundFigures>(fund));
  const FundFigures& found = std::get<FundFigures>(fund);
  EXPECT_EQ(found.balance, Currency::FromWhole(c.balance));
  EXPECT_LE(found.evaluations, 16);
  const DrawdownOptions way{c.way, "", false, "", false};
  const auto lastsFrom = [&](std::int64_t start, const std::string& rate) {
    return Figures(Draw(std::to_string(start), rate, {c.monthly, ""}, c.convention, way)).withdrawal.months.value_or(2400);
  };
  const std::int32_t months = 12 * std::stoi(c.years);
  EXPECT_GE(lastsFrom(c.balance, c.rate), months);
  EXPECT_LT(lastsFrom(c.balance - 1, c.rate), months);

  const auto rate = RateToWithdraw(c.start, c.monthly, c.years, c.convention, c.way);
  ASSERT_TRUE(std::holds_alternative<WithdrawalRateFigures>(rate));
  const WithdrawalRateFigures& lowest = std::get<WithdrawalRateFigures>(rate);
  EXPECT_EQ(RateText(lowest.rate), c.rateText);
  EXPECT_LE(lowest.evaluations, 16);
  const std::int64_t start = std::stoll(c.start);
  EXPECT_GE(lastsFrom(start, RateText(lowest.rate)), months);
  if (lowest.rate > Currency{}) {
    const Currency below = Currency::FromCount(lowest.rate.count() - 100);
    EXPECT_LT(lastsFrom(start, FormatPattern(below, kYieldPattern)), months);
  }
}

INSTANTIATE_TEST_SUITE_P(Questions, DrawdownQuestionTest, testing::Values(
    // About 6 % pays 300,000 a month for 30 years from 50,000,000: 6.00 needs
    // 50,037,485, so the grid's answer is 6.01.
    QuestionCase{"three_hundred_thousand_for_thirty_years", "50000000", "300000", "30", "6", {},
                 WithdrawalWay::Fixed, 50'037'485, "6.01"},
    // At 0.001 %, 100,000 a month for 30 years needs about 36,000,000.
    // The start 0.001 % needs falls short at 0 %, so its rate is 0.01.
    QuestionCase{"hundred_thousand_at_a_thousandth", "35994586", "100000", "30", "0.001", {}, WithdrawalWay::Fixed,
                 35'994'586, "0.01"},
    QuestionCase{"at_the_start_of_the_month", "30000000", "150000", "25", "3", {.timing = Timing::Start},
                 WithdrawalWay::Fixed, 31'710'547, "3.52"},
    QuestionCase{"effective_with_a_fee", "20000000", "80000", "40", "4",
                 {.basis = RateBasis::Effective, .fee = "0.5"}, WithdrawalWay::Fixed, 20'827'695, "4.28"},
    QuestionCase{"indexed_at_two_percent", "30000000", "100000", "30", "3", {.inflation = "2"},
                 WithdrawalWay::Indexed, 30'687'866, "3.16"},
    // 年金現価: 1,000,000 a year for 10 years at 2 % (係数 8.9826).
    QuestionCase{"a_million_a_year_for_ten_years", "8982585", "1000000", "10", "2", {.frequency = Frequency::Yearly},
                 WithdrawalWay::Fixed, 8'982'585, "2.00"},
    // Each year's sum rounded down: the guess is the start of those sums, a
    // few yen below one of the sums as indexed.
    QuestionCase{"indexed_sums_rounded_down", "16758413", "498021", "3", "7.35", {.inflation = "4.6"},
                 WithdrawalWay::Indexed, 16'758'413, "7.35"},
    QuestionCase{"indexed_yearly_at_each_years_start", "17000000", "1000000", "20", "3",
                 {.timing = Timing::Start, .inflation = "1", .frequency = Frequency::Yearly}, WithdrawalWay::Indexed,
                 16'707'129, "2.80"},
    // 40,000 a month at 48 % is the interest on 1,000,000: a yen less runs
    // out in 30 years, and a start near nothing falls past the amount range
    // below 0 within the century, run out all the same.
    QuestionCase{"a_century_at_a_high_rate", "1000000", "40000", "100", "48", {}, WithdrawalWay::Fixed, 1'000'000,
                 "48.00"}),
    test::RowName());

// A balance past the range below 0 has run out: 41,667 a month for a century
// from 1,000,000 needs just over 50 %. The smallest start that pays 40,000 a
// month for a century at 49 % outlasts two centuries with more than the
// range holds, which is said, never shown.
TEST(DrawdownQuestions, PastTheRangeBelowZeroIsRunOut) {
  EXPECT_EQ(std::get<Rejected>(RateToWithdraw("1000000", "41667", "100", {})),
            (Rejected{Input::Withdrawal, Reason::Unreachable}));
  EXPECT_EQ(std::get<Rejected>(FundFor("40000", "100", "49", {})), Rejected::Together(Reason::BalanceBeyondRange));
  // So does an indexed one's, whose answer's drawdown once stopped the program.
  const Convention indexed{.timing = Timing::Start, .fee = "0.67", .inflation = "0.27"};
  EXPECT_EQ(std::get<Rejected>(FundFor("77961931", "78", "36.11", indexed, WithdrawalWay::Indexed)),
            Rejected::Together(Reason::BalanceBeyondRange));
}

// A question's reader leaves the input sought as it was, and its search never
// reads the drawdown's own: the largest start, or the highest rate, in that
// place finds what the texts find.
TEST(DrawdownGoal, TheInputSoughtIsNotRead) {
  DrawdownGoal fund = std::get<DrawdownGoal>(ReadFundGoal("300000", "30", "6", {}));
  fund.withdrawal.start = Currency::FromWhole(kMaxStartBalanceYen);
  const FundFigures start = std::get<FundFigures>(FundFor(fund));
  EXPECT_EQ(start.balance, Currency::FromWhole(50'037'485));
  EXPECT_EQ(start.drawdown.start, start.balance);

  DrawdownGoal rate = std::get<DrawdownGoal>(ReadWithdrawRateGoal("50000000", "300000", "30", {}));
  EXPECT_EQ(rate.withdrawal.rate, Currency{});
  ASSERT_FALSE(SetRate(rate.withdrawal, Currency::FromWhole(kMaxRatePercent)));
  EXPECT_EQ(RateText(std::get<WithdrawalRateFigures>(RateToWithdraw(rate)).rate), "6.01");
}

// Published 係数表 figures, four decimals with halves up: a yearly drawdown's
// start (年金現価係数) and its largest yearly sum (資本回収係数) are the exact
// answers, within the table's half of its last decimal of the amount times
// the printed factor.
struct FactorCase {
  const char* name;
  const char* years;
  const char* rate;
  double annuityPresentValue, capitalRecovery;
};

class PublishedFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(PublishedFactorTest, YearlyDrawdownsMatchTheTable) {
  const FactorCase& c = GetParam();
  const Convention yearly{.frequency = Frequency::Yearly};
  const FundFigures fund = std::get<FundFigures>(FundFor("1000000", c.years, c.rate, yearly));
  EXPECT_NEAR(fund.balance.ToDouble(), 1e6 * c.annuityPresentValue, 1e6 * 0.00005);
  const WithdrawalFigures most = std::get<WithdrawalFigures>(Withdraw("10000000", c.rate, {"", c.years}, yearly));
  EXPECT_NEAR(most.monthly.ToDouble(), 1e7 * c.capitalRecovery, 1e7 * 0.00005);
}

INSTANTIATE_TEST_SUITE_P(Tables, PublishedFactorTest, testing::Values(
    FactorCase{"one_percent_five_years", "5", "1", 4.8534, 0.2060},
    FactorCase{"two_percent_ten_years", "10", "2", 8.9826, 0.1113},
    FactorCase{"three_percent_twenty_years", "20", "3", 14.8775, 0.0672},
    FactorCase{"four_percent_ten_years", "10", "4", 8.1109, 0.1233},
    FactorCase{"five_percent_thirty_years", "30", "5", 15.3725, 0.0651}),
    test::RowName());

}  // namespace
}  // namespace core
