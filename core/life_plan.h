// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One plan for a life: a savings plan (core/savings.h) whose deposits run
// until a plan year, optionally held after its deposit years with interest
// alone (積立 then 据え置き, core/schedule.h), then withdrawals
// (core/spending.h, drawn as a drawdown from that balance is) to the end of
// the plan or until the money runs out. Deposits stop when the
// withdrawals start. The withdrawals start from the savings' balance as
// shown; a taxable account's cost is what was deposited (or a given sum),
// and each sale pays its tax (core/sale.h); NISA's sales pay none. With the
// yearly frequency both the deposits and the withdrawals come once a plan
// year. An age at the start names each plan year by the saver's age in it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/convention.h"
#include "core/drawdown.h"
#include "core/refusal.h"
#include "core/savings.h"
#include "core/spending.h"

namespace core {

inline constexpr std::int32_t kMaxAge = 120;

// What --withdraw and its options give, as texts.
struct LifePlanTexts {
  std::string_view withdrawal;  // yen a withdrawal: a month's, or a year's when yearly
  std::string_view from;        // the plan year the withdrawals start, 1 ... the plan's years
  std::string_view age;         // the saver's at the plan's start, empty for none
  DrawdownOptions drawdown;     // the way; its sums as sold or (net) as what must arrive
};

// The whole plan once read: what the planner gives from its fields.
struct LifePlanInputs {
  // The saving phase: the 積立 plan as Savings reads it (its deposit a
  // month's, or a year's when yearly, changing as its schedule says), its
  // term the months before the withdrawals, 0 ... 600: saved, and held
  // after the schedule's deposit years. A term of part of a year has the
  // withdrawals start within a plan year.
  SavingsPlan saving;
  // The months of withdrawals, up to 1,200 (whole years when yearly); none
  // for as long as the money lasts, up to 200 years, as withdraw finds it.
  std::optional<std::int32_t> drawingMonths;
  std::optional<std::int32_t> age;
  // The way of withdrawing, its sum a withdrawal (the first year's for 物価連動;
  // none for 定率 and 期間指定) and its percent; the inflation is the
  // convention's and the withdrawals a year the frequency's.
  WithdrawalWay way = WithdrawalWay::Fixed;
  std::int64_t withdrawal = 0;  // yen
  Currency percent;
  // The drawdown's rate, percent a year before the fee, under the plan's
  // convention; none for the saving phase's.
  std::optional<Currency> drawingRate;
  bool afterTax = false;  // a taxable account's sales pay tax on their gain
  std::optional<std::int64_t> cost;  // yen paid in; none for what was deposited
  bool net = false;       // the sums are what must arrive after tax
};

enum class Phase { Saving, Holding, Drawing };

struct LifePlanYear {
  std::int32_t year = 0;
  // The plan's months to the row's end: a part year's, and a withdrawing
  // year's to its last withdrawal paid.
  std::int32_t months = 0;
  std::optional<std::int32_t> age;
  Phase phase = Phase::Saving;
  Currency deposited;        // in all, up to the year's end
  Currency balance;          // at the year's end
  std::int64_t sold = 0;     // yen, in the year
  std::int64_t tax = 0;
  std::int64_t received = 0;

  friend bool operator==(const LifePlanYear&, const LifePlanYear&) = default;
};

struct LifePlanFigures {
  std::int32_t fromYear = 0;   // the plan year of the first withdrawal
  std::int32_t depositYears = 0;
  std::optional<std::int32_t> age;
  SavingsFigures saved;        // the savings when the withdrawals start
  DrawdownFigures drawdown;    // from there
  // The plan month (1 for its first) whose withdrawal could not be paid in
  // full; none when the money lasts.
  std::optional<std::int32_t> runsOutMonth;
  std::vector<LifePlanYear> byYear;
};
using LifePlanOutcome = std::variant<LifePlanFigures, Rejected>;

// The plan's inputs as Savings reads them, but up to 100 years; the
// withdrawals start after at most 50 years of saving and holding.
std::variant<LifePlanInputs, Rejected> ReadLifePlan(std::string_view initial, std::string_view monthly,
                                                    std::string_view years, std::string_view rate,
                                                    const Convention& convention, const LifePlanTexts& texts);
// The planner's continuing: the savings page's plan already read, held
// `hold` whole years after its whole years of deposits (50 years in all),
// then the drawdown's texts as Draw reads them, its start the savings'
// balance and its cost their deposits: the withdrawals' own rate, the sum
// (how long it lasts) or the term (how much a withdrawal, or the run of
// 定率 and 期間指定), the way and the tax. A sum or a rate left empty beside
// a term is none, for a search from the savings' balance to put in.
std::variant<LifePlanInputs, Rejected> ReadContinued(const SavingsPlan& saving, std::int32_t hold,
                                                     std::string_view rate, const WithdrawalGoal& goal,
                                                     const DrawdownOptions& options);
// The drawdown the plan runs from the savings' balance, as Draw and the
// searches take it: what a sum or a rate is sought from.
std::variant<DrawdownPlan, Rejected> DrawdownFrom(const LifePlanInputs& inputs);
LifePlanOutcome LifePlan(const LifePlanInputs& inputs);
LifePlanOutcome LifePlan(std::string_view initial, std::string_view monthly, std::string_view years,
                         std::string_view rate, const Convention& convention, const LifePlanTexts& texts);

}  // namespace core
