// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/term.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/quantities.h"
#include "core/savings.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// Checks how a term's text becomes a count of months, and how savings plans use that count. The
// table of texts drives ReadTerm directly, covering accepted forms, limits and refusals. The later
// tests pass the same forms through Savings and SavingsByYear, then compare the limits QuantityOf
// states with what a plan accepts.
struct TermCase {
  const char* name;
  std::string text;
  std::variant<std::int32_t, Rejected> months;
};

class TermTest : public testing::TestWithParam<TermCase> {};

TEST_P(TermTest, Reads) {
  const TermCase& c = GetParam();
  // The 50 is the longest term in years, so 600 months still reads and 601 is refused.
  EXPECT_EQ(ReadTerm(c.text, 50), c.months);
  // What is read writes back to a text read the same.
  if (const auto* months = std::get_if<std::int32_t>(&c.months)) {
    // Compares months, not text, since several spellings share one count: "30m" and "2y6m" are
    // both 30.
    EXPECT_EQ(ReadTerm(TermArgument(*months), 50), c.months);
  }
}

// A refusal names Input::Years even when the text was given in months.
constexpr Rejected Refused(Reason reason) { return {Input::Years, reason}; }

INSTANTIATE_TEST_SUITE_P(Grammar, TermTest, testing::Values(
    TermCase{"plain_years", "30", 360},
    TermCase{"plain_years_with_blanks", " 30 ", 360},
    TermCase{"years_by_letter", "2y", 24},
    TermCase{"months", "10m", 10},
    TermCase{"months_past_a_year", "30m", 30},
    TermCase{"years_and_months", "2y6m", 30},
    TermCase{"longest_in_months", "600m", 600},
    TermCase{"longest_in_years", "50y", 600},
    TermCase{"empty", "", Refused(Reason::Empty)},
    TermCase{"no_months", "0m", Refused(Reason::Zero)},
    TermCase{"no_years", "0", Refused(Reason::Zero)},
    TermCase{"past_the_longest_in_months", "601m", Refused(Reason::OverLimit)},
    TermCase{"past_the_longest_by_months", "50y1m", Refused(Reason::OverLimit)},
    TermCase{"past_the_longest_in_years", "51", Refused(Reason::OverLimit)},
    TermCase{"a_year_of_months_beside_years", "2y12m", Refused(Reason::NotANumber)},
    TermCase{"no_months_beside_years", "2y0m", Refused(Reason::NotANumber)},
    TermCase{"months_before_years", "6m2y", Refused(Reason::NotANumber)},
    TermCase{"letter_alone", "m", Refused(Reason::NotANumber)},
    TermCase{"capital_letter", "30M", Refused(Reason::NotANumber)},
    TermCase{"blank_between_parts", "2y 6m", Refused(Reason::NotANumber)},
    TermCase{"point_in_months", "2.5m", Refused(Reason::NotANumber)}),
    test::RowName());

// A term with a part year: the plan over its months, and its table ending on
// the part year; a yearly plan's term is whole years.
TEST(TermInMonths, PlansAndTheirTables) {
  // 10,000 a month for 10 months at 3 %: 10,000 × ((1.0025)^10 − 1) / 0.0025.
  const auto ten = std::get<SavingsFigures>(Savings("0", "10000", "10m", "3"));
  // The formula gives about 101,132.53, so the balance is rounded to the nearest yen, not down.
  EXPECT_EQ(ten.balance, Currency::FromWhole(101'133));
  EXPECT_EQ(ten.months, 10);
  // Counts whole years only, so 10 months is 0.
  EXPECT_EQ(ten.years, 0);
  EXPECT_EQ(std::get<SavingsFigures>(Savings("0", "10000", "2y", "3")), std::get<SavingsFigures>(Savings("0", "10000", "2", "3")));

  const auto table = std::get<std::vector<SavingsFigures>>(SavingsByYear("0", "10000", "2y6m", "3"));
  // Two full years and the six months left make three rows; the assertion stops the test before
  // table[1] and table[2] could be read out of bounds.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].months, 24);
  EXPECT_EQ(table[2], std::get<SavingsFigures>(Savings("0", "10000", "30m", "3")));
  EXPECT_EQ(std::get<std::vector<SavingsFigures>>(SavingsByYear("0", "10000", "5m", "3")).size(), 1u);

  Convention yearly;
  yearly.frequency = Frequency::Yearly;
  // What matters is whether the months divide by 12, not the letter used: 30 is refused, while
  // "24m" passes as two years.
  EXPECT_EQ(std::get<Rejected>(Savings("0", "10000", "2y6m", "3", yearly)), Refused(Reason::WholeYears));
  EXPECT_TRUE(std::holds_alternative<SavingsFigures>(Savings("0", "10000", "24m", "3", yearly)));
}

// The table says the longest term in months where a plan reads months, and
// the plan reads just that many.
TEST(TermInMonths, TheTableStatesThePlansLongest) {
  const std::optional<std::uint64_t> most = QuantityOf(Calculation::Savings, Input::Years).MostMonths();
  // Asserted because the lines below dereference it to build "600m" and "601m".
  ASSERT_EQ(most, std::optional<std::uint64_t>(600));
  EXPECT_TRUE(std::holds_alternative<SavingsFigures>(Savings("0", "1000", std::to_string(*most) + "m", "1")));
  EXPECT_EQ(std::get<Rejected>(Savings("0", "1000", std::to_string(*most + 1) + "m", "1")), Refused(Reason::OverLimit));
  // The limit belongs to the calculation: a withdrawal may run 1,200 months, twice a savings
  // plan's 600.
  EXPECT_EQ(QuantityOf(Calculation::Withdraw, Input::Years).MostMonths(), std::optional<std::uint64_t>(1200));
  EXPECT_FALSE(QuantityOf(Calculation::Total, Input::Years).MostMonths());  // the pages' terms are whole years
}

}  // namespace
}  // namespace core
