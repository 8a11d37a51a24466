// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus months as typed: what they read as, and the fault each refusal
// names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "core/bonus_months.h"
#include "fuzz/bonus_months_model.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

struct MonthsCase {
  const char* name;
  const char* text;
  std::variant<BonusMonths, Reason> read;
};

class BonusMonthsTest : public testing::TestWithParam<MonthsCase> {};

TEST_P(BonusMonthsTest, ReadsOrNamesTheFault) {
  const MonthsCase& c = GetParam();
  const auto read = ReadBonusMonths(c.text);
  if (const auto* months = std::get_if<BonusMonths>(&c.read)) {
    ASSERT_TRUE(std::holds_alternative<BonusMonths>(read)) << static_cast<int>(std::get<Rejected>(read).reason);
    EXPECT_EQ(std::get<BonusMonths>(read), *months);
  } else {
    ASSERT_TRUE(std::holds_alternative<Rejected>(read));
    EXPECT_EQ(std::get<Rejected>(read), (Rejected{Input::BonusMonths, std::get<Reason>(c.read)}));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, BonusMonthsTest, testing::Values(
    MonthsCase{"two", "6,12", BonusMonths{6, 12}},
    MonthsCase{"one", "12", BonusMonths{12, 0}},
    MonthsCase{"first_and_last", "1,12", BonusMonths{1, 12}},
    MonthsCase{"in_the_order_of_the_year", "12,6", BonusMonths{6, 12}},
    MonthsCase{"blanks_around_each", " 6 , 12 ", BonusMonths{6, 12}},
    MonthsCase{"blank_after_the_comma", "6, 12", BonusMonths{6, 12}},
    MonthsCase{"tabs_are_blanks", "\t6,\t12\t", BonusMonths{6, 12}},
    MonthsCase{"a_leading_zero", "06", BonusMonths{6, 0}},
    MonthsCase{"empty", "", Reason::Empty},
    MonthsCase{"only_blanks", "  ", Reason::Empty},
    MonthsCase{"nothing_after_the_comma", "6,", Reason::Empty},
    MonthsCase{"nothing_before_the_comma", ",6", Reason::Empty},
    MonthsCase{"month_zero", "0", Reason::MonthOutOfRange},
    MonthsCase{"month_thirteen", "6,13", Reason::MonthOutOfRange},
    MonthsCase{"a_grouped_thousand", "1,000", Reason::MonthOutOfRange},
    MonthsCase{"past_any_int", "99999999999", Reason::MonthOutOfRange},
    MonthsCase{"a_decimal", "6.0", Reason::NotWhole},
    MonthsCase{"letters", "June", Reason::NotANumber},
    MonthsCase{"full_width", "６", Reason::NotANumber},
    MonthsCase{"the_same_month_twice", "6,6", Reason::RepeatedMonth},
    MonthsCase{"three_months", "1,2,3", Reason::TooManyMonths}),
    test::RowName());

// Every text of up to five characters from those months are written with
// (and a few they are not) reads as the plain model reads it.
TEST(BonusMonths, EveryShortTextReadsAsTheModelReadsIt) {
  constexpr std::string_view kAlphabet = "0126, .a";
  std::string text;
  const auto check = [&text] {
    const auto read = ReadBonusMonths(text);
    const auto model = fuzz::ModelBonusMonths(text);
    if (const auto* months = std::get_if<fuzz::ModelMonths>(&model)) {
      ASSERT_TRUE(std::holds_alternative<BonusMonths>(read)) << '"' << text << '"';
      EXPECT_EQ(std::get<BonusMonths>(read)[0], (*months)[0]) << '"' << text << '"';
      EXPECT_EQ(std::get<BonusMonths>(read)[1], (*months)[1]) << '"' << text << '"';
    } else {
      ASSERT_TRUE(std::holds_alternative<Rejected>(read)) << '"' << text << '"';
      EXPECT_EQ(std::get<Rejected>(read).reason, std::get<Reason>(model)) << '"' << text << '"';
    }
  };
  const auto all = [&](const auto& self, std::size_t length) -> void {
    check();
    if (length == 5) return;
    for (const char c : kAlphabet) {
      text.push_back(c);
      self(self, length + 1);
      text.pop_back();
    }
  };
  all(all, 0);
}

TEST(BonusMonths, AreWrittenInTheOrderOfTheYear) {
  EXPECT_EQ(BonusMonthsText({6, 12}), "6月・12月");
  EXPECT_EQ(BonusMonthsText({3, 0}), "3月");
  EXPECT_EQ(BonusMonthsList({6, 12}), "6,12");
  EXPECT_EQ(BonusMonthsList({12, 0}), "12");
}

}  // namespace
}  // namespace core
