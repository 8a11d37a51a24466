// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Savings plans: an initial sum and a fixed deposit every month, compounded
// monthly, under a convention (core/convention.h) whose defaults are deposits
// at the end of the month and the annual rate over twelve; tax withheld on
// the interest when it is taken out at the end of the term (as core/tax.h
// says), none in a NISA account. The balance is the double core/plan.h
// gives, taken to four decimals as ToCurrency takes a double and shown in
// whole yen, halves away from zero, as the pages' totals are.
//
// Four questions of a plan, each answered exactly by that rule: what it comes
// to (Savings), the smallest monthly deposit that reaches a target
// (DepositFor), the shortest term (TermFor) and the lowest rate (RateFor).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc.h"
#include "core/convention.h"
#include "core/currency.h"
#include "core/figure_text.h"

namespace core {

inline constexpr std::int64_t kMaxInitialYen = 100'000'000;
inline constexpr std::int64_t kMaxMonthlyYen = 10'000'000;
inline constexpr std::int32_t kMaxSavingsYears = 50;
inline constexpr std::int32_t kMaxSavingsMonths = 12 * kMaxSavingsYears;

// A plan at the end of its term, in whole yen.
struct SavingsFigures {
  std::int32_t years = 0;   // whole years of the term
  std::int32_t months = 0;  // the term
  Currency deposited;  // the initial sum and every deposit
  Currency deposit;    // the deposit of the term's last plan year (core/schedule.h)
  Currency balance;
  Currency interest;   // the balance less what was deposited
  Currency tax;        // withheld on that interest; none in NISA
  Currency afterTax;   // the balance less the tax
  // In NISA, what a taxable account would withhold on the same interest:
  // what the exemption is worth. None in a taxable account.
  Currency taxSaved;
  Currency realBalance;   // in today's yen, at the convention's inflation
  Currency realAfterTax;
  std::optional<std::int32_t> nisaStopMonth;  // where NISA's lifetime limit stops the deposits

  friend bool operator==(const SavingsFigures&, const SavingsFigures&) = default;
};

// A plan's figures as both front ends name them, in the order they show
// them: the five always, the two in today's yen at an inflation.
struct PlanFigure {
  std::string_view key;      // in JSON and CSV: "after_tax_balance"
  std::string_view caption;  // 税引後残高
  Currency SavingsFigures::*figure;
  bool todaysYen = false;    // deflated by the convention's inflation
  // Where a column's heading may take a second line, in bytes of the
  // caption: after 税引後 of 税引後残高. 0 for a heading kept on one line.
  std::size_t wordBreak = 0;
};
inline constexpr std::array<PlanFigure, 7> kPlanFigures{{
    {"deposited", "払込額", &SavingsFigures::deposited},
    {"balance", "残高", &SavingsFigures::balance},
    {"interest", "利息", &SavingsFigures::interest},
    {"tax", "税額", &SavingsFigures::tax},
    {"after_tax_balance", "税引後残高", &SavingsFigures::afterTax, false, std::string_view("税引後").size()},
    {"real_balance", "実質残高", &SavingsFigures::realBalance, true},
    {"real_after_tax_balance", "実質税引後残高", &SavingsFigures::realAfterTax, true},
}};
inline constexpr std::size_t kFiguresInTodaysYen = 2;

// The row of one of the figures.
constexpr const PlanFigure& PlanFigureOf(Currency SavingsFigures::*figure) {
  for (const PlanFigure& row : kPlanFigures)
    if (row.figure == figure) return row;
  return kPlanFigures.front();
}

using SavingsOutcome = std::variant<SavingsFigures, Rejected>;
using SavingsSchedule = std::variant<std::vector<SavingsFigures>, Rejected>;

// A plan's inputs once read: what every savings calculation takes.
struct SavingsPlan {
  Currency initial;
  Currency monthly;
  std::int32_t months = 0;  // the term
  Currency rate;            // percent a year, as entered, before any fee
  ConventionValues terms;
};

// A target and the plan that is to reach it. The input sought (the monthly
// deposit, the term or the rate) is the search's: the plan's own is not read.
struct SavingsGoal {
  Currency target;
  SavingsPlan plan;
};

// The readers: the texts in the order and with the refusals the windows and
// the command line have always given, initial sum 0 ... 100,000,000 yen,
// the convention's options, monthly deposit 0 ... 10,000,000 yen, 1 ... 50
// years and a rate of 0 ... 50 % read as the rate field reads it; a target
// first, 0 up to the amount range. Each reads what its calculation takes.
// An initial sum not given at all is none: the planner's field may be left
// empty, where the command line's operand, given empty, is refused.
using InitialText = std::optional<std::string_view>;
std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::string_view years, std::string_view rate,
                                                const Convention& convention = {});
