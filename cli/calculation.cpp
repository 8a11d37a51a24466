// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation.h"

#include <algorithm>
#include <array>

namespace cli {
namespace {

using core::Input;

struct Known {
  Command command;
  std::string_view name;
};
constexpr std::array<Known, 7> kCommands{{{Command::Total, "total"},
                                          {Command::Principal, "principal"},
                                          {Command::Savings, "savings"},
                                          {Command::Deposit, "deposit"},
                                          {Command::Term, "term"},
                                          {Command::Rate, "rate"},
                                          {Command::Withdraw, "withdraw"}}};

constexpr std::array kPageInputs{Input::Amount, Input::Years, Input::Rate};
constexpr std::array kSavingsInputs{Input::Initial, Input::Monthly, Input::Years, Input::Rate};
constexpr std::array kDepositInputs{Input::Target, Input::Initial, Input::Years, Input::Rate};
constexpr std::array kTermInputs{Input::Target, Input::Initial, Input::Monthly, Input::Rate};
constexpr std::array kRateInputs{Input::Target, Input::Initial, Input::Monthly, Input::Years};
constexpr std::array kWithdrawInputs{Input::StartBalance, Input::Rate, Input::Withdrawal, Input::Years};

}  // namespace

std::optional<Command> CommandNamed(std::string_view name) {
  for (const Known& known : kCommands)
    if (known.name == name) return known.command;
  return std::nullopt;
}

std::string_view NameOf(Command command) {
  for (const Known& known : kCommands)
    if (known.command == command) return known.name;
  return {};
}

std::optional<core::Page> PageOf(Command command) {
  switch (command) {
    case Command::Total: return core::Page::PrincipalToTotal;
    case Command::Principal: return core::Page::TotalToPrincipal;
    case Command::Savings:
    case Command::Deposit:
    case Command::Term:
    case Command::Rate:
    case Command::Withdraw: break;
  }
  return std::nullopt;
}

bool TakesConvention(Command command) { return !PageOf(command).has_value(); }

std::span<const core::Input> InputsOf(Command command) {
  switch (command) {
    case Command::Total:
    case Command::Principal: return kPageInputs;
    case Command::Savings: return kSavingsInputs;
    case Command::Deposit: return kDepositInputs;
    case Command::Term: return kTermInputs;
    case Command::Rate: return kRateInputs;
    case Command::Withdraw: return kWithdrawInputs;
  }
  return {};
}

std::string_view Case::Text(core::Input input) const {
  const std::span<const core::Input> inputs = InputsOf(command);
  const auto at = std::find(inputs.begin(), inputs.end(), input);
  const auto index = static_cast<std::size_t>(at - inputs.begin());
  return index < inputs.size() ? texts[index] : std::string_view();
}

}  // namespace cli
