// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the command line reads its values, stricter than a field's text: a
// value typed in a shell or a spreadsheet is read one way only, or refused
// with what is wrong with it.

#include <optional>
#include <string_view>

#include "cli/calculation.h"
#include "core/calc.h"

namespace cli {

enum class Fault {
  NotANumber,  // anything but digits where digits belong
  Fraction,    // a point in an amount or a term, which are whole
  Grouping,    // commas that do not group an amount in threes
  Comma,       // a comma in a rate (a decimal comma) or in a term
  Decimals,    // a rate with more than the four decimals a rate is read to
  FullWidth,   // full-width digits, points or commas (１２３), as an input method types them
  Negative,    // a minus sign before the value
};

// The most decimals a rate is read to: a rate is taken as written, never
// rounded to fit a limit.
inline constexpr std::size_t kRateDecimals = 4;

struct InputFault {
  core::Input input;
  Fault fault;
  friend bool operator==(const InputFault&, const InputFault&) = default;
};

// Blanks (spaces, tabs) may stand around each value.
// AMOUNT: digits, ungrouped or grouped in threes with commas (1,000,000).
std::optional<Fault> AmountFault(std::string_view text);
// YEARS: digits only.
std::optional<Fault> YearsFault(std::string_view text);
// A plan's term: YEARS, or its months as 30m or 2y6m; each part digits only
// (the parts themselves are the core's to read).
std::optional<Fault> TermFault(std::string_view text);
// Y:YEN[,Y:YEN...] of a change or a lump sum: each YEN digits only (an
// entry not Y:YEN, or its year not a number, the core refuses as such).
std::optional<Fault> YearSumsFault(std::string_view text);
// RATE: digits with at most one point (3.5, .5, 3.) and four decimals.
std::optional<Fault> RateFault(std::string_view text);

// The first of a case's values that is not read strictly: a page's term as
// YEARS, a plan's or a withdrawal's as its term, the rate as RATE, every other value as AMOUNT. An empty value passes, for
// the calculation to refuse as empty.
std::optional<InputFault> FirstFault(const Case& c);
// Its two parts: the case's own values, then the plan options (the same for
// every line of a batch, which checks them once).
std::optional<InputFault> InputsFault(const Case& c);
std::optional<InputFault> OptionsFault(const core::Convention& convention);

}  // namespace cli
