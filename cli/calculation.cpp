// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation.h"

#include <algorithm>
#include <array>

namespace cli {

std::optional<core::Page> PageOf(Command command) {
  switch (command) {
    case Command::Total: return core::Page::PrincipalToTotal;
    case Command::Principal: return core::Page::TotalToPrincipal;
    case Command::Savings:
    case Command::Deposit:
    case Command::Term:
    case Command::Rate:
    case Command::Withdraw:
    case Command::Fund:
    case Command::WithdrawRate: break;
  }
  return std::nullopt;
}

std::string_view Case::Text(core::Input input) const {
  const std::span<const core::Input> inputs = InputsOf(command);
  const auto at = std::find(inputs.begin(), inputs.end(), input);
  const auto index = static_cast<std::size_t>(at - inputs.begin());
  return index < inputs.size() ? texts[index] : std::string_view();
}

}  // namespace cli
