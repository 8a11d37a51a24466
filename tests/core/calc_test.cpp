// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/convert.h"
#include "core/format.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// What a page shows, in the order a reader meets it: the amounts down the
// rows, then the yields of the compounded rows.
using Texts = std::vector<std::string>;
using Expected = std::variant<Texts, Rejected>;

Expected Shown(const Outcome& outcome) {
  const auto* results = std::get_if<Results>(&outcome);
  if (results == nullptr) return std::get<Rejected>(outcome);
  Texts texts;
  for (const Row& row : results->rows) texts.push_back(row.amountText);
  for (const Row& row : results->rows)
    if (row.scheme->compounded()) texts.push_back(row.yieldText);
  return texts;
}

Expected Shown(std::string t, std::string y, std::string h, std::string m, std::string yr,
               std::string hr, std::string mr) {
  return Texts{t, y, h, m, yr, hr, mr};
}

constexpr Rejected Refused(Input input, Reason reason) { return {input, reason}; }

struct CalcCase {
  const char* name;
  std::string amount;
  std::string years;
  std::string rate;
  Expected expected;
};

class CalcSiyouraiTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcSiyouraiTest, ShowsTheTotals) {
  const CalcCase& c = GetParam();
  EXPECT_EQ(Shown(CalcSiyourai(c.amount, c.years, c.rate)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CalcSiyouraiTest, testing::Values(
    // The yields come from the shown 163, 164 and 165: 162.89 would give 6.29.
    CalcCase{"yields_read_back_from_shown_totals", "100", "10", "5",
             Shown("150", "163", "164", "165", "6.30", "6.40", "6.50")},
    CalcCase{"fractional_rate", "500", "2", "3.5",
             Shown("535", "536", "536", "536", "3.60", "3.60", "3.60")},
    CalcCase{"simple_total_half_away_from_zero", "3", "5", "10",
             Shown("5", "5", "5", "5", "13.33", "13.33", "13.33")},
    CalcCase{"smallest_inputs_highest_rate", "1", "1", "50",
             Shown("2", "2", "2", "2", "100.00", "100.00", "100.00")},
    CalcCase{"zero_rate", "100", "10", "0",
             Shown("100", "100", "100", "100", "0.00", "0.00", "0.00")},
    CalcCase{"largest_inputs_as_the_fields_show_them", "100,000,000", "30", "50",
             Shown("1,600,000,000", "19,175,105,923,288", "65,253,044,679,985",
                   "241,188,227,426,903", "639,166.86", "2,175,098.16", "8,039,604.25")},
    CalcCase{"rate_with_surplus_decimals_within_limit", "100", "1", "50.00001",
             Shown("150", "150", "156", "163", "50.00", "56.00", "63.00")},
    // The interest is the double 430749858.49995 (shortest form) whose exact
    // value, 430749858.499917..., is below half a ten-thousandth: 464,381,565.
    CalcCase{"interest_just_below_a_half", "33,631,707", "29", "44.165",
             Shown("464,381,565", "1,360,454,945,357", "3,569,825,046,891", "9,754,663,498,695",
                   "139,484.68", "366,012.51", "1,000,147.11")},
    // 2127 / 17 / 7 × 100 is 1787.39495...: rounded to four decimals first,
    // 1787.3950, it shows 1,787.40; straight to two, 1,787.39.
    CalcCase{"yield_rounded_to_four_decimals_before_it_is_shown", "7", "17", "40",
             Shown("55", "2,134", "3,446", "5,625", "1,787.40", "2,889.92", "4,721.01")},
    CalcCase{"term_empty_before_unreadable_principal", "abc", "", "5", Refused(Input::Years, Reason::Empty)},
    CalcCase{"principal_with_a_sign", "1-2", "1", "5", Refused(Input::Amount, Reason::NotANumber)},
    CalcCase{"principal_one_over_limit", "100,000,001", "1", "1", Refused(Input::Amount, Reason::OverLimit)},
    CalcCase{"term_one_over_limit", "1", "31", "1", Refused(Input::Years, Reason::OverLimit)},
    CalcCase{"rate_just_over_limit", "1", "1", "50.01", Refused(Input::Rate, Reason::OverLimit)},
    CalcCase{"principal_empty", "", "1", "1", Refused(Input::Amount, Reason::Empty)},
    CalcCase{"term_empty", "1", "", "1", Refused(Input::Years, Reason::Empty)},
    CalcCase{"rate_empty", "1", "1", "", Refused(Input::Rate, Reason::Empty)},
    CalcCase{"rate_with_two_points", "1", "1", "1.2.5", Refused(Input::Rate, Reason::NotANumber)},
    CalcCase{"rate_lone_point", "1", "1", ".", Refused(Input::Rate, Reason::NotANumber)},
    CalcCase{"pasted_text", "abc", "1", "1", Refused(Input::Amount, Reason::NotANumber)},
    CalcCase{"zero_principal", "0", "1", "1", Refused(Input::Amount, Reason::Zero)},
    CalcCase{"zero_term", "1", "0", "1", Refused(Input::Years, Reason::Zero)},
    CalcCase{"term_rounding_to_zero", "1", "0.4", "1", Refused(Input::Years, Reason::Zero)}),
    test::RowName());

class CalcGenzaiTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcGenzaiTest, ShowsThePrincipals) {
  const CalcCase& c = GetParam();
  EXPECT_EQ(Shown(CalcGenzai(c.amount, c.years, c.rate)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CalcGenzaiTest, testing::Values(
    // Every yield comes from the shown principal 61.
    CalcCase{"yields_read_back_from_shown_principals", "100", "10", "5",
             Shown("67", "61", "61", "61", "6.39", "6.39", "6.39")},
    CalcCase{"fractional_rate", "500", "2", "3.5",
             Shown("467", "467", "466", "466", "3.53", "3.65", "3.65")},
    CalcCase{"largest_total_gives_back_largest_principal", "241,188,227,426,903", "30", "50",
             Shown("15,074,264,214,181", "1,257,819,531", "369,619,883", "100,000,000",
                   "639,166.86", "2,175,098.16", "8,039,604.25")},
    CalcCase{"zero_rate", "100", "1", "0",
             Shown("100", "100", "100", "100", "0.00", "0.00", "0.00")},
    // 0.5 shows 1; the compounded principals round to nothing and have no yield.
    CalcCase{"principals_rounding_to_nothing", "1", "2", "50",
             Shown("1", "", "", "", "", "", "")},
    // The yearly principal is the double 36759468103.4999465..., whose shortest
    // form 36759468103.49995 would meet a false tie.
    CalcCase{"principal_just_below_a_half", "49,833,089,234", "3", "10.675",
             Shown("37,745,191,618", "36,759,468,103", "36,477,055,087", "36,228,469,476",
                   "11.86", "12.20", "12.52")},
    CalcCase{"total_at_the_limit_exactly", "241,188,227,426,903", "1", "0",
             Shown("241,188,227,426,903", "241,188,227,426,903", "241,188,227,426,903",
                   "241,188,227,426,903", "0.00", "0.00", "0.00")},
    // A double cannot tell this from the limit; the count can.
    CalcCase{"total_a_hundredth_over_limit", "241188227426903.01", "1", "0",
             Refused(Input::Amount, Reason::OverLimit)},
    CalcCase{"total_one_over_limit", "241,188,227,426,904", "30", "50", Refused(Input::Amount, Reason::OverLimit)},
    CalcCase{"total_beyond_the_currency_range", "999,999,999,999,999", "1", "1", Refused(Input::Amount, Reason::OverLimit)},
    CalcCase{"term_one_over_limit", "100", "31", "1", Refused(Input::Years, Reason::OverLimit)},
    CalcCase{"rate_just_over_limit", "100", "1", "50.01", Refused(Input::Rate, Reason::OverLimit)},
    CalcCase{"total_empty", "", "1", "1", Refused(Input::Amount, Reason::Empty)},
    CalcCase{"rate_with_two_points", "100", "1", "1..", Refused(Input::Rate, Reason::NotANumber)},
    CalcCase{"zero_total", "0", "1", "1", Refused(Input::Amount, Reason::Zero)},
    CalcCase{"zero_term", "100", "0", "1", Refused(Input::Years, Reason::Zero)}),
    test::RowName());

// The amounts beside the texts are the figures the texts show.
TEST(CalcNumbers, AreTheFiguresShown) {
  const Outcome outcome = CalcSiyourai("100,000,000", "30", "50");
  const Results& results = std::get<Results>(outcome);
  const Row& monthly = results.rows.back();
  EXPECT_EQ(monthly.scheme->key, "monthly");
  EXPECT_EQ(monthly.amount, Currency::FromWhole(241'188'227'426'903));

  const Outcome nothing = CalcGenzai("1", "2", "50");
  const Results& empty = std::get<Results>(nothing);
  EXPECT_EQ(empty.rows.back().amount, Currency{});
  EXPECT_EQ(empty.rows.back().yieldText, "");
}

// After tax: what each row of the first page keeps, and the principal the
// second page needs so that its total after tax reaches the target.
TEST(AfterTax, FirstPageKeepsTheTotalLessItsTax) {
  const Outcome outcome = Calculate(Page::PrincipalToTotal, "1,000,000", "10", "3.5", Taxation::AfterTax);
  const Results& results = std::get<Results>(outcome);
  Texts shown;
  for (const Row& row : results.rows) {
    const AfterTaxRow& taxed = *row.afterTax;
    EXPECT_EQ(row.amount - taxed.tax, taxed.amount) << row.scheme->key;
    shown.push_back(FormatPattern(taxed.tax, kAmountPattern) + " " + taxed.amountText + " " + taxed.yieldText);
  }
  // 350,000 yen of simple interest pays 53,602 + 17,500.
  EXPECT_EQ(shown, (Texts{"71,102 1,278,898 ", "83,412 1,327,187 3.27", "84,261 1,330,517 3.31",
                          "84,986 1,333,359 3.33"}));
  EXPECT_EQ(Shown(outcome), Shown(CalcSiyourai("1,000,000", "10", "3.5")));
}

struct TargetCase {
  const char* name;
  std::string total, years, rate;
};

class AfterTaxTarget : public testing::TestWithParam<TargetCase> {};

// The principal found is the smallest whose first-page total, less its tax,
// reaches the target: one yen less falls short.
TEST_P(AfterTaxTarget, IsTheSmallestPrincipalThatReaches) {
  const TargetCase& c = GetParam();
  const Outcome outcome = Calculate(Page::TotalToPrincipal, c.total, c.years, c.rate, Taxation::AfterTax);
  const Currency target = *ParseCurrency(c.total);
  const auto afterTaxOf = [&](const Currency principal, std::size_t row) {
    const std::string text = FormatPattern(principal, kTermPattern);
    return std::get<Results>(Calculate(Page::PrincipalToTotal, text, c.years, c.rate, Taxation::AfterTax))
        .rows[row].afterTax->amount;
  };
  const Results& results = std::get<Results>(outcome);
  for (std::size_t i = 0; i < results.rows.size(); ++i) {
    const AfterTaxRow& taxed = *results.rows[i].afterTax;
    SCOPED_TRACE(results.rows[i].scheme->key);
    EXPECT_GE(afterTaxOf(taxed.amount, i), target);
    if (taxed.amount > Currency::FromWhole(1)) {
      EXPECT_LT(afterTaxOf(taxed.amount - Currency::FromWhole(1), i), target);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, AfterTaxTarget, testing::Values(
    TargetCase{"typical", "1,000,000", "10", "3.5"},
    TargetCase{"a_yen", "1", "1", "1"},
    TargetCase{"no_interest", "5,000", "3", "0"},
    TargetCase{"highest_rate_longest_term", "90,000,000", "30", "50"},
    // Whose answers lie one yen above a midpoint of the halving that falls short.
    TargetCase{"one_yen_above_a_midpoint", "248", "10", "3.5"},
    TargetCase{"one_yen_above_a_midpoint_at_the_highest_rate", "77", "1", "50"}),
    test::RowName());

TEST(AfterTax, LargestTotalNeedsAPrincipalBeyondTheFirstPageLimit) {
  const Outcome outcome = Calculate(Page::TotalToPrincipal, "241,188,227,426,903", "30", "50", Taxation::AfterTax);
  const Row& monthly = std::get<Results>(outcome).rows.back();
  EXPECT_GT(monthly.afterTax->amount, Currency::FromWhole(kMaxPrincipalYen));
  EXPECT_EQ(monthly.afterTax->yieldText.empty(), false);
}

struct SeriesCase {
  const char* name;
  Page page;
  std::string amount;
  std::string years;
  std::string rate;
};

class ByYearTest : public testing::TestWithParam<SeriesCase> {};

// Each year is the page's own calculation over that term: the last year is
// the page's figures, the first the calculation over one year.
TEST_P(ByYearTest, EndsOnThePageFigures) {
  const SeriesCase& c = GetParam();
  const Series series = ByYear(c.page, c.amount, c.years, c.rate);
  const auto& years = std::get<std::vector<Results>>(series);
  ASSERT_EQ(years.size(), std::stoul(c.years));
  EXPECT_EQ(years.back(), std::get<Results>(Calculate(c.page, c.amount, c.years, c.rate)));
  EXPECT_EQ(years.front(), std::get<Results>(Calculate(c.page, c.amount, "1", c.rate)));
}

INSTANTIATE_TEST_SUITE_P(Pages, ByYearTest, testing::Values(
    SeriesCase{"principal_to_total", Page::PrincipalToTotal, "1,000,000", "10", "3.5"},
    SeriesCase{"largest_principal_to_total", Page::PrincipalToTotal, "100,000,000", "30", "50"},
    SeriesCase{"total_to_principal", Page::TotalToPrincipal, "241,188,227,426,903", "30", "50"},
    SeriesCase{"principals_rounding_to_nothing", Page::TotalToPrincipal, "1", "2", "50"}),
    test::RowName());

TEST(ByYear, RefusesAsThePageDoes) {
  EXPECT_EQ(std::get<Rejected>(ByYear(Page::PrincipalToTotal, "100", "31", "5")),
            Refused(Input::Years, Reason::OverLimit));
}

}  // namespace
}  // namespace core
