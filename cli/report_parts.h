// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the outputs of the pages and of the plans share. Internal to the
// command line.

#include <string>
#include <string_view>

#include "cli/calculation.h"

namespace cli::report_parts {

// A row's figures as plain numbers: an amount that rounds to nothing is 0.
std::string PlainAmount(std::string_view shown);

// The case's calculation and its input texts, as the start of a JSON object
// (its line first, in a batch).
std::string JsonInputs(const Case& c);

inline bool AfterTax(const Case& c) { return c.taxation == core::Taxation::AfterTax; }

}  // namespace cli::report_parts
