// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation.h"

namespace cli {

std::optional<Calculation> CalculationNamed(std::string_view name) {
  if (name == "total") return Calculation::Total;
  if (name == "principal") return Calculation::Principal;
  return std::nullopt;
}

std::string_view NameOf(Calculation calculation) {
  return calculation == Calculation::Total ? "total" : "principal";
}

core::Outcome Run(const Case& c) {
  return c.calculation == Calculation::Total ? core::CalcSiyourai(c.amount, c.years, c.rate)
                                             : core::CalcGenzai(c.amount, c.years, c.rate);
}

std::optional<core::Refusal> WhyRefused(const Case& c) {
  return c.calculation == Calculation::Total ? core::WhySiyouraiRefuses(c.amount, c.years, c.rate)
                                             : core::WhyGenzaiRefuses(c.amount, c.years, c.rate);
}

}  // namespace cli
