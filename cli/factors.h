// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// zarumina-calc factors: the six factors of a rate and a term as a planning
// table prints them, their products with an amount, or the table itself
// over several rates and a range of years.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/report.h"
#include "cli/usage.h"

namespace cli {

struct FactorsRequest {
  std::span<const std::string_view> operands;  // RATES YEARS
  std::optional<std::string_view> factor;      // --factor: a key or a caption; all six without it
  std::optional<std::string_view> amount;      // --amount
  Format format = Format::Table;
};

// The exit status; a usage error is said through `usageError`, which gives
// the status.
int RunFactors(const FactorsRequest& request, std::ostream& out, std::ostream& err,
               int (*usageError)(std::ostream& err, const Usage& usage));

}  // namespace cli
