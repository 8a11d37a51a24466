// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the plans and withdrawals read their texts, each to its limit, as the
// fields read them. Internal to the core.

#include <cstdint>
#include <string_view>
#include <variant>

#include "core/calc.h"
#include "core/convert.h"
#include "core/currency.h"
#include "core/terms.h"

namespace core::reading {

// Whole yen from 0 up to the limit.
inline std::variant<Currency, Rejected> ReadYen(std::string_view text, Input input, std::int64_t limit) {
  if (text.empty()) return Rejected{input, Reason::Empty};
  const Converted<Currency> yen = ParseCurrency(text);
  if (!yen) return Rejected{input, terms::ReasonFor(yen.error())};
  if (yen->count() % Currency::kScale != 0) return Rejected{input, Reason::NotANumber};
  if (*yen > Currency::FromWhole(limit)) return Rejected{input, Reason::OverLimit};
  return *yen;
}

// A whole number from `least` up to `most`.
inline std::variant<std::int32_t, Rejected> ReadWhole(std::string_view text, Input input, std::int32_t least,
                                                      std::int32_t most) {
  if (text.empty()) return Rejected{input, Reason::Empty};
  const Converted<std::int32_t> n = ParseLong(text);
  if (!n) return Rejected{input, terms::ReasonFor(n.error())};
  if (*n > most) return Rejected{input, Reason::OverLimit};
  if (*n < least) return Rejected{input, Reason::Zero};
  return *n;
}

// A percentage, 0 up to the limit, to four decimals as the rate field holds it.
inline std::variant<Currency, Rejected> ReadPercent(std::string_view text, Input input, std::int32_t limit) {
  if (text.empty()) return Rejected{input, Reason::Empty};
  const Converted<Currency> percent = ParseCurrency(text);
  if (!percent) return Rejected{input, terms::ReasonFor(percent.error())};
  if (*percent > Currency::FromWhole(limit)) return Rejected{input, Reason::OverLimit};
  return *percent;
}

// The rate in percent, 0 ... 50.
inline std::variant<Currency, Rejected> ReadRatePercent(std::string_view rate) {
  return ReadPercent(rate, Input::Rate, kMaxRatePercent);
}

template <typename T>
const Rejected* RefusalOf(const std::variant<T, Rejected>& read) {
  return std::get_if<Rejected>(&read);
}
// A temporary's refusal would dangle past the statement that asked for it.
template <typename T>
const Rejected* RefusalOf(const std::variant<T, Rejected>&& read) = delete;

// A calculation of what a reader read, or the reader's refusal: how a
// calculation's text form is its reader and its typed form.
template <typename Read, typename Work>
auto Then(const std::variant<Read, Rejected>& read, const Work& work) -> decltype(work(std::get<Read>(read))) {
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  return work(std::get<Read>(read));
}

}  // namespace core::reading
