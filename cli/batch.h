// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Batch mode: one case a line of CSV in (total,1000000,10,3.5,
// savings,0,30000,20,5 or withdraw,50000000,1,,30), one line out for each,
// in order; a line that cannot
// be worked out is answered by an error line in its place, and said on
// standard error with its number. CSV output has one header for every
// command: each line fills the columns its command has.

#include <optional>
#include <ostream>

#include "cli/io.h"
#include "cli/refusal_text.h"
#include "cli/report.h"
#include "core/convention.h"

namespace cli {

// The longest input line read; a longer one is refused without being held.
inline constexpr std::size_t kLongestBatchLine = 4096;

// 0 when every line was worked out, 1 when any was refused, 3 when the input
// could not be read to its end (what was worked out before is written).
// After tax, each page line also gives its amounts after tax, and each
// deposit line the deposit whose balance after tax reaches the target.
// The options of the command line, for every line.
struct BatchOptions {
  core::Taxation taxation = core::Taxation::BeforeTax;
  core::Convention convention;
  std::optional<RiskRequest> risk;  // each savings and withdraw line's ranges
  // How many threads work the lines out; one under --risk, whose ranges
  // draw their paths on threads of their own. The output is the same on any.
  int threads = 1;
};

int RunBatch(LineReader& input, std::ostream& out, std::ostream& err, Format format, const BatchOptions& options,
             Language language);

}  // namespace cli
