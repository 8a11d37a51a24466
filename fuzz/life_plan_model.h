// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan for a life written out plainly, one phase after another: the
// deposits counted month by month up to the plan year they stop in (NISA's
// stop among them), the balance held from there with interest alone, then
// the drawdown from the balance shown at the start of the withdrawals' first
// plan year, with the cost what was deposited: a fixed sum sold as it stands
// on the exact value of its flows, as withdraw draws it, every other
// drawdown stepped month by month in whole yen. A held plan's balance is carried month by month in __float128,
// as a schedule's is the formula's exact value; a steady plan's is the
// rule's doubles. Each phase is its own model's (fuzz/convention_model.h,
// fuzz/drawdown_model.h); this one joins them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/convention_model.h"
#include "fuzz/drawdown_model.h"

namespace model {

struct LifeInputs {
  std::int64_t initial = 0, monthly = 0;  // counts
  std::int64_t rate = 0;                  // count of percent
  ConventionInputs c;
  int years = 0, from = 1, depositYears = 0;  // 1 ... from − 1 (then held), or 0 for every year
  Way way = Way::Fixed;
  std::int64_t amount = 0, percentCount = 0;  // yen; ten-thousandths of a percent
  bool afterTax = false, net = false;
  std::optional<std::int64_t> cost;  // yen
};

enum class Phase { Saving, Holding, Drawing };

struct LifeRow {
  int year = 0;
  Phase phase = Phase::Saving;
  std::int64_t deposited = 0, balance = 0;  // yen
  std::int64_t sold = 0, tax = 0, received = 0;
};

struct LifeResult {
  bool refused = false;  // over one of NISA's limits, a fee over the rate, or beyond the range
  bool unchecked = false;  // a held balance of 10^13 yen or more, past the exact model's reach
  std::vector<LifeRow> rows;
  std::optional<int> runsOutMonth;  // of the plan
  std::int64_t start = 0, cost = 0;  // yen, the drawdown's
};

// A held plan's balance after m months, its deposits those of `d`: the
// exact value, carried month by month (a plan year at a time when yearly)
// in __float128 from the exact rate, each step's deposit and interest in
// turn, as a schedule's balance is the formula's exact value.
inline Quad HeldQuad(const Deposits& d, int months, Quad i, const ConventionInputs& c) {
  Quad balance = static_cast<Quad>(d.initial) / kYen;
  const int step = c.yearly ? 12 : 1;
  for (int k = step; k <= months; k += step) {
    // A yearly deposit is made in its year's first month, or its last.
    const int month = c.yearly && c.atStart ? k - 11 : k;
    const std::size_t at = static_cast<std::size_t>(month);
    const Quad deposit = at < d.months.size() ? static_cast<Quad>(d.months[at].monthly + d.months[at].bonus) / kYen : 0;
    balance = c.atStart ? (balance + deposit) * (1 + i) : balance * (1 + i) + deposit;
  }
  return balance;
}

// A fixed sum sold as it stands, as withdraw draws it: each balance the
// exact value of the flows, carried withdrawal by withdrawal in __float128
// from the exact rate and shown after each withdrawal; a withdrawal is paid
// in full where the balance shown after it is 0 or more. Each sale is taxed
// on the shown balance it is made from: the last one shown, or at a
// period's end the one after it with the sale added back. None where a
// balance reaches 10^13 yen, past the exact model's reach.
inline std::optional<DrawdownResult> FixedDrawdown(const DrawdownInputs& d, Quad i) {
  DrawdownResult r;
  r.balance = d.start;
  r.cost = d.cost;
  const std::int32_t period = 12 / d.perYear;
  const Quad w = static_cast<Quad>(d.amount);
  Quad exact = static_cast<Quad>(d.start);
  DrawdownRow row;
  for (std::int32_t k = 0; k < d.count; ++k) {
    if (k % d.perYear == 0) row = DrawdownRow{k / d.perYear + 1};
    exact = d.atStart ? (exact - w) * (1 + i) : exact * (1 + i) - w;
    if (exact >= 1e13) return std::nullopt;
    const std::int64_t shown = *ShownQuad(exact) / kYen;
    if (shown < 0) {
      r.runsOutMonth = d.atStart ? k * period + 1 : (k + 1) * period;
      row.paid = r.paid, row.balance = r.balance, row.cost = r.cost;
      r.years.push_back(row);
      return r;
    }
    const std::int64_t before = d.atStart ? r.balance : shown + d.amount;
    const std::int64_t gain = d.taxed ? Gain(d.amount, before, r.cost) : 0;
    const std::int64_t tax = d.taxed ? Tax(gain) : 0;
    if (d.taxed) r.cost = std::max<std::int64_t>(0, r.cost - (d.amount - gain));
    r.balance = shown;
    ++r.paid;
    r.sold += d.amount, r.tax += tax, r.received += d.amount - tax;
    row.sold += d.amount, row.tax += tax, row.received += d.amount - tax;
    if ((k + 1) % d.perYear == 0 || k + 1 == d.count) {
      row.paid = r.paid, row.balance = r.balance, row.cost = r.cost;
      r.years.push_back(row);
    }
  }
  return r;
}

inline LifeResult LifePlan(const LifeInputs& in) {
  LifeResult r;
  const auto i = MonthlyRate(in.rate, in.c);
  if (!i) return r.refused = true, r;
  const int saved = in.from - 1;
  std::int64_t deposited = in.initial / kYen, balance = in.initial / kYen;
  for (int year = 1; year <= saved; ++year) {
    const int depositMonths = 12 * (in.depositYears > 0 ? std::min(year, in.depositYears) : year);
    const Deposits d = DepositsOf(in.initial, in.monthly, depositMonths, in.c);
    if (in.c.nisa && NisaOverLimit(d, depositMonths)) return r.refused = true, r;
    std::optional<std::int64_t> shown;
    if (in.depositYears == 0) {
      // Deposits every year: the rule's doubles.
      const auto count = reference::ToCount(ConventionDouble(in.initial, in.monthly, depositMonths, *i, in.c));
      if (count.value) shown = ShownYen(*count.value);
    } else {
      const Quad held = HeldQuad(d, 12 * year, *ExactMonthlyRate(in.rate, in.c), in.c);
      if (held >= 1e13) return r.unchecked = true, r;
      shown = ShownQuad(held);
    }
    if (!shown) return r.refused = true, r;
    deposited = d.total() / kYen;
    balance = *shown / kYen;
    const bool saving = in.depositYears == 0 || year <= in.depositYears;
    r.rows.push_back({year, saving ? Phase::Saving : Phase::Holding, deposited, balance, 0, 0, 0});
  }

  DrawdownInputs d;
  d.start = r.start = balance;
  d.cost = r.cost = in.cost.value_or(deposited);
  d.growth = 1.0 + *i;
  d.atStart = in.c.atStart;
  d.way = in.way;
  d.amount = in.amount;
  d.percentCount = in.percentCount;
  d.inflationCount = in.way == Way::Indexed ? in.c.inflation : 0;
  d.perYear = in.c.yearly ? 1 : 12;
  d.taxed = in.afterTax && !in.c.nisa;
  d.net = in.net;
  d.count = d.perYear * (in.years - saved);
  DrawdownResult drawn;
  if (in.way == Way::Fixed && !in.net) {
    const auto fixed = FixedDrawdown(d, *ExactMonthlyRate(in.rate, in.c));
    if (!fixed) return r.unchecked = true, r;
    drawn = *fixed;
  } else {
    drawn = Drawdown(d);
  }
  // All that was sold is a figure too, within the amount range.
  if (drawn.beyondRange || drawn.sold > kBeyondAnyYen) return r.refused = true, r;
  if (drawn.runsOutMonth) r.runsOutMonth = 12 * saved + *drawn.runsOutMonth;
  for (const DrawdownRow& row : drawn.years)
    r.rows.push_back({saved + row.year, Phase::Drawing, deposited, row.balance, row.sold, row.tax, row.received});
  return r;
}

}  // namespace model
