/*
 * Compares a displayed number with the limits of its pattern, from the fraction's length to the
 * place of each comma, and turns a false condition into an abort, which a fuzzer reports as a
 * crash. The test looks at form and not at the number's value.
 */
#pragma once

// Whether a shown text has the shape its pattern allows.

#include <cstdlib>
#include <string_view>

#include "core/pattern.h"

namespace fuzz {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool HasShape(std::string_view text, core::Pattern pattern) {
  if (text.empty()) return pattern.minWholeDigits() == 0 && pattern.decimals() == 0;
  if (text.front() == '-') text.remove_prefix(1);
  std::string_view whole = text;
  if (pattern.decimals() > 0) {
    const auto point = text.rfind('.');
    if (point == std::string_view::npos) return false;
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.size() != static_cast<std::size_t>(pattern.decimals())) return false;
    for (const char c : fraction)
      if (!IsDigit(c)) return false;
    whole = text.substr(0, point);
  }
  if (whole.size() < static_cast<std::size_t>(pattern.minWholeDigits())) return false;
  if (whole.size() > 1 && whole.front() == '0') return false;
  // From the right: digits, and with grouping a "," before every third.
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const char c = whole[whole.size() - 1 - i];
    // Counted from zero at the right, 1,234,567 has its commas at places 3 and 7, the ones that
    // leave 3 after division by 4.
    const bool markPlace = pattern.grouped() && i % 4 == 3;
    if (markPlace ? c != ',' : !IsDigit(c)) return false;
  }
  return whole.empty() || whole.front() != ',';
}

inline void Check(bool invariant) {
  if (!invariant) std::abort();
}

}  // namespace fuzz
