// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace core {
namespace {

struct CalcCase {
  const char* name;
  std::string amount;
  std::string years;
  std::string rate;
  Outcome expected;
};

// Rows are reported by name.
void PrintTo(const CalcCase& row, std::ostream* out) { *out << row.name; }

std::string CaseName(const testing::TestParamInfo<CalcCase>& info) { return info.param.name; }

Outcome Shown(std::string t, std::string y, std::string h, std::string m, std::string yr,
              std::string hr, std::string mr) {
  return Results{t, y, h, m, yr, hr, mr};
}

class CalcSiyouraiTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcSiyouraiTest, ShowsTheTotals) {
  const CalcCase& c = GetParam();
  EXPECT_EQ(CalcSiyourai(c.amount, c.years, c.rate), c.expected);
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
    CalcCase{"principal_one_over_limit", "100,000,001", "1", "1", Rejected},
    CalcCase{"term_one_over_limit", "1", "31", "1", Rejected},
    CalcCase{"rate_just_over_limit", "1", "1", "50.01", Rejected},
    CalcCase{"principal_empty", "", "1", "1", Rejected},
    CalcCase{"term_empty", "1", "", "1", Rejected},
    CalcCase{"rate_empty", "1", "1", "", Rejected},
    CalcCase{"rate_with_two_points", "1", "1", "1.2.5", Rejected},
    CalcCase{"rate_lone_point", "1", "1", ".", Rejected},
    CalcCase{"pasted_text", "abc", "1", "1", Rejected},
    CalcCase{"zero_principal", "0", "1", "1", Rejected},
    CalcCase{"zero_term", "1", "0", "1", Rejected},
    CalcCase{"term_rounding_to_zero", "1", "0.4", "1", Rejected}),
    CaseName);

class CalcGenzaiTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcGenzaiTest, ShowsThePrincipals) {
  const CalcCase& c = GetParam();
  EXPECT_EQ(CalcGenzai(c.amount, c.years, c.rate), c.expected);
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
    CalcCase{"total_one_over_limit", "241,188,227,426,904", "30", "50", Rejected},
    CalcCase{"total_beyond_the_currency_range", "999,999,999,999,999", "1", "1", Rejected},
    CalcCase{"term_one_over_limit", "100", "31", "1", Rejected},
    CalcCase{"rate_just_over_limit", "100", "1", "50.01", Rejected},
    CalcCase{"total_empty", "", "1", "1", Rejected},
    CalcCase{"rate_with_two_points", "100", "1", "1..", Rejected},
    CalcCase{"zero_total", "0", "1", "1", Rejected},
    CalcCase{"zero_term", "100", "0", "1", Rejected}),
    CaseName);

struct RefusalCase {
  const char* name;
  bool genzai;
  std::string amount;
  std::string years;
  std::string rate;
  std::optional<Refusal> expected;
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class WhyRefusesTest : public testing::TestWithParam<RefusalCase> {};

// The explanation names the first input the calculation refuses, and it is
// there exactly when the calculation answers Rejected.
TEST_P(WhyRefusesTest, NamesTheFirstRefusedInput) {
  const RefusalCase& c = GetParam();
  const auto why = c.genzai ? WhyGenzaiRefuses(c.amount, c.years, c.rate)
                            : WhySiyouraiRefuses(c.amount, c.years, c.rate);
  const Outcome outcome = c.genzai ? CalcGenzai(c.amount, c.years, c.rate)
                                   : CalcSiyourai(c.amount, c.years, c.rate);
  EXPECT_EQ(why, c.expected);
  EXPECT_EQ(outcome.has_value(), !why.has_value());
}

INSTANTIATE_TEST_SUITE_P(Inputs, WhyRefusesTest, testing::Values(
    RefusalCase{"accepted", false, "100", "10", "5", std::nullopt},
    RefusalCase{"empty_before_unreadable", false, "abc", "", "5", Refusal{Input::Years, Reason::Empty}},
    RefusalCase{"amount_unreadable", false, "1-2", "1", "5", Refusal{Input::Amount, Reason::NotANumber}},
    RefusalCase{"principal_over_limit", false, "100,000,001", "1", "5", Refusal{Input::Amount, Reason::OverLimit}},
    RefusalCase{"total_over_limit", true, "241,188,227,426,904", "1", "5", Refusal{Input::Amount, Reason::OverLimit}},
    RefusalCase{"total_beyond_any_amount", true, "999,999,999,999,999", "1", "5", Refusal{Input::Amount, Reason::OverLimit}},
    RefusalCase{"zero_amount", true, "0", "1", "5", Refusal{Input::Amount, Reason::Zero}},
    RefusalCase{"term_over_limit", false, "1", "31", "5", Refusal{Input::Years, Reason::OverLimit}},
    RefusalCase{"term_rounding_to_zero", false, "1", "0.4", "5", Refusal{Input::Years, Reason::Zero}},
    RefusalCase{"rate_with_two_points", true, "1", "1", "1.2.5", Refusal{Input::Rate, Reason::NotANumber}},
    RefusalCase{"rate_over_limit", true, "1", "1", "50.01", Refusal{Input::Rate, Reason::OverLimit}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core
