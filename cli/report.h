// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's outputs: an aligned table for a terminal, CSV and JSON
// for machines. Figures are the texts the window shows, and for machines the
// same figures as plain numbers beside them.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculation.h"
#include "core/calc.h"

namespace cli {

enum class Format { Table, Csv, Json };

// The four rows of one case, as the window shows them.
void WriteRows(std::ostream& out, const Case& c, const core::Results& results, Format format);

// The amounts at the end of each year, from the first to the case's term.
void WriteByYear(std::ostream& out, const Case& c, const std::vector<core::Results>& years,
                 Format format);

// Batch: one line for each case (CSV after a header line, or JSON lines).
void WriteBatchHeader(std::ostream& out, Format format);
void WriteBatchLine(std::ostream& out, const Case& c, const core::Results& results, Format format);
// In place of a line that could not be worked out: its number (in JSON), the
// fields read from it (in CSV) and why.
void WriteBatchError(std::ostream& out, long line, const std::vector<std::string>& fields,
                     std::string_view message, Format format);

}  // namespace cli
