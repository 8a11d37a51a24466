// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One case for the command line: which calculation, and its input texts
// (held by the caller: the arguments, or a batch line's fields), shared by
// every output format.

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/calc.h"
#include "core/convention.h"
#include "core/life_plan.h"
#include "core/quantities.h"
#include "core/risk.h"
#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace cli {

// A command is one of the core's calculations, named by its key.
using Command = core::Calculation;
using core::InputsOf;

// Whether a command draws a balance down: withdraw and its two questions.
constexpr bool Withdraws(Command command) {
  return command == Command::Withdraw || command == Command::Fund || command == Command::WithdrawRate;
}

// The page a command works out; none for the savings plans.
std::optional<core::Page> PageOf(Command command);

// Whether a command takes a plan's conventions (core/convention.h).
inline bool TakesConvention(Command command) { return !core::OptionsOf(command).empty(); }

// The options of deposits that change, each a text the core reads
// (core/schedule.h), in the order it reads them.
struct ScheduleOption {
  std::string_view name;
  std::string_view core::ScheduleTexts::*text;
};
inline constexpr std::array<ScheduleOption, 5> kScheduleOptions{{{"--raise", &core::ScheduleTexts::raise},
                                                                {"--raise-yen", &core::ScheduleTexts::raiseYen},
                                                                {"--change", &core::ScheduleTexts::changes},
                                                                {"--deposit-years", &core::ScheduleTexts::depositYears},
                                                                {"--lump", &core::ScheduleTexts::lumps}}};

// The first of them given, by name.
inline std::optional<std::string_view> ScheduleOptionGiven(const core::ScheduleTexts& texts) {
  for (const ScheduleOption& option : kScheduleOptions)
    if (!(texts.*option.text).empty()) return option.name;
  return std::nullopt;
}

// The most inputs a command takes.
inline constexpr std::size_t kMostInputs = 4;

// What --risk and its options ask of savings or withdraw: the paths' terms
// as given (no expected return: the case's rate), and the target whose
// chance savings gives (empty for none).
struct RiskRequest {
  core::RiskOptions options;
  std::string_view target;
};

struct Case {
  // The texts given, in the order of InputsOf; nothing when there are not
  // as many as the command takes.
  template <typename Texts>
  static std::optional<Case> Of(Command command, const Texts& texts,
                                core::Taxation taxation = core::Taxation::BeforeTax,
                                const core::Convention& convention = {}) {
    if (std::size(texts) != InputsOf(command).size()) return std::nullopt;
    Case c{command, {}, taxation, convention, std::nullopt, {}, {}};
    std::copy(std::begin(texts), std::end(texts), c.texts.begin());
    return c;
  }

  // The text of one of the command's inputs.
  std::string_view Text(core::Input input) const;
  std::span<const std::string_view> Texts() const { return {texts.data(), InputsOf(command).size()}; }

  Command command;
  std::array<std::string_view, kMostInputs> texts;  // in a batch, views of its line's fields
  core::Taxation taxation;
  core::Convention convention;  // views of the options' values
  std::optional<RiskRequest> risk;
  core::DrawdownOptions drawdown;  // withdraw's way and tax
  core::LifePlanTexts life;        // savings drawn down from a plan year: --withdraw and its options
  bool Withdrawing() const { return command == Command::Savings && !life.from.empty(); }
  bool Yearly() const { return convention.frequency == core::Frequency::Yearly; }
  long line = 0;  // in a batch, the input line it was read from
  // In a batch, the convention read once for all its lines; none to read it from its texts.
  const core::ConventionRead* terms = nullptr;
};

// A case's inputs once read, as its calculation takes them: a page's, a
// savings plan's, a target's and the plan to reach it, a plan drawn down, a
// fixed withdrawal's, a drawdown's under its way, or a withdrawal and the
// drawdown to pay it.
using Inputs = std::variant<core::PageInputs, core::SavingsPlan, core::SavingsGoal, core::LifePlanInputs,
                            core::WithdrawalInputs, core::DrawdownPlan, core::DrawdownGoal>;
std::variant<Inputs, core::Rejected> Read(const Case& c);

}  // namespace cli
