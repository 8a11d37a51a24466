// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One case for the command line: which page's calculation, and its three
// input texts (held by the caller: the arguments, or the batch line's
// fields), shared by every output format.

#include <optional>
#include <string>
#include <string_view>

#include "core/calc.h"

namespace cli {

struct Case {
  core::Page page;
  std::string_view amount;
  std::string_view years;
  std::string_view rate;
};

// "total" (the first page: principal to total) or "principal" (the second),
// as typed on the command line.
std::optional<core::Page> PageNamed(std::string_view name);
std::string_view NameOf(core::Page page);

}  // namespace cli
