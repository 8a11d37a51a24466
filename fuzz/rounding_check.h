// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ToCurrency and FormatPattern of a double held against the reference, and
// doubles made to lie on or beside the halves where rounding is decided.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/convert.h"
#include "core/format.h"
#include "fuzz/reference.h"

namespace fuzz {

// What the core got wrong for this double; empty when nothing.
inline std::string RoundingMismatch(double value) {
  std::string found;
  const core::Converted<core::Currency> count = core::ToCurrency(value);
  const reference::Outcome<std::int64_t> expected = reference::ToCount(value);
  const bool agree = count ? expected.value && count->count() == *expected.value
                           : !expected.value &&
                                 (count.error() == core::ConversionError::Overflow) ==
                                     (expected.failure == reference::Failure::Overflow);
  if (!agree) found += " ToCurrency";
  if (count && expected.value) {
    const core::Converted<core::Currency> rounded = count->RoundedToUnits();
    const auto shown = reference::RoundedToUnits(*expected.value);
    if (rounded.has_value() != shown.has_value() || (rounded && rounded->count() != *shown))
      found += " RoundedToUnits";
  }

  const struct {
    core::Pattern pattern;
    reference::Layout layout;
  } kPatterns[] = {{core::kTermPattern, reference::kTerm},
                   {core::kAmountPattern, reference::kAmount},
                   {core::kYieldPattern, reference::kYield}};
  for (const auto& [pattern, layout] : kPatterns) {
    if (core::FormatPattern(value, pattern) != reference::FormatDouble(value, layout))
      found += " FormatPattern(" + std::string(pattern.text()) + ")";
  }
  if (found.empty()) return found;
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.17g):", value, value);
  return text + found;
}

// A double from eight bytes and a kind: the bytes as they are, or a tie of
// ten-thousandths, of hundredths or of wholes, moved by a few units in the
// last place, or an exact binary fraction (odd / 2^k), which can be a tie,
// or one of the doubles just inside or outside the amount range's edges,
// where a rounded figure can leave it.
inline double MadeDouble(std::uint8_t kind, std::uint64_t bits) {
  const auto steps = static_cast<int>(bits & 7) - 3;  // -3 ... 4 units in the last place
  const auto whole = static_cast<double>((bits >> 3) % (std::uint64_t{1} << (bits >> 58)));
  double value = 0;
  switch (kind % 6) {
    case 0:
      std::memcpy(&value, &bits, sizeof value);
      return value;
    case 1: value = (whole + 0.5) / 10000; break;
    case 2: value = (whole + 0.5) / 100; break;
    case 3: value = whole + 0.5; break;
    case 4: {
      // 2^63 / 10^4, less up to 63 of the eighths that are the last place there.
      const double edge = 0x1p63 / 10000 - static_cast<double>((bits >> 3) % 64) * 0.125;
      value = (bits >> 63) != 0 ? -edge : edge;
      break;
    }
    default: return std::ldexp(static_cast<double>((bits >> 8) | 1), -static_cast<int>(bits & 0x3f));
  }
  for (int i = 0; i < steps; ++i) value = std::nextafter(value, INFINITY);
  for (int i = 0; i > steps; --i) value = std::nextafter(value, -INFINITY);
  return value;
}

}  // namespace fuzz
