// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/convert.h"
#include "core/digits.h"
#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

// One row of the three tables below. The type held in value decides which FormatPattern overload
// the row goes through, so a literal's type matters: 100.0 tests the double path and "0012" the
// text path.
struct FormatCase {
  const char* name;
  std::variant<Currency, double, std::string> value;
  Pattern pattern;
  std::string expected;
};

class FormatPatternTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPatternTest, Shows) {
  const FormatCase& c = GetParam();
  // The visitor is instantiated for each alternative of the variant, so one test body reaches
  // every overload.
  const std::string shown = std::visit(
      [&c](const auto& value) {
        // value is a const reference, so without the decay the type would never equal std::string
        // and the text branch would not be taken.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          return FormatPattern(std::string_view(value), c.pattern);
        } else {
          return FormatPattern(value, c.pattern);
        }
      },
      c.value);
  EXPECT_EQ(shown, c.expected);
}

// Rows put the digit separator four places from the right, so the yen stand before it: 162'8895 is
// 162.8895 yen.
Currency Count(std::int64_t tenThousandths) { return Currency::FromCount(tenThousandths); }

// The pattern decides what a zero shows: nothing under kAmountPattern, "0.00" under kYieldPattern.
// At the ends of the range, 922,337,203,685,477.5807 must round up to ...478, where adding a half
// to the count first would overflow, as would negating the smallest count.
INSTANTIATE_TEST_SUITE_P(Currencies, FormatPatternTest, testing::Values(
    FormatCase{"below_half_is_empty", Count(4999), kAmountPattern, ""},
    FormatCase{"half_away_from_zero", Count(5000), kAmountPattern, "1"},
    FormatCase{"four_and_a_half", Count(4'5000), kAmountPattern, "5"},
    FormatCase{"rounded_total", Count(162'8895), kAmountPattern, "163"},
    FormatCase{"grouped", Count(1234567'0000), kAmountPattern, "1,234,567"},
    FormatCase{"zero_amount_is_empty", Currency{}, kAmountPattern, ""},
    FormatCase{"more_digits_than_places", Count(241188227426903'0000), kPrincipalFieldPattern,
               "241,188,227,426,903"},
    FormatCase{"decimal_half_away", Count(2'6750), kYieldPattern, "2.68"},
    FormatCase{"zero_yield", Currency{}, kYieldPattern, "0.00"},
    FormatCase{"yield_grouped", Count(8039604'2500), kYieldPattern, "8,039,604.25"},
    FormatCase{"largest_currency", Count(std::numeric_limits<std::int64_t>::max()), kAmountPattern,
               "922,337,203,685,478"},
    FormatCase{"smallest_currency", Count(std::numeric_limits<std::int64_t>::min()), kAmountPattern,
               "-922,337,203,685,478"},
    FormatCase{"negative_rounding_to_zero", Count(-4999), kAmountPattern, ""}),
    test::RowName());

// Rounding goes by the decimal figure, not the stored binary one: 2.675 is held slightly below
// itself, yet must show 2.68. 1e20 lies far beyond what a Currency holds, and NaN and infinity
// show nothing.
INSTANTIATE_TEST_SUITE_P(Doubles, FormatPatternTest, testing::Values(
    FormatCase{"below_a_cent", 0.004, kYieldPattern, "0.00"},
    FormatCase{"whole", 100.0, kYieldPattern, "100.00"},
    FormatCase{"cut_to_two_decimals", 13.3333, kYieldPattern, "13.33"},
    FormatCase{"one_decimal_padded", 6.3, kYieldPattern, "6.30"},
    FormatCase{"decimal_half_away_though_binary_below", 2.675, kYieldPattern, "2.68"},
    FormatCase{"half_a_cent", 0.005, kYieldPattern, "0.01"},
    FormatCase{"rounding_carries", 9.995, kYieldPattern, "10.00"},
    FormatCase{"carry_makes_a_new_group", 999999.5, kAmountPattern, "1,000,000"},
    FormatCase{"tiny", 1e-300, kAmountPattern, ""},
    FormatCase{"huge", 1e20, kAmountPattern, "100,000,000,000,000,000,000"},
    FormatCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), kYieldPattern, ""},
    FormatCase{"infinity", std::numeric_limits<double>::infinity(), kAmountPattern, ""}),
    test::RowName());

// Text that is no number comes back as typed, while "1,2345" is read without its comma and grouped
// afresh. 999,999,999,999,999 is above the largest Currency, about 922 trillion yen, and must
// still be grouped.
INSTANTIATE_TEST_SUITE_P(Texts, FormatPatternTest, testing::Values(
    FormatCase{"leading_zeros_dropped", "0012", kTermPattern, "12"},
    FormatCase{"typed_zero_vanishes", "0", kPrincipalFieldPattern, ""},
    FormatCase{"not_a_number_unchanged", "abc", kTermPattern, "abc"},
    FormatCase{"empty_unchanged", "", kAmountPattern, ""},
    FormatCase{"regrouped_after_a_digit", "1,2345", kPrincipalFieldPattern, "12,345"},
    FormatCase{"blanks_dropped", " 7 ", kTermPattern, "7"},
    FormatCase{"fraction_rounded_away", "0.5", kPrincipalFieldPattern, "1"},
    FormatCase{"beyond_the_currency_range", "999999999999999", kTotalFieldPattern,
               "999,999,999,999,999"},
    FormatCase{"far_beyond_the_range", "1" + std::string(21, '0'), kAmountPattern,
               "1,000,000,000,000,000,000,000"},
    FormatCase{"two_points_unchanged", "1.2.5", kAmountPattern, "1.2.5"}),
    test::RowName());

// Every figure a field or box shows reads back as the amount it shows: the
// whole yen nearest to it, a half away from zero, and nothing below a half.
// The digits every batch line and shown figure are written with, as
// std::to_chars writes them: at each power of ten and either side of it,
// where the count of digits changes, and at both ends of the range.
TEST(WriteNumber, AsToChars) {
  // The minimum is listed by itself because its positive counterpart does not fit in 64 bits, so
  // the negation below could not produce it.
  std::vector<std::int64_t> numbers{0, std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()};
  // Stopping at a tenth of the maximum keeps 10 * power - 1 and the loop's own step from
  // overflowing: the last power used is 10^17, and the step to 10^18 ends the loop.
  for (std::int64_t power = 1; power <= std::numeric_limits<std::int64_t>::max() / 10; power *= 10)
    for (const std::int64_t near : {power - 1, power, power + 1, 10 * power - 1}) {
      numbers.push_back(near);
      numbers.push_back(-near);
    }
  for (const std::int64_t number : numbers) {
    // The longest number, the minimum, takes 20 characters: a sign and 19 digits.
    std::array<char, 24> written{}, expected{};
    const char* end = WriteNumber(written.data(), number);
    const auto to = std::to_chars(expected.data(), expected.data() + expected.size(), number);
    // Each view ends at the pointer its writer returned, so a wrong length fails too and no
    // terminator is needed.
    EXPECT_EQ(std::string_view(written.data(), end), std::string_view(expected.data(), to.ptr)) << number;
  }
}

TEST(FormatPatternProperty, ShownAmountsReadBackAsWholeYen) {
  std::mt19937_64 random(20261222);
  // The margin of one yen leaves room for the half added below and for the rounded-up yen when it
  // is scaled back to a count.
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max() - Currency::kScale;
  std::uniform_int_distribution<std::int64_t> wide(0, largest);
  // Draws up to 100 yen reach amounts below half a yen, which the wide range would practically
  // never produce.
  std::uniform_int_distribution<std::int64_t> small(0, 100'0000);

  for (int i = 0; i < 20'000; ++i) {
    const std::int64_t count = i % 2 ? wide(random) : small(random);
    // For counts of zero or more, adding half a yen before the truncating division rounds halves
    // up: 4'5000 gives 5, and 4999 gives 0.
    const std::int64_t wholeYen = (count + Currency::kScale / 2) / Currency::kScale;
    for (const Pattern pattern : {kAmountPattern, kPrincipalFieldPattern, kTotalFieldPattern}) {
      const std::string shown = FormatPattern(Currency::FromCount(count), pattern);
      SCOPED_TRACE(testing::Message() << count << " under " << pattern.text() << " shows " << shown);
      const Converted<Currency> back = ParseCurrency(shown);
      if (wholeYen == 0) {
        EXPECT_EQ(shown, "");
      } else {
        // ASSERT leaves the test here when the text was not read, before back is dereferenced.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->count(), wholeYen * Currency::kScale);
      }
    }
  }
}

}  // namespace
}  // namespace core
