// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>

#include "tests/named_rows.h"

namespace core {
namespace {

using test::PrintTo;

using Expected = std::variant<std::int64_t, ConversionError>;
constexpr auto kNaN = ConversionError::NotANumber;
constexpr auto kOverflow = ConversionError::Overflow;

// Flattens a result into one variant, so a single EXPECT_EQ checks both whether the call failed
// and with what. A value never equals an error, because the two sit in different alternatives.
template <typename T>
Expected Outcome(const Converted<T>& converted) {
  if (!converted) return converted.error();
  // The branch not taken is discarded for the given T, so the integer line below need not compile
  // for Currency. A Currency is compared by its raw count, which shows an error of a single
  // ten-thousandth.
  if constexpr (std::is_same_v<T, Currency>) {
    return converted->count();
  } else {
    // Braces refuse a narrowing conversion at compile time, so a T that might not fit 64 bits
    // stops the build instead of losing digits.
    return std::int64_t{*converted};
  }
}

// Rows for both parsers, with the scale of expected set by the parser: a text of 30 is 30 for
// ParseLong but would be 30'0000 for ParseCurrency.
struct TextCase {
  const char* name;
  std::string text;
  Expected expected;  // count of ten-thousandths (ParseCurrency), or the value
};


class ParseCurrencyTest : public testing::TestWithParam<TextCase> {};

TEST_P(ParseCurrencyTest, ReadsOrFails) {
  EXPECT_EQ(Outcome(ParseCurrency(GetParam().text)), GetParam().expected);
}

// The last digit separator marks the decimal point: 12.34567 is 123,456.7 counts, rounded to
// 12'3457. A tie goes to the even count, so half a count gives 0 and one and a half give 2. Length
// alone is no overflow, as the leading zeros show, while fifteen nines times 10,000 pass 2^63 - 1.
// The literal with hex escapes is split before its 1, since the last escape would otherwise take
// that digit in.
INSTANTIATE_TEST_SUITE_P(Texts, ParseCurrencyTest, testing::Values(
    TextCase{"comma_between_digits_is_ignored", "1,23", 123'0000},
    TextCase{"commas_of_a_grouping", "100,000,000", 100'000'000'0000},
    TextCase{"doubled_comma", "1,,2", 12'0000},
    TextCase{"rounded_to_four_decimals", "12.34567", 12'3457},
    TextCase{"below_half_a_ten_thousandth", "0.00004", 0},
    TextCase{"exact_tie_goes_to_even_down", "0.00005", 0},
    TextCase{"exact_tie_goes_to_even_up", "0.00015", 2},
    TextCase{"just_over_a_tie_rounds_up", "0.000050001", 1},
    TextCase{"blanks_around", " \t42 \t", 42'0000},
    TextCase{"point_without_fraction", "1.", 1'0000},
    TextCase{"fraction_without_whole", ".5", 5000},
    TextCase{"leading_zeros", "000000000000000000000007", 7'0000},
    TextCase{"largest_currency", "922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
    TextCase{"one_past_largest", "922337203685477.5808", kOverflow},
    TextCase{"fifteen_nines", "999,999,999,999,999", kOverflow},
    TextCase{"empty", "", kNaN},
    TextCase{"only_blanks", "  ", kNaN},
    TextCase{"lone_point", ".", kNaN},
    TextCase{"two_points", "1.2.3", kNaN},
    TextCase{"letters", "abc", kNaN},
    TextCase{"sign", "-1", kNaN},
    TextCase{"exponent", "1e3", kNaN},
    TextCase{"currency_sign", "\xEF\xBF\xA5" "1", kNaN},
    TextCase{"parentheses", "(1)", kNaN},
    TextCase{"leading_comma", ",1", kNaN},
    TextCase{"trailing_comma", "1,", kNaN},
    TextCase{"comma_before_the_point", "1,.5", kNaN},
    TextCase{"comma_in_fraction", "1.2,3", kNaN},
    TextCase{"blank_inside", "1 2", kNaN},
    TextCase{"full_width_digit", "\xEF\xBC\x91", kNaN}),
    test::RowName());

class ParseLongTest : public testing::TestWithParam<TextCase> {};

TEST_P(ParseLongTest, ReadsOrFails) {
  EXPECT_EQ(Outcome(ParseLong(GetParam().text)), GetParam().expected);
}

// The result is a whole number within 32 bits, and the range is checked after rounding:
// 2147483647.5 is a tie whose even neighbour is 2147483648, one too many. Four hundred nines are
// past even a double's range, yet must be reported as too large, not as unreadable.
INSTANTIATE_TEST_SUITE_P(Texts, ParseLongTest, testing::Values(
    TextCase{"whole", "30", 30},
    TextCase{"tie_to_even_down", "2.5", 2},
    TextCase{"tie_to_even_up", "3.5", 4},
    TextCase{"half_to_zero", "0.5", 0},
    TextCase{"over_half", "0.50001", 1},
    TextCase{"comma_ignored", "1,5", 15},
    TextCase{"largest", "2147483647", 2147483647},
    TextCase{"one_past_largest", "2147483648", kOverflow},
    TextCase{"tie_rounding_past_largest", "2147483647.5", kOverflow},
    TextCase{"far_too_long", std::string(400, '9'), kOverflow},
    TextCase{"empty", "", kNaN},
    TextCase{"two_points", "1..", kNaN}),
    test::RowName());

struct DoubleCase {
  const char* name;
  double value;
  Expected expected;
};

class ToCurrencyTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(ToCurrencyTest, RoundsOrFails) {
  EXPECT_EQ(Outcome(ToCurrency(GetParam().value)), GetParam().expected);
}

// The last whole unit that fits is 922337203685477, or 9,223,372,036,854,770,000 counts; one more
// unit passes the 64-bit limit. Converting a double outside the range to an integer is undefined
// in C++, so huge values and both infinities need an error, and not-a-number keeps its own.
INSTANTIATE_TEST_SUITE_P(Doubles, ToCurrencyTest, testing::Values(
    DoubleCase{"yearly_total_of_100_at_5_over_10", 162.8894626777442, 162'8895},
    DoubleCase{"below_half_a_ten_thousandth", 0.00004, 0},
    DoubleCase{"exact_binary_value", 1.5, 1'5000},
    // The double's exact value decides, not its shortest decimal: 0.00015 is
    // 0.000149999999999999987 and 0.00025 is 0.000250000000000000005.
    DoubleCase{"just_below_a_decimal_tie", 0.00015, 1},
    DoubleCase{"just_above_a_decimal_tie", 0.00025, 3},
    DoubleCase{"yearly_present_value_below_a_half_yen", 36759468103.49995, 367594681034999},
    // Exact binary ties: 1/32 and 3/32 are 312.5 and 937.5 ten-thousandths.
    DoubleCase{"exact_tie_to_even_down", 0.03125, 312},
    DoubleCase{"exact_tie_to_even_up", 0.09375, 938},
    DoubleCase{"negative_near_the_end_of_the_range", -922337203685477.5, -9223372036854775000},
    DoubleCase{"negative_past_the_range", -922337203685478.0, kOverflow},
    DoubleCase{"negative", -1.5, -1'5000},
    DoubleCase{"negative_zero", -0.0, 0},
    DoubleCase{"largest_whole_in_range", 922337203685477.0, 922337203685477'0000},
    DoubleCase{"past_the_range", 922337203685478.0, kOverflow},
    DoubleCase{"huge", 1e300, kOverflow},
    DoubleCase{"infinity", std::numeric_limits<double>::infinity(), kOverflow},
    DoubleCase{"negative_infinity", -std::numeric_limits<double>::infinity(), kOverflow},
    DoubleCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), kNaN},
    DoubleCase{"smallest_subnormal", std::numeric_limits<double>::denorm_min(), 0}),
    test::RowName());

// Whole units, and sums and differences, at the ends of the range: what
// would wrap is an overflow.
TEST(CurrencyAtTheEdge, RoundsAndAddsWithinTheRangeOrOverflows) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Builds an amount from raw counts, so a case can sit exactly on a limit without passing through
  // a parser or a double.
  const auto count = [](std::int64_t c) { return Currency::FromCount(c); };
  // The expected side is wrapped because std::variant compares only with another variant, not with
  // a bare error or integer.
  EXPECT_EQ(Outcome(count(kMax).RoundedToUnits()), Expected(kOverflow));         // ...477.5807
  EXPECT_EQ(Outcome(count(kMax - 807).RoundedToUnits()), Expected(kOverflow));   // ...477.5000
  // This count ends in 476.9999 units, so it rounds up to 477, the largest whole unit in range.
  EXPECT_EQ(Outcome(count(kMax - 5808).RoundedToUnits()), Expected(std::int64_t{922337203685477'0000}));
  EXPECT_EQ(Outcome(count(kMin).RoundedToUnits()), Expected(kOverflow));
  EXPECT_EQ(Outcome(count(-15000).RoundedToUnits()), Expected(std::int64_t{-20000}));
  EXPECT_EQ(Outcome(Currency::Sum(count(kMax), count(1))), Expected(kOverflow));
  // Landing exactly on the limit is still a value; only the step past it is an error.
  EXPECT_EQ(Outcome(Currency::Sum(count(kMax - 1), count(1))), Expected(kMax));
  EXPECT_EQ(Outcome(Currency::Difference(count(kMin), count(1))), Expected(kOverflow));
  // The lowest count has no positive counterpart: 0 minus it is 2^63, one past the largest.
  EXPECT_EQ(Outcome(Currency::Difference(count(0), count(kMin))), Expected(kOverflow));
}

}  // namespace
}  // namespace core
