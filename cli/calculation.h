// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One case for the command line: which calculation, its three input texts,
// and what the core answers, shared by every output format.

#include <optional>
#include <string>

#include "core/calc.h"

namespace cli {

enum class Calculation {
  Total,      // the first tab: principal to total
  Principal,  // the second tab: total to principal
};

struct Case {
  Calculation calculation;
  std::string amount;
  std::string years;
  std::string rate;
};

// "total" or "principal", as typed on the command line.
std::optional<Calculation> CalculationNamed(std::string_view name);
std::string_view NameOf(Calculation calculation);

core::Outcome Run(const Case& c);
std::optional<core::Refusal> WhyRefused(const Case& c);

// The four rows of the window, in order.
struct Scheme {
  std::string_view id;    // for machines
  std::string_view name;  // as the window shows it
};
inline constexpr Scheme kSchemes[] = {
    {"simple", "単利"}, {"yearly", "一年複利"}, {"half_yearly", "半年複利"}, {"monthly", "一ヶ月複利"}};

}  // namespace cli
