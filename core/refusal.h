// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a calculation gives no figures: the input it refused and the reason,
// or, where no one input is at fault, what the inputs come to together.

#include <cstdint>
#include <optional>

namespace core {

// What the user types, each to a field or a key of its own.
enum class Input {
  Amount,   // a page's principal or total
  Years,
  Rate,
  Initial,  // a savings plan's initial sum
  Monthly,  // its monthly deposit
  Target,   // the balance a deposit, a term or a rate is sought for
  // A plan's conventions (core/convention.h).
  Bonus,        // the deposit of a bonus month
  BonusMonths,  // which months of the plan year
  Fee,
  Inflation,
  // Drawing a sum down (core/withdrawal.h).
  StartBalance,
  Withdrawal,   // the monthly withdrawal
  WithdrawalPercent,  // 定率's percent of the balance a year (core/spending.h)
  Cost,               // what of a balance was paid in, for the tax on its sales
  WithdrawFrom,       // the plan year a savings plan's withdrawals start (core/life_plan.h)
  Age,                // the saver's at a plan's start
  // Deposits that change over the plan's years (core/schedule.h).
  Raise,         // a yearly raise by a percentage
  RaiseYen,      // a yearly raise by a sum
  Change,        // new deposits from given plan years
  DepositYears,  // the years of deposits before the balance is held
  Lump,          // lump sums at given plan years' start
  // Ranges of outcomes (core/risk.h).
  Return,  // the expected return
  Risk,    // its standard deviation
  Runs,    // how many paths
  Seed,
};

enum class Reason {
  // Of one input.
  Empty,
  NotANumber,
  OverLimit,    // over the input's limit, or beyond any amount at all
  Zero,         // zero, or a term that rounds to zero
  Unreachable,  // a target that the largest deposit, the longest term or the highest rate does not reach
  NisaUnreachable,  // a target that no deposit within NISA's yearly and lifetime limits reaches
  FeeOverRate,  // a fee above the rate it is taken from
  MonthlyOnly,  // a bonus with yearly deposits, which have no months
  WholeYears,   // a term with part of a year, for yearly deposits or withdrawals
  PlanYears,    // a term with part of a year, for a plan with withdrawals, counted in plan years
  // Of the bonus months (core/bonus_months.h).
  NotWhole,         // a decimal point in a whole number of months
  MonthOutOfRange,  // 0, or over 12
  RepeatedMonth,    // the same month twice
  TooManyMonths,    // more than two
  // Of the plan years a change or a lump sum names.
  NotYearAndYen,     // an entry not Y:YEN (no colon, an empty entry, yen grouped by commas)
  YearNotANumber,    // an entry's plan year not a whole number
  RepeatedYear,      // the same plan year twice
  YearOutOfRange,    // a plan year of 0, or past the longest plan
  FirstYear,         // a change in plan year 1, whose deposit is the monthly deposit
  PastDepositYears,  // a change after the years of deposits
  PastTerm,          // a plan year after the term
  TwoRaises,         // a raise by a percentage and by a sum at once
  // Of the inputs together: each within its limit, what they come to is not.
  BalanceBeyondRange,   // a plan's balance beyond any amount
  // NISA's limits (core/plan.h), with the plan year over them.
  NisaYearLimit,        // a plan year's deposits over 3,600,000 yen
  NisaGrowthYearLimit,  // a plan year's lump sums and monthly deposits above 1,200,000 over 2,400,000
  NisaGrowthLimit,      // those over the plan, over 12,000,000
};

struct Rejected {
  std::optional<Input> input;  // none exactly for a reason of the inputs together
  Reason reason;
  std::int32_t planYear = 0;   // for a NISA limit, the plan year over it

  // A refusal of no one input.
  static constexpr Rejected Together(Reason reason, std::int32_t planYear = 0) {
    return {std::nullopt, reason, planYear};
  }

  friend bool operator==(const Rejected&, const Rejected&) = default;
};

}  // namespace core
