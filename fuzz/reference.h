// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Slow, plain reference versions of the core's readings, roundings and
// layouts, written apart from the core so that the fuzz targets and the sweep
// test can hold every figure of the core against them. Decimals are kept as
// digit strings throughout; the exact value of a double comes from printf,
// which prints the binary value digit for digit.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace reference {

__extension__ using Int128 = __int128;

// A decimal number: whole digits, fraction digits, a sign.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

enum class Failure { NotANumber, Overflow };

// A result or a failure; `failure` is meaningful only without a value.
template <typename T>
struct Outcome {
  std::optional<T> value;
  Failure failure = Failure::NotANumber;

  bool operator==(const Outcome&) const = default;
};

// What a field text may be: blanks around; digits with "," only between
// digits of the whole part; at most one "." with a fraction; a digit at least.
inline std::optional<Decimal> Read(std::string_view text) {
  static const std::regex kNumber(R"([ \t]*(([0-9](,*[0-9])*)?)(\.([0-9]*))?[ \t]*)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, kNumber)) return std::nullopt;
  Decimal number;
  for (const char c : match.str(1))
    if (c != ',') number.whole += c;
  number.fraction = match.str(5);
  if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
  return number;
}

// The number times 10^places rounded to a whole; a tie goes to the even
// neighbour or away from zero. The digits of the result, leading zeros dropped.
inline std::string RoundScaled(const Decimal& number, int places, bool tieToEven) {
  std::string fraction = number.fraction;
  fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(places) + 1), '0');
  std::string digits = number.whole + fraction.substr(0, static_cast<std::size_t>(places));
  const std::string dropped = fraction.substr(static_cast<std::size_t>(places));
  const bool overHalf = dropped[0] > '5' ||
                        (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
  const bool half = dropped[0] == '5' && !overHalf;
  const bool lastOdd = !digits.empty() && (digits.back() - '0') % 2 == 1;
  if (overHalf || (half && (!tieToEven || lastOdd))) {
    // Add one, carrying through the nines.
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// A digit string as a signed integer within [-2^63, 2^63 - 1], or nothing.
inline std::optional<std::int64_t> ToInt64(const std::string& digits, bool negative) {
  if (digits.size() > 19) return std::nullopt;
  Int128 value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  if (negative) value = -value;
  if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// ParseCurrency: the count of ten-thousandths.
inline Outcome<std::int64_t> ParseCount(std::string_view text) {
  const std::optional<Decimal> number = Read(text);
  if (!number) return {};
  const std::optional<std::int64_t> count = ToInt64(RoundScaled(*number, 4, true), false);
  if (!count) return {std::nullopt, Failure::Overflow};
  return {count};
}

// ParseLong.
inline Outcome<std::int32_t> ParseWhole(std::string_view text) {
  const std::optional<Decimal> number = Read(text);
  if (!number) return {};
  const std::optional<std::int64_t> value = ToInt64(RoundScaled(*number, 0, true), false);
  if (!value || *value > INT32_MAX) return {std::nullopt, Failure::Overflow};
  return {static_cast<std::int32_t>(*value)};
}

// The exact value of a finite double: a double has at most 1074 binary
// fraction places and so as many decimal ones.
inline Decimal ExactDecimal(double value) {
  char buffer[1500];
  std::snprintf(buffer, sizeof buffer, "%.1100f", std::fabs(value));
  const std::string text = buffer;
  const std::size_t point = text.find('.');
  return {std::signbit(value), text.substr(0, point), text.substr(point + 1)};
}

// The shortest decimal that reads back as the double (finite), as a person
// would write it. From 2^53 on, every double is a whole number, written out.
inline Decimal ShortestDecimal(double value) {
  if (std::fabs(value) >= 0x1p53) return ExactDecimal(value);
  char buffer[64];
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
    if (std::strtod(buffer, nullptr) == std::fabs(value)) break;
  }
  // d.ddde±x to whole and fraction digits.
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.size() > 1) mantissa.erase(1, 1);
  const int exponent = std::atoi(text.c_str() + e + 1);
  Decimal number{std::signbit(value), "", ""};
  const int wholeDigits = exponent + 1;
  if (wholeDigits <= 0) {
    number.fraction = std::string(static_cast<std::size_t>(-wholeDigits), '0') + mantissa;
  } else if (static_cast<std::size_t>(wholeDigits) >= mantissa.size()) {
    number.whole = mantissa + std::string(static_cast<std::size_t>(wholeDigits) - mantissa.size(), '0');
  } else {
    number.whole = mantissa.substr(0, static_cast<std::size_t>(wholeDigits));
    number.fraction = mantissa.substr(static_cast<std::size_t>(wholeDigits));
  }
  return number;
}

// ToCurrency: the exact value times 10^4, a tie to even.
inline Outcome<std::int64_t> ToCount(double value) {
  if (std::isnan(value)) return {};
  if (std::isinf(value)) return {std::nullopt, Failure::Overflow};
  const Decimal exact = ExactDecimal(value);
  const std::optional<std::int64_t> count = ToInt64(RoundScaled(exact, 4, true), exact.negative);
  if (!count) return {std::nullopt, Failure::Overflow};
  return {count};
}

// A display pattern, spelt out.
struct Layout {
  int decimals;
  int minWholeDigits;
  bool grouped;
};

// `scaled`: the digits of the rounded value times 10^decimals.
inline std::string Lay(std::string scaled, bool negative, Layout layout) {
  const bool sign = negative && !scaled.empty();
  const std::size_t shownAlways = static_cast<std::size_t>(layout.decimals + layout.minWholeDigits);
  if (scaled.size() < shownAlways) scaled.insert(0, shownAlways - scaled.size(), '0');
  const std::size_t wholeSize = scaled.size() - static_cast<std::size_t>(layout.decimals);
  std::string whole = scaled.substr(0, wholeSize);
  if (layout.grouped)
    for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  std::string text = (sign ? "-" : "") + whole;
  if (layout.decimals > 0) text += "." + scaled.substr(wholeSize);
  return text;
}

// FormatPattern of a count of ten-thousandths: halves away from zero.
inline std::string FormatCount(std::int64_t count, Layout layout) {
  const Int128 wide = count;
  const Int128 magnitude = wide < 0 ? -wide : wide;
  std::string digits;
  for (Int128 rest = magnitude; rest > 0; rest /= 10) digits.insert(digits.begin(), char('0' + int(rest % 10)));
  Decimal number{count < 0, "", ""};
  if (digits.size() > 4) {
    number.whole = digits.substr(0, digits.size() - 4);
    number.fraction = digits.substr(digits.size() - 4);
  } else {
    number.fraction = std::string(4 - digits.size(), '0') + digits;
  }
  return Lay(RoundScaled(number, layout.decimals, false), count < 0, layout);
}

// FormatPattern of a double: its shortest decimal, halves away from zero.
inline std::string FormatDouble(double value, Layout layout) {
  if (!std::isfinite(value)) return {};
  const Decimal number = ShortestDecimal(value);
  return Lay(RoundScaled(number, layout.decimals, false), number.negative, layout);
}

// FormatPattern of a text: the number it reads as, however large, rounded to
// four decimals with ties to even and then shown; any other text unchanged.
inline std::string FormatText(std::string_view text, Layout layout) {
  const std::optional<Decimal> number = Read(text);
  if (!number) return std::string(text);
  std::string count = RoundScaled(*number, 4, true);
  if (count.size() < 5) count.insert(0, 5 - count.size(), '0');
  const Decimal stored{false, count.substr(0, count.size() - 4), count.substr(count.size() - 4)};
  return Lay(RoundScaled(stored, layout.decimals, false), false, layout);
}

// A count rounded to whole units, halves away from zero, as a count again;
// nothing when that whole unit lies beyond the range.
inline std::optional<std::int64_t> RoundedToUnits(std::int64_t count) {
  std::string text = FormatCount(count, Layout{0, 1, false});
  const bool negative = text.starts_with('-');
  if (negative) text.erase(0, 1);
  return ToInt64(text + "0000", negative);
}

inline constexpr Layout kTerm{0, 0, false};
inline constexpr Layout kPrincipalField{0, 0, true};
inline constexpr Layout kTotalField{0, 0, true};
inline constexpr Layout kAmount{0, 0, true};
inline constexpr Layout kYield{2, 1, true};
inline constexpr Layout kPlanAmount{0, 1, true};

}  // namespace reference
