// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "cli/calculation.h"
#include "cli/strict_input.h"
#include "core/calc.h"
#include "core/quantities.h"

namespace cli {

// The exit status of a refused input.
inline constexpr int kRefused = 1;

using Language = core::Language;

// Japanese when the locale that names messages (LC_ALL, LC_MESSAGES, LANG,
// the first one set) is a Japanese one, English otherwise.
Language MessageLanguage();

// Whole yen grouped in threes, as limits are written: 100,000,000.
std::string GroupedYen(std::int64_t yen);

// One line that says which input was refused and why; `yearly`: a plan of
// one deposit a year, whose deposit is named so.
std::string RefusalText(Command command, core::Rejected refusal, Language language, bool yearly = false);
// The same for a value the command line does not read.
std::string FaultText(Command command, InputFault fault, Language language, bool yearly = false);

// The same sentences for an input named by the caller ("the rate", "年利率"),
// over a limit already written out (for OverLimit).
std::string RefusalSentence(const std::string& input, const std::string& limit, core::Reason reason,
                            Language language);
std::string FaultSentence(const std::string& input, InputFault fault, Language language);

// A text from the command line or the input, safe to write to a terminal:
// control characters shown as \x1b and the like, never raw, and anything
// that is not UTF-8 as U+FFFD.
std::string Printable(std::string_view text);

}  // namespace cli
