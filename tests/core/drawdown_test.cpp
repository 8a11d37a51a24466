// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/sale.h"
#include "core/withdrawal_way.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// Start and cost share a type and sit side by side, as do taxed and net, so swapped arguments
// still compile. Growth is the factor for one withdrawal period, not a yearly percentage: 1.03 for
// a yearly plan at 3 %.
Drawdown Of(std::int64_t start, std::int64_t cost, double growth, bool atStart, const WithdrawalRule& rule, bool taxed,
            bool net, std::int32_t count) {
  Drawdown d;
  d.start = start, d.cost = cost, d.growth = growth, d.atStart = atStart, d.rule = rule;
  d.taxed = taxed, d.net = net, d.count = count;
  return d;
}

struct SaleCase {
  const char* name;
  std::int64_t sold, balance, cost;
  bool taxed;
  std::int64_t gain, tax, costAfter;
};

class SaleTest : public testing::TestWithParam<SaleCase> {};

// The gain is the sold amount times the holding's gain share, rounded down and never negative. The
// remainder comes off the cost: 110,000 sold with 10,000 of gain lowers 1,000,000 to 900,000.
TEST_P(SaleTest, GainShareTaxAndCost) {
  const SaleCase& c = GetParam();
  const Sale sale = SaleOf(c.sold, {c.balance, c.cost}, c.taxed);
  EXPECT_EQ(sale.gain, c.gain);
  EXPECT_EQ(sale.tax, c.tax);
  // Checked against the row's own figures, not the sale's fields, so a wrong tax cannot cancel
  // itself out.
  EXPECT_EQ(sale.received(), c.sold - c.tax);
  EXPECT_EQ(sale.costAfter, c.costAfter);
}

