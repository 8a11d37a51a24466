// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A savings plan's arithmetic, month by month where the rules ask for it:
// the deposits of each month, NISA's limits and its stop, and the stream of
// flows they make (core/stream.h), whose balance the plan shows. Internal
// to the core.
//
// The flows over m months, with the factor a = h = 1 + i at the start of the
// month (1 at its end): the initial sum P0 at the outset; the monthly deposit
// D, m times; each bonus month's B, n_b times, a year apart. The balance in
// doubles is then
//   P0 × h^m + D × (h^m − 1) / i × a
//   + Σ over each bonus month b: B × h^(m − t_b) × (h^(12 n_b) − 1) / (h^12 − 1) × a,
// t_b the month of the last; P0 + D × m + B × Σ n_b at no interest. Where
// NISA stops the deposits at month s, c yen short of the month's deposits,
// the flows end there with −c at month s, and a second piece of interest
// alone follows: (balance(s) − c × a) × h^(m − s). Taken to four decimals by
// ToCurrency, then to whole yen, halves away from zero.
//
// Deposits that change (core/schedule.h) make a run of each plan year's
// deposit, or of years alike, and a flow of each lump sum at its plan
// year's first step, at the step's start; their balance is the formula's
// exact value rounded as shown (stream::Arithmetic::Exact), the rate's
// exact value beyond the double counted: carried a plan year at a time in
// doubles with a bound (core/schedule_balance.h), the stream's exact value
// deciding where the bound leaves the rounding open or NISA stops the
// deposits. A steady plan keeps the rule above.

#include <cstdint>
#include <optional>
#include <variant>

#include "core/calc.h"
#include "core/convention.h"
#include "core/converted.h"
#include "core/currency.h"
#include "core/stream.h"

namespace core::plan {

// A plan at one rate. Its convention is held, not copied: a search makes a
// plan for every probe, and the convention holds the schedule's lists.
struct Plan {
  Plan(Currency initial, Currency monthly, double i, const ConventionValues& terms, double iLow = 0)
      : initial(initial), monthly(monthly), i(i), terms(terms), iLow(iLow), steady(terms.schedule.steady()) {}

  Currency initial;
  Currency monthly;  // the first plan year's, which the schedule's follow
  double i;  // the rate of a step: a month, or a year for yearly deposits
  const ConventionValues& terms;
  double iLow;  // the exact rate beyond i (StepRateBeyond), for changing deposits
  bool steady;  // the schedule's: asked at every month a search probes
};

// The deposit of plan year y (monthly, or the year's one).
Currency DepositIn(const Plan& plan, std::int32_t year);

// Where NISA's lifetime limit stops the deposits: in month `month`, `cut`
// yen less than the month's deposits are made, and none after. Within the
// month the lump sum comes first (at its start), then the deposit, then the
// bonus, so the cut falls on the bonus first and on the lump sum last.
struct Stop {
  std::int32_t month;
  Currency cut;
  Currency bonusCut, regularCut, lumpCut;  // the cut by kind, together `cut`
};

// Bonus deposits of a bonus month within m months.
std::int32_t BonusCount(std::int32_t bonusMonth, std::int32_t months);

// The month NISA stops the deposits, if it does within m months. The
// functions below take it, worked out once for a plan and its term.
std::optional<Stop> NisaStop(const Plan& plan, std::int32_t months);


// A NISA plan over a yearly or lifetime limit over m months, naming the
// first plan year over it.
std::optional<Rejected> NisaRefusal(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop);

// The plan's flows over m months, NISA's stop counted, into `flows`, whose
// storage is reused.
void Flows(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop, stream::Stream& flows);

// After m months, from one stream of the plan's flows: the balance as
// shown, in whole yen (Overflow beyond the amount range), and everything
// deposited, NISA's stop counted.
struct Ending {
  Converted<Currency> balance;
  Currency deposited;
};
Ending EndOf(const Plan& plan, std::int32_t months, const std::optional<Stop>& stop);

// What a shown balance is divided by for today's yen: (1 + π / 100)^(m / 12).
double Deflator(const ConventionValues& terms, std::int32_t months);
// The balance in today's yen, to four decimals and whole yen.
Converted<Currency> RealValue(Currency shown, double deflator);

}  // namespace core::plan