// The same under a convention read already, or refused as it was: a batch
// reads its options once for all its lines.
using ConventionRead = std::variant<ConventionValues, Rejected>;
std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::string_view years, std::string_view rate,
                                                const ConventionRead& terms);
// The same with the term counted in months already, as a plan for a life
// counts its years of saving; refused as the term's text would be.
std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::int32_t months, std::string_view rate,
                                                const Convention& convention = {});
std::variant<SavingsGoal, Rejected> ReadDepositGoal(std::string_view target, InitialText initial,
                                                    std::string_view years, std::string_view rate,
                                                    const Convention& convention = {});
std::variant<SavingsGoal, Rejected> ReadTermGoal(std::string_view target, InitialText initial,
                                                 std::string_view monthly, std::string_view rate,
                                                 const Convention& convention = {});
std::variant<SavingsGoal, Rejected> ReadRateGoal(std::string_view target, InitialText initial,
                                                 std::string_view monthly, std::string_view years,
                                                 const Convention& convention = {});

// What a plan comes to. A fee over the rate is refused; so is a balance
// beyond the amount range, never shown wrong, and a NISA plan over one of
// NISA's limits, naming it and the plan year.
SavingsOutcome Savings(const SavingsPlan& plan);

// The same plan at the end of each year of its term, as if the term ended then.
SavingsSchedule SavingsByYear(const SavingsPlan& plan);

// The smallest whole-yen monthly deposit (0 ... 10,000,000) whose plan's
// balance, or balance after tax, reaches the target; 0 when the initial sum
// alone reaches it.
struct DepositFigures {
  Currency monthly;
  SavingsFigures plan;  // with that deposit

  friend bool operator==(const DepositFigures&, const DepositFigures&) = default;
};
using DepositOutcome = std::variant<DepositFigures, Rejected>;

DepositOutcome DepositFor(const SavingsGoal& goal, Taxation taxation);

// The smallest whole number of months (1 ... 600) whose balance, or balance
// after tax, reaches the target; refused as Unreachable past 600 months.
struct TermFigures {
  std::int32_t months = 0;  // shown as TermText gives them: 32年9ヶ月
  SavingsFigures plan;      // at that term

  friend bool operator==(const TermFigures&, const TermFigures&) = default;
};
using TermOutcome = std::variant<TermFigures, Rejected>;

TermOutcome TermFor(const SavingsGoal& goal, Taxation taxation);

// The smallest annual rate, as entered before any fee, in steps of 0.01 %
// (0.00 ... 50.00), whose balance, or balance after tax, over the term
// reaches the target; refused as Unreachable when 50 % does not.
struct RateFigures {
  Currency rate;        // percent, shown as RateText gives it: "5.00"
  SavingsFigures plan;  // at that rate

  friend bool operator==(const RateFigures&, const RateFigures&) = default;
};
using RateOutcome = std::variant<RateFigures, Rejected>;

RateOutcome RateFor(const SavingsGoal& goal, Taxation taxation);

// The same from texts: read, then worked out.
SavingsOutcome Savings(std::string_view initial, std::string_view monthly, std::string_view years,
                       std::string_view rate, const Convention& convention = {});
SavingsSchedule SavingsByYear(std::string_view initial, std::string_view monthly, std::string_view years,
                              std::string_view rate, const Convention& convention = {});
DepositOutcome DepositFor(std::string_view target, std::string_view initial, std::string_view years,
                          std::string_view rate, Taxation taxation, const Convention& convention = {});
TermOutcome TermFor(std::string_view target, std::string_view initial, std::string_view monthly,
                    std::string_view rate, Taxation taxation, const Convention& convention = {});
RateOutcome RateFor(std::string_view target, std::string_view initial, std::string_view monthly,
                    std::string_view years, Taxation taxation, const Convention& convention = {});

}  // namespace core
