// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two calculations written out plainly, step by step, on the reference
// readings and roundings: the figures the core must show for any three texts.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheme.h"
#include "fuzz/reference.h"

namespace model {

// What one row of a page shows.
struct RowTexts {
  std::string amount;
  // Stays empty on a simple-interest row, and where the shown amount does not read back as a
  // number.
  std::string yield;
  bool operator==(const RowTexts&) const = default;
};
using Texts = std::array<RowTexts, core::kSchemes.size()>;

struct Read {
  std::int64_t amount;  // ten-thousandths
  std::int32_t years;
  double rate;  // a fraction
};

// A double holds every whole number only up to 2^53, about 9.0 × 10^15, so larger counts may be
// rounded here; limits and differences are therefore worked on the counts before converting.
inline double ToDouble(std::int64_t count) { return static_cast<double>(count) / 10000; }

// The limit is a count of whole yen, compared exactly.
inline std::optional<Read> ReadInputs(std::string_view amount, std::string_view years,
                                      std::string_view rate, std::int64_t maxYen) {
  if (amount.empty() || years.empty() || rate.empty()) return std::nullopt;
  const auto a = reference::ParseCount(amount);
  // The largest limit passed in, 241188227426903 yen, is about 2.4 × 10^18 as a count, so the
  // product still fits in 64 bits.
  if (!a.value || *a.value > maxYen * 10000 || *a.value <= 0) return std::nullopt;
  const auto n = reference::ParseWhole(years);
  if (!n.value || *n.value > 30 || *n.value < 1) return std::nullopt;
  const auto r = reference::ParseCount(rate);
  // The text is in percent: "5" reads as the count 50000, then 5.0, then the fraction 0.05.
  // Exactly 50 percent is still accepted.
  if (!r.value || ToDouble(*r.value) / 100 > 0.5) return std::nullopt;
  return Read{*a.value, *n.value, ToDouble(*r.value) / 100};
}

// Principal to total.
inline std::optional<Texts> Siyourai(std::string_view principal, std::string_view years,
                                     std::string_view rate) {
  const auto in = ReadInputs(principal, years, rate, 100000000);
  if (!in) return std::nullopt;
  const double p = ToDouble(in->amount);
  const double n = in->years;
  Texts texts;
  for (std::size_t row = 0; row < texts.size(); ++row) {
    const int perYear = core::kSchemes[row].periodsPerYear;
    if (perYear == 0) {
      // Only the interest passes through a double and is rounded; the principal is added as an
      // exact count. 1,000,000 yen at 5 percent for 10 years gives 500,000 of interest and
      // 1,500,000 in total.
      const auto interest = reference::ToCount(p * in->rate * n);
      texts[row].amount = reference::FormatCount(in->amount + *interest.value, reference::kAmount);
      continue;
    }
    // With at most 10^8 yen, 50 percent and 30 years, growth stays under e^15, so the total is
    // below 3.3 × 10^14 yen and its count always exists for the dereference below.
    const double total = p * std::pow(1 + in->rate / perYear, n * perYear);
    texts[row].amount = reference::FormatCount(*reference::ToCount(total).value, reference::kAmount);
    // The yield comes from the figure as shown, read back.
    const auto shown = reference::ParseCount(texts[row].amount);
    if (!shown.value) continue;
    // A plain yearly average, not a compound rate: 1,500,000 shown from 1,000,000 over 10 years is
    // 5 percent. Keep the order of the divisions, since another order can change the last bit and
    // so the rounding.
    const auto yield = reference::ToCount(ToDouble(*shown.value - in->amount) / n / p * 100);
    texts[row].yield = reference::FormatCount(*yield.value, reference::kYield);
  }
  return texts;
}

// Total to principal.
inline std::optional<Texts> Genzai(std::string_view total, std::string_view years,
                                   std::string_view rate) {
  const auto in = ReadInputs(total, years, rate, 241188227426903);
  if (!in) return std::nullopt;
  const double f = ToDouble(in->amount);
  const double n = in->years;
  Texts texts;
  for (std::size_t row = 0; row < texts.size(); ++row) {
    const int perYear = core::kSchemes[row].periodsPerYear;
    if (perYear == 0) {
      // Undoes simple interest: 1,500,000 at 5 percent for 10 years is divided by 1.5, giving
      // 1,000,000.
      const double simple = f / std::pow(1 + in->rate * n, 1);
      texts[row].amount = reference::FormatCount(*reference::ToCount(simple).value, reference::kAmount);
      continue;
    }
    const double principal = f / std::pow(1 + in->rate / perYear, n * perYear);
    texts[row].amount = reference::FormatCount(*reference::ToCount(principal).value, reference::kAmount);
    const auto shown = reference::ParseCount(texts[row].amount);
    if (!shown.value) continue;
    // The gain is measured against the principal as shown, which can round to 0 for a tiny total,
    // so the quotient goes to FormatDouble without a count being taken from it here.
    texts[row].yield = reference::FormatDouble(
        ToDouble(in->amount - *shown.value) / n / ToDouble(*shown.value) * 100, reference::kYield);
  }
  return texts;
}

}  // namespace model
