// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/terms.h"

#include "core/convert.h"

namespace core::terms {

Reason ReasonFor(ConversionError error) {
  return error == ConversionError::Overflow ? Reason::OverLimit : Reason::NotANumber;
}

}  // namespace core::terms

namespace core {

using terms::ReadRate;
using terms::ReasonFor;

// Each amount is held to its limit as a count, exactly.
std::variant<PageInputs, Rejected> ReadPage(Page page, std::string_view amount, std::string_view years,
                                            std::string_view rate) {
  if (amount.empty()) return Rejected{Input::Amount, Reason::Empty};
  if (years.empty()) return Rejected{Input::Years, Reason::Empty};
  if (rate.empty()) return Rejected{Input::Rate, Reason::Empty};

  // A zero amount or term never stays in a field; a caller of our own that
  // passes one would have the yields divide by zero, so it is refused too.
  const Converted<Currency> a = ParseCurrency(amount);
  if (!a) return Rejected{Input::Amount, ReasonFor(a.error())};
  if (*a > Currency::FromWhole(MaxAmountYen(page))) return Rejected{Input::Amount, Reason::OverLimit};
  if (*a <= Currency{}) return Rejected{Input::Amount, Reason::Zero};

  const Converted<std::int32_t> n = ParseLong(years);
  if (!n) return Rejected{Input::Years, ReasonFor(n.error())};
  if (*n > kMaxYears) return Rejected{Input::Years, Reason::OverLimit};
  if (*n < 1) return Rejected{Input::Years, Reason::Zero};

  const auto r = ReadRate(rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&r)) return *rejected;
  return PageInputs{*a, *n, std::get<double>(r)};
}

}  // namespace core
