// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/work.h"

namespace cli {
namespace {

using core::Input;

// Dispatches one case to the core calculation its command calls for and hands the figures to the
// writer that suits them. Work gives back either the figures, as a Worked, or the core's refusal,
// and Write picks its writer by the type of figures held. WorkByYear calculates and writes in one
// call, so only a refusal is left to return. The alternative held in the inputs has to suit the
// command, since std::get throws std::bad_variant_access on a mismatch.
template <typename Figures>
std::variant<Worked, core::Rejected> From(std::variant<Figures, core::Rejected>&& outcome) {
  // The refusal is looked for first, since std::get for the figures would throw on an outcome that
  // holds one.
  if (const auto* rejected = std::get_if<core::Rejected>(&outcome)) return *rejected;
  // Moved once, into its place: a plan's figures hold texts, and a batch
  // works out millions of them.
  return std::variant<Worked, core::Rejected>(std::in_place_type<Worked>, std::move(std::get<Figures>(outcome)));
}

}  // namespace

// The command selects the case; for savings and withdraw, the alternative held in the inputs then
// selects between two calculations. The taxation is passed on only for the two pages and for
// deposit, term and rate.
std::variant<Worked, core::Rejected> Work(const Case& c, const Inputs& inputs) {
  switch (c.command) {
    case Command::Total:
    case Command::Principal:
      return From(core::Calculate(*PageOf(c.command), std::get<core::PageInputs>(inputs), c.taxation));
    case Command::Savings:
      if (const auto* life = std::get_if<core::LifePlanInputs>(&inputs)) return From(core::LifePlan(*life));
      return From(core::Savings(std::get<core::SavingsPlan>(inputs)));
    case Command::Deposit: return From(core::DepositFor(std::get<core::SavingsGoal>(inputs), c.taxation));
    case Command::Term: return From(core::TermFor(std::get<core::SavingsGoal>(inputs), c.taxation));
    case Command::Rate: return From(core::RateFor(std::get<core::SavingsGoal>(inputs), c.taxation));
    case Command::Withdraw:
      if (const auto* drawdown = std::get_if<core::DrawdownPlan>(&inputs)) return From(core::Draw(*drawdown));
      return From(core::Withdraw(std::get<core::WithdrawalInputs>(inputs)));
    case Command::Fund: return From(core::FundFor(std::get<core::DrawdownGoal>(inputs)));
    case Command::WithdrawRate: return From(core::RateToWithdraw(std::get<core::DrawdownGoal>(inputs)));
  }
  // Each case above returns, so only a command value without a case gets here, and it is answered
  // with a refusal.
  return core::Rejected{Input::Amount, core::Reason::NotANumber};
}

// In each branch the core's refusal is returned before the writer is called, so a refused case
// writes nothing to the stream.
std::optional<core::Rejected> WorkByYear(std::ostream& out, const Case& c, const Inputs& inputs, Format format,
                                         const Ranges* ranges) {
  if (const auto page = PageOf(c.command)) {
    const core::Series series = core::ByYear(*page, std::get<core::PageInputs>(inputs), c.taxation);
    if (const auto* rejected = std::get_if<core::Rejected>(&series)) return *rejected;
    WriteByYear(out, c, std::get<std::vector<core::Results>>(series), format);
    return std::nullopt;
  }
  if (const auto* read = std::get_if<core::LifePlanInputs>(&inputs)) {
    const core::LifePlanOutcome life = core::LifePlan(*read);
    if (const auto* rejected = std::get_if<core::Rejected>(&life)) return *rejected;
    WriteLifePlanByYear(out, c, std::get<core::LifePlanFigures>(life), format);
    return std::nullopt;
  }
  if (const auto* drawdown = std::get_if<core::DrawdownPlan>(&inputs)) {
    const core::DrawdownOutcome drawn = core::Draw(*drawdown);
    if (const auto* rejected = std::get_if<core::Rejected>(&drawn)) return *rejected;
    WriteDrawdownByYear(out, c, std::get<core::DrawdownFigures>(drawn), format, ranges);
    return std::nullopt;
  }
  if (c.command == Command::Withdraw) {
    const core::WithdrawalInputs& withdrawal = std::get<core::WithdrawalInputs>(inputs);
    const core::WithdrawalOutcome figures = core::Withdraw(withdrawal);
    if (const auto* rejected = std::get_if<core::Rejected>(&figures)) return *rejected;
    // Withdraw has accepted the same inputs by now; the std::get on the schedule below relies on
    // that and would throw if it held a refusal.
    const core::WithdrawalSchedule years = core::WithdrawByYear(withdrawal);
    WriteWithdrawalByYear(out, c, std::get<core::WithdrawalFigures>(figures),
                          std::get<std::vector<core::WithdrawalYear>>(years), format, ranges);
    return std::nullopt;
  }
  // Whatever matched no branch above must hold a SavingsPlan. The goals that deposit, term, rate
  // and the fund commands work from would make this std::get throw.
  const core::SavingsSchedule schedule = core::SavingsByYear(std::get<core::SavingsPlan>(inputs));
  if (const auto* rejected = std::get_if<core::Rejected>(&schedule)) return *rejected;
  WriteSavingsByYear(out, c, std::get<std::vector<core::SavingsFigures>>(schedule), format, ranges);
  return std::nullopt;
}

void Write(std::ostream& out, const Case& c, const Worked& worked, Format format, const Ranges* ranges) {
  // The lambda is instantiated once for each alternative of Worked, and if constexpr drops the
  // calls whose writer takes other figures. An alternative added to Worked needs its own line
  // here, or it is written as nothing.
  std::visit(
      [&](const auto& figures) {
        using T = std::decay_t<decltype(figures)>;
        if constexpr (std::is_same_v<T, core::Results>) WriteRows(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::SavingsFigures>) WriteSavings(out, c, figures, format, ranges);
        if constexpr (std::is_same_v<T, core::DepositFigures>) WriteDeposit(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::TermFigures>) WriteTerm(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::RateFigures>) WriteRate(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::WithdrawalFigures>) WriteWithdrawal(out, c, figures, format, ranges);
        if constexpr (std::is_same_v<T, core::DrawdownFigures>) WriteDrawdown(out, c, figures, format, ranges);
        if constexpr (std::is_same_v<T, core::FundFigures>) WriteFund(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::LifePlanFigures>) WriteLifePlan(out, c, figures, format);
        if constexpr (std::is_same_v<T, core::WithdrawalRateFigures>) WriteWithdrawalRate(out, c, figures, format);
      },
      worked);
}

}  // namespace cli
