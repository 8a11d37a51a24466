// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculation.h"

#include <algorithm>
#include <array>

namespace cli {

// Turns a case's texts into the inputs its calculation takes, or the core's rejection of one of
// them. Read picks a core reader by command and fetches each text by its input through Case::Text,
// so the order of the texts matters there alone. Of then brings the readers' different results
// into the one Inputs variant. PageOf has a value for total and principal, the two commands for
// which Read dereferences it.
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

// The place of the input in InputsOf(command) is also its place in texts, as Case::Of copied them
// in that order. An input the command doesn't take leaves the index at the size and gives an empty
// view.
std::string_view Case::Text(core::Input input) const {
  const std::span<const core::Input> inputs = InputsOf(command);
  const auto at = std::find(inputs.begin(), inputs.end(), input);
  const auto index = static_cast<std::size_t>(at - inputs.begin());
  return index < inputs.size() ? texts[index] : std::string_view();
}

namespace {

// The rejection is tested first, so std::get finds the typed value and can move it out.
template <typename Typed>
std::variant<Inputs, core::Rejected> Of(std::variant<Typed, core::Rejected>&& read) {
  if (const auto* rejected = std::get_if<core::Rejected>(&read)) return *rejected;
  return Inputs(std::move(std::get<Typed>(read)));
}

// What a withdraw case gives: its monthly withdrawal or its years.
core::WithdrawalGoal GoalOf(const Case& c) { return {c.Text(core::Input::Withdrawal), c.Text(core::Input::Years)}; }

}  // namespace

std::variant<Inputs, core::Rejected> Read(const Case& c) {
  using core::Input;
  const auto text = [&c](Input input) { return c.Text(input); };
  switch (c.command) {
    case Command::Total:
    case Command::Principal:
      return Of(core::ReadPage(*PageOf(c.command), text(Input::Amount), text(Input::Years), text(Input::Rate)));
    case Command::Savings:
      // Tested before terms: a plan drawn down is read from the convention's texts even when terms
      // is set.
      if (c.Withdrawing())
        return Of(core::ReadLifePlan(text(Input::Initial), text(Input::Monthly), text(Input::Years),
                                     text(Input::Rate), c.convention, c.life));
      // Terms already read stand in for the convention's texts; with a null pointer the texts are
      // read below.
      if (c.terms)
        return Of(core::ReadSavings(text(Input::Initial), text(Input::Monthly), text(Input::Years),
                                    text(Input::Rate), *c.terms));
      return Of(core::ReadSavings(text(Input::Initial), text(Input::Monthly), text(Input::Years), text(Input::Rate),
                                  c.convention));
    case Command::Deposit:
      return Of(core::ReadDepositGoal(text(Input::Target), text(Input::Initial), text(Input::Years),
                                      text(Input::Rate), c.convention));
    case Command::Term:
      return Of(core::ReadTermGoal(text(Input::Target), text(Input::Initial), text(Input::Monthly),
                                   text(Input::Rate), c.convention));
    case Command::Rate:
      return Of(core::ReadRateGoal(text(Input::Target), text(Input::Initial), text(Input::Monthly),
                                   text(Input::Years), c.convention));
    case Command::Withdraw:
      // Options that differ from the plain ones need the drawdown reader, which gets them whole;
      // otherwise the fixed withdrawal's reader is enough.
      if (!core::Plain(c.drawdown))
        return Of(core::ReadDrawdown(text(Input::StartBalance), text(Input::Rate), GoalOf(c), c.convention,
                                     c.drawdown));
      return Of(core::ReadWithdrawal(text(Input::StartBalance), text(Input::Rate), GoalOf(c), c.convention));
    case Command::Fund:
      return Of(core::ReadFundGoal(text(Input::Withdrawal), text(Input::Years), text(Input::Rate), c.convention,
                                   c.drawdown.way));
    case Command::WithdrawRate:
      return Of(core::ReadWithdrawRateGoal(text(Input::StartBalance), text(Input::Withdrawal), text(Input::Years),
                                           c.convention, c.drawdown.way));
  }
  // Every command above returns, so this answers a value outside the enumeration.
  return core::Rejected{Input::Amount, core::Reason::NotANumber};
}

}  // namespace cli