INSTANTIATE_TEST_SUITE_P(Sales, SaleTest, testing::Values(
    // A broker's statement: 1,531 + 500 withheld, 107,969 paid out.
    SaleCase{"gain_of_10000_pays_2031", 110'000, 1'100'000, 1'000'000, true, 10'000, 2'031, 900'000},
    SaleCase{"nisa_withholds_nothing", 110'000, 1'100'000, 1'000'000, false, 10'000, 0, 900'000},
    SaleCase{"at_cost_no_gain", 50'000, 1'000'000, 1'000'000, true, 0, 0, 950'000},
    SaleCase{"below_cost_no_gain", 50'000, 900'000, 1'000'000, true, 0, 0, 950'000},
    // 4 × 2 / 3 = 2.67: the gain rounds down and the cost takes the rest.
    SaleCase{"gain_rounded_down", 4, 3, 1, true, 2, 0, 0},
    SaleCase{"whole_balance_returns_whole_cost", 1'100'000, 1'100'000, 1'000'000, true, 100'000, 20'315, 0},
    SaleCase{"nothing_sold", 0, 1'100'000, 1'000'000, true, 0, 0, 1'000'000}),
    test::RowName());

struct NetCase {
  const char* name;
  std::int64_t net, balance, cost;
  // Empty when even selling the whole balance brings less than the net asked for.
  std::optional<std::int64_t> sold;
};

class SaleForNetTest : public testing::TestWithParam<NetCase> {};

TEST_P(SaleForNetTest, SmallestSaleThatBringsIt) {
  const NetCase& c = GetParam();
  EXPECT_EQ(SaleForNet(c.net, {c.balance, c.cost}, true), c.sold);
}

// Both parts of the tax round down separately, so what a sale brings does not rise steadily with
// its size, and a plain bisection could miss the first answer. Selling all 1,100,000 withholds
// 20,315 and brings 1,079,685; asking for exactly that needs only 1,099,998, whose gain of 99,999
// is taxed 15,314 + 4,999.
INSTANTIATE_TEST_SUITE_P(Nets, SaleForNetTest, testing::Values(
    // 110,000 brings 107,969 too, a yen of gain later.
    NetCase{"a_yen_below_the_statement", 107'969, 1'100'000, 1'000'000, 109'999},
    // 219 brings 217, 220 only 216 (its gain of 20 rounds both parts up),
    // 221 again 217: the first is the answer, not the one past the dip.
    NetCase{"before_a_dip", 217, 1'100'000, 1'000'000, 219},
    NetCase{"no_gain_sells_the_net", 5'000, 1'000'000, 1'000'000, 5'000},
    NetCase{"whole_balance_short", 1'100'000, 1'100'000, 1'000'000, std::nullopt},
    NetCase{"enough_short_of_the_whole_balance", 1'079'685, 1'100'000, 1'000'000, 1'099'998},
    NetCase{"nothing_asked", 0, 1'100'000, 1'000'000, 0}),
    test::RowName());

// Against every sale in turn, on holdings small enough to try them all.
TEST(SaleForNetSweep, FirstSaleThatBringsEnough) {
  // The holdings run from all gain, with a cost of 0, to a single yen of gain in 5,000. They must
  // stay small: the work grows with the square of the balance.
  for (const Holding holding : {Holding{1'000, 100}, Holding{2'000, 0}, Holding{777, 500}, Holding{5'000, 4'999}}) {
    // Nets up to the full balance include some that tax puts out of reach; there first stays empty
    // and SaleForNet must return empty too.
    for (std::int64_t net = 1; net <= holding.balance; ++net) {
      std::optional<std::int64_t> first;
      for (std::int64_t sold = 0; sold <= holding.balance && !first; ++sold)
        if (SaleOf(sold, holding, true).received() >= net) first = sold;
      ASSERT_EQ(SaleForNet(net, holding, true), first) << holding.balance << " " << holding.cost << " " << net;
    }
  }
}

struct YearAmountCase {
  const char* name;
  std::int64_t amount;
  std::int64_t inflationCount;  // ten-thousandths of a percent
  std::int32_t year;
  std::int64_t expected;
};

class IndexedTest : public testing::TestWithParam<YearAmountCase> {};

// The first year is the amount itself, so year n has n - 1 rises: in year 4, 100,000 × 1.02^3 =
// 106,120.8, cut to 106,120. An amount that outgrows the range is held at kBeyondAnyBalanceYen.
TEST_P(IndexedTest, RisesWithInflationRoundedDown) {
  const YearAmountCase& c = GetParam();
  const WithdrawalRule rule{WithdrawalWay::Indexed, c.amount, {}, Currency::FromCount(c.inflationCount), 12};
  EXPECT_EQ(YearAmount(rule, c.year), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Years, IndexedTest, testing::Values(
    YearAmountCase{"first_year_as_given", 100'000, 20'000, 1, 100'000},
    YearAmountCase{"two_percent_fourth_year", 100'000, 20'000, 4, 106'120},  // 106,120.8
    // 100 × 1.15 is 114.999… as a double.
    YearAmountCase{"exact_where_a_double_falls_short", 100, 150'000, 2, 115},
    YearAmountCase{"no_inflation", 300'000, 0, 30, 300'000},
    YearAmountCase{"a_millionth", 1'000'000, 1, 3, 1'000'002},  // 1,000,002.000001
    // 100,000,000 × 1.2^99 is past every amount there is.
    YearAmountCase{"held_past_any_balance", 100'000'000, 200'000, 100, kBeyondAnyBalanceYen}),
    test::RowName());

// 20,000,000 yen, 6 % at each year's start, growing 3 % a year.
TEST(PercentDrawdown, SixPercentAtEachYearStart) {
  const Drawdown d = Of(20'000'000, 0, 1.03, true, {WithdrawalWay::Percent, 0, Currency::FromWhole(6), {}, 1}, false,
                   false, 3);
  // The second argument asks for the yearly rows; tests that read only the totals pass false.
  const DrawdownRun run = RunDrawdown(d, true);
  ASSERT_EQ(run.years.size(), 3u);
  // 18,800,000 → 19,364,000 → 18,202,160 → 18,748,225 → 17,623,331
  EXPECT_EQ(run.years[0].sold, 1'200'000);
  // With withdrawals at the start, a year's closing balance already includes its growth:
  // 18,800,000 × 1.03.
  EXPECT_EQ(run.years[0].balance, 19'364'000);
  EXPECT_EQ(run.years[1].sold, 1'161'840);
  EXPECT_EQ(run.years[1].balance, 18'748'225);
  EXPECT_EQ(run.years[2].sold, 1'124'894);  // 1,124,893.5, halves up
  EXPECT_EQ(run.years[2].balance, 18'152'031);  // 17,623,331 grown
  EXPECT_EQ(run.sold, 1'200'000 + 1'161'840 + 1'124'894);
  EXPECT_FALSE(run.runsOutMonth);
}

TEST(PercentDrawdown, MonthlyTakesATwelfth) {
  // Twelve percent a year over twelve withdrawals is 1 % each, taken from the balance as it then
  // stands: 1,200,000 gives 12,000, and the remaining 1,188,000 gives 11,880.
  const Drawdown d = Of(1'200'000, 0, 1, false, {WithdrawalWay::Percent, 0, Currency::FromWhole(12), {}, 12}, false,
                   false, 2);
  const DrawdownRun run = RunDrawdown(d, false);
  EXPECT_EQ(run.sold, 12'000 + 11'880);
}

// Each withdrawal takes the balance divided by the withdrawals still to come, so the last one
// takes everything and rounding leaves no remainder. With a count of 1 the whole grown balance
// goes at once: 10,000,000 × (1 + 0.05 / 12) is 10,041,666.67, sold as 10,041,667.
TEST(SpreadDrawdown, RunsOutExactlyAtTheEnd) {
  const double growth = 1.0 + 0.05 / 12;
  const Drawdown d = Of(10'000'000, 0, growth, false, {WithdrawalWay::Spread, 0, {}, {}, 12}, false, false, 120);
  const DrawdownRun run = RunDrawdown(d, true);
  EXPECT_EQ(run.balance, 0);
  EXPECT_EQ(run.paid, 120);
  // Reaching zero with the final withdrawal is not running out, which means a withdrawal that
  // could not be paid.
  EXPECT_FALSE(run.runsOutMonth);
  ASSERT_EQ(run.years.size(), 10u);
  // The first takes a 120th of the balance grown by its month.
  EXPECT_EQ(RunDrawdown(Of(10'000'000, 0, growth, false, {WithdrawalWay::Spread, 0, {}, {}, 12}, false, false, 1), false)
                .sold,
            10'041'667);
  // Three withdrawals of 400 fill only part of a year, which still gets its row.
  EXPECT_EQ(RunDrawdown(Of(1'200, 0, 1, true, {WithdrawalWay::Spread, 0, {}, {}, 12}, false, false, 3), true).years[0].sold,
            1'200);
}

TEST(FixedDrawdown, RunsOutWhereAWithdrawalCannotBePaid) {
  struct Case {
    bool atStart;
    std::int32_t perYear;
    std::int32_t month;
  };
  // The third withdrawal is the one that fails. Monthly it falls in month 3 either way; yearly it
  // falls in month 25 at the start of year three, or month 36 at its end.
  for (const Case c : {Case{false, 12, 3}, Case{true, 12, 3}, Case{true, 1, 25}, Case{false, 1, 36}}) {
    const Drawdown d = Of(1'000, 0, 1, c.atStart, {WithdrawalWay::Fixed, 400, {}, {}, c.perYear}, false, false, 10);
    const DrawdownRun run = RunDrawdown(d, true);
    EXPECT_EQ(run.paid, 2);
    // A withdrawal is paid in full or not at all: after two of 400 the last 200 stays in the
    // balance.
    EXPECT_EQ(run.balance, 200);
    EXPECT_EQ(run.runsOutMonth, c.month) << c.atStart << " " << c.perYear;
    EXPECT_EQ(run.years.back().balance, 200);
  }
  EXPECT_EQ(RunDrawdown(Of(1'000, 0, 1, false, {WithdrawalWay::Fixed, 2'000, {}, {}, 12}, false, false, 10), false)
                .runsOutMonth,
            1);
}

TEST(TaxedDrawdown, SoldTaxAndReceivedAsAStatement) {
  // No growth: each sale's gain share stays 1/11 and the cost falls by the rest.
  const WithdrawalRule rule{WithdrawalWay::Fixed, 110'000, {}, {}, 12};
  // With net false the rule's amount is what is sold, and tax comes out of it. The second sale
  // finds 990,000 held at a cost of 900,000, so its gain is again 10,000.
  const DrawdownRun gross = RunDrawdown(Of(1'100'000, 1'000'000, 1, false, rule, true, false, 2), false);
  EXPECT_EQ(gross.sold, 220'000);
  EXPECT_EQ(gross.tax, 2 * 2'031);
  EXPECT_EQ(gross.received, 220'000 - 2 * 2'031);
  EXPECT_EQ(gross.cost, 800'000);
  EXPECT_EQ(gross.balance, 880'000);

  // With net true the same amount is what must arrive after tax, so more has to be sold.
  const DrawdownRun net = RunDrawdown(Of(1'100'000, 1'000'000, 1, false, rule, true, true, 1), false);
  EXPECT_EQ(net.received, 110'000);
  EXPECT_EQ(net.sold, SaleForNet(110'000, {1'100'000, 1'000'000}, true));

  const DrawdownRun nisa = RunDrawdown(Of(1'100'000, 1'000'000, 1, false, rule, false, false, 2), false);
  EXPECT_EQ(nisa.tax, 0);
  EXPECT_EQ(nisa.received, 220'000);
}

// 1.5^100 is about 4 × 10^17, so the balance far outgrows 64 bits and a yen a year does not slow
// it. The run must raise its flag rather than return a wrapped figure.
TEST(Drawdown, BeyondTheRangeSaysSo) {
  const Drawdown d = Of(100'000'000'000, 0, 1.5, false, {WithdrawalWay::Fixed, 1, {}, {}, 1}, false, false, 100);
  EXPECT_TRUE(RunDrawdown(d, false).beyondRange);
}

}  // namespace
}  // namespace core
