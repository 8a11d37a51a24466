// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace core {

// A display pattern such as "###,###,##0.00": "#" shows a significant digit,
// "0" always shows one, a "," turns on grouping in threes, and the places
// after "." are the decimals shown. Patterns are fixed when the program is
// built, so a malformed one fails to compile.
class Pattern {
 public:
  consteval explicit Pattern(std::string_view text) : text_(text) {
    bool afterPoint = false;
    for (const char c : text) {
      if (c == '.') {
        if (afterPoint) throw "a pattern has at most one point";
        afterPoint = true;
      } else if (c == ',') {
        if (afterPoint) throw "no grouping after the point";
        grouped_ = true;
      } else if (c == '#' || c == '0') {
        if (afterPoint) {
          if (++decimals_ > 4) throw "an amount holds only four decimals to show";
        } else if (c == '0') {
          ++minWholeDigits_;
        }
      } else {
        throw "a pattern holds only #, 0, \",\" and \".\"";
      }
    }
  }

  constexpr std::string_view text() const { return text_; }
  constexpr bool grouped() const { return grouped_; }
  constexpr int minWholeDigits() const { return minWholeDigits_; }
  constexpr int decimals() const { return decimals_; }

 private:
  std::string_view text_;
  bool grouped_ = false;
  int minWholeDigits_ = 0;
  int decimals_ = 0;
};

// The patterns the program shows numbers in.
inline constexpr Pattern kTermPattern{"##"};
inline constexpr Pattern kPrincipalFieldPattern{"#,###,###,###"};
inline constexpr Pattern kTotalFieldPattern{"###,###,###,###,###"};
inline constexpr Pattern kAmountPattern{"###,###,###,###"};
inline constexpr Pattern kYieldPattern{"###,###,##0.00"};
// A savings plan's figures, where nothing is a figure too: 0 shows 0.
inline constexpr Pattern kPlanAmountPattern{"###,###,###,##0"};

}  // namespace core
