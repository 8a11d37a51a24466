// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan for a life written out plainly, one phase after another: the
// deposits counted month by month up to the plan year they stop in (NISA's
// stop among them), the balance held from there with interest alone, then
// the drawdown from the balance shown at the start of the withdrawals' first
// plan year, stepped month by month in whole yen with the cost what was
// deposited. Each phase is its own model's (fuzz/convention_model.h,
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
  int years = 0, from = 1, depositYears = 0;  // depositYears at most from − 1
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
  std::vector<LifeRow> rows;
  std::optional<int> runsOutMonth;  // of the plan
  std::int64_t start = 0, cost = 0;  // yen, the drawdown's
};

inline LifeResult LifePlan(const LifeInputs& in) {
  LifeResult r;
  const auto i = MonthlyRate(in.rate, in.c);
  if (!i) return r.refused = true, r;
  const int saved = in.from - 1;
  std::int64_t deposited = in.initial / kYen, balance = in.initial / kYen;
  for (int year = 1; year <= saved; ++year) {
    const int depositMonths = 12 * std::min(year, in.depositYears);
    const Deposits d = DepositsOf(in.initial, in.monthly, depositMonths, in.c);
    if (in.c.nisa && NisaOverLimit(d, depositMonths)) return r.refused = true, r;
    double grown = ConventionDouble(in.initial, in.monthly, depositMonths, *i, in.c);
    // The years held: interest alone, a step at a time as the plan steps.
    const int held = StepsThrough(12 * year, in.c) - StepsThrough(depositMonths, in.c);
    if (*i != 0) grown *= std::pow(1.0 + *i, static_cast<double>(held));
    const auto count = reference::ToCount(grown);
    const auto shown = count.value ? ShownYen(*count.value) : std::nullopt;
    if (!shown) return r.refused = true, r;
    deposited = d.total() / kYen;
    balance = *shown / kYen;
    r.rows.push_back({year, year <= in.depositYears ? Phase::Saving : Phase::Holding, deposited, balance, 0, 0, 0});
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
  const DrawdownResult drawn = Drawdown(d);
  // All that was sold is a figure too, within the amount range.
  if (drawn.beyondRange || drawn.sold > kBeyondAnyYen) return r.refused = true, r;
  if (drawn.runsOutMonth) r.runsOutMonth = 12 * saved + *drawn.runsOutMonth;
  for (const DrawdownRow& row : drawn.years)
    r.rows.push_back({saved + row.year, Phase::Drawing, deposited, row.balance, row.sold, row.tax, row.received});
  return r;
}

}  // namespace model
