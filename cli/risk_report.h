// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ranges of outcomes that --risk adds to savings and withdraw: worked
// out for a case, and written beside its figures in each format. The
// figures of a year are its percentiles 5 ... 95, the mean and the chance
// (of reaching the target, or of the money lasting), and for a withdrawal
// the years by which 10, 25 and 50 % of the paths have run out.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "core/refusal.h"
#include "core/risk.h"

namespace cli {

using Ranges = std::variant<core::SavingsRange, core::DrawdownRange>;

// The case's ranges (it has a risk request), of its inputs as Read read
// them, or why they were refused.
std::variant<Ranges, core::Rejected> WorkRisk(const Case& c, const Inputs& inputs);

namespace risk_report {

// The year's figures (the last by default) as the JSON key "risk", after a comma.
std::string Json(const Case& c, const Ranges& ranges, std::size_t year);
std::string Json(const Case& c, const Ranges& ranges);

// CSV columns, each after a comma: their keys, and a year's values.
std::string CsvHeader(const Ranges& ranges);
std::string Csv(const Case& c, const Ranges& ranges, std::size_t year);
std::string Csv(const Case& c, const Ranges& ranges);

// For a batch line: the columns' keys, and a case's values, a withdrawal's
// run-out years empty on a savings line.
std::string BatchHeader();
inline constexpr std::size_t kBatchColumns = 15;
std::vector<std::string> BatchCells(const Case& c, const Ranges& ranges);

// For a terminal: the model the paths were drawn from, in one line; the
// last year's figures as rows of name, figure and unit; a year's figures as
// cells under their headings.
std::string ModelLine(const Case& c, const Ranges& ranges);
std::vector<std::vector<std::string>> Rows(const Case& c, const Ranges& ranges);
std::vector<std::string> Headings(const Ranges& ranges);
std::vector<std::string> Cells(const Case& c, const Ranges& ranges, std::size_t year);

}  // namespace risk_report
}  // namespace cli
