// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the outputs of the pages and of the plans share. Internal to the
// command line.

#include <string>
#include <string_view>
#include <vector>

#include "cli/calculation.h"
#include "core/convention.h"

namespace cli::report_parts {

// A row's figures as plain numbers: an amount that rounds to nothing is 0.
std::string PlainAmount(std::string_view shown);

// The case's calculation and its input texts, as the start of a JSON object
// (its line first, in a batch).
std::string JsonInputs(const Case& c);

// The case's convention, read as its calculation read it.
core::ConventionValues TermsOf(const Case& c);

// What a case's figures follow, for machines: the terms that apply to its
// command (all of them to a plan; the rate basis, the timing and the fee to
// a withdrawal; none to a page), each under its key with its plain value:
// a word, a number, or empty where it has none (the months of no bonus).
struct ConventionField {
  std::string_view key;
  std::string value;
  bool word;  // a JSON string rather than a number
};
// A batch's lines have a column for each but a schedule's: the options
// give one schedule to every line.
enum class WithSchedule { No, Yes };
std::vector<ConventionField> ConventionFields(const Case& c, WithSchedule schedule = WithSchedule::Yes);

// The same as JSON keys, each after a comma.
std::string JsonConvention(const Case& c);

inline bool AfterTax(const Case& c) { return c.taxation == core::Taxation::AfterTax; }

}  // namespace cli::report_parts
