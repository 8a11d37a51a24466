// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One case for the command line: which calculation, and its input texts
// (held by the caller: the arguments, or a batch line's fields), shared by
// every output format.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/calc.h"

namespace cli {

enum class Command {
  Total,      // the first page: principal to total
  Principal,  // the second page: total to principal
  Savings,    // a savings plan of monthly deposits
  Deposit,    // the monthly deposit a target needs
};

// As typed: "total", "principal", "savings", "deposit".
std::optional<Command> CommandNamed(std::string_view name);
std::string_view NameOf(Command command);

// The page a command works out; none for the savings plans.
std::optional<core::Page> PageOf(Command command);

// The inputs a command takes, in the order they are given.
std::span<const core::Input> InputsOf(Command command);

struct Case {
  Command command;
  std::vector<std::string_view> texts;  // in the order of InputsOf
  core::Taxation taxation = core::Taxation::BeforeTax;

  // The text of one of the command's inputs.
  std::string_view Text(core::Input input) const;
};

}  // namespace cli
