// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan for a life written out plainly, one phase after another: the
// deposits counted month by month up to the plan year they stop in (NISA's
// stop among them), the balance held from there with interest alone, then
// the drawdown from the balance shown at the start of the withdrawals' first
// plan year, with the cost what was deposited: a fixed sum sold as it stands
// on the exact value of its flows, as withdraw draws it, every other
// drawdown stepped month by month in whole yen. A held plan's balance, as a
// schedule's is the formula's exact value, and a fixed sum's, are carried
// month by month in exact arithmetic (fuzz/exact_model.h) at any size; a
// steady plan's is the rule's doubles. Each phase is its own model's (fuzz/convention_model.h,
// fuzz/drawdown_model.h); this one joins them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/convention_model.h"
#include "fuzz/drawdown_model.h"
#include "fuzz/exact_model.h"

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
  bool unchecked = false;  // an exact balance too near a half for the model to decide
  std::vector<LifeRow> rows;
  std::optional<int> runsOutMonth;  // of the plan
  std::int64_t start = 0, cost = 0;  // yen, the drawdown's
};

// The step's exact growth for a rate and a fee, both counts of percent: r / 12
// a month, r a year when yearly, or the twelfth root of 1 + r.
inline exact::Root StepRoot(std::int64_t rate, const ConventionInputs& c) {
  const auto count = static_cast<std::uint64_t>(rate - c.fee);
  if (c.yearly) return exact::RootOf(1'000'000 + count, 1'000'000, 1);
  if (c.effective) return exact::RootOf(1'000'000 + count, 1'000'000, 12);
  return exact::RootOf(12'000'000 + count, 12'000'000, 1);
}

// A balance grown a step at a time at the exact rate, its flows added in
// turn: carried in __float128, and where that lies too near a half (or the
// range's end) to say how it rounds, worked out again exactly from its
// flows (fuzz/exact_model.h), so that it is decided at any size.
struct Carried {
  std::int64_t rate;  // count of percent
  const ConventionInputs& c;
  Quad i;
  Quad value = 0, scale = 0;  // counts; the largest it has been, which bounds its error
  std::int64_t start = 0;
  std::vector<std::int64_t> flows;  // each step's flow (counts), after its growth or before
  std::optional<exact::Root> root;

  Carried(std::int64_t rateCount, const ConventionInputs& conventions, std::int64_t counts)
      : rate(rateCount), c(conventions), i(*ExactMonthlyRate(rateCount, conventions)), value(counts),
        scale(counts), start(counts) {}

  // A step: its flow at its start, or at its end.
  void Step(std::int64_t flow) {
    flows.push_back(flow);
    value = c.atStart ? (value + flow) * (1 + i) : value * (1 + i) + flow;
    const Quad size = value < 0 ? -value : value;
    scale = std::max({scale, size, static_cast<Quad>(flow < 0 ? -flow : flow)});
  }

  // The value, exactly: the start and the flows in, the flows out, grown alike.
  exact::Rounded Exactly() {
    if (!root) root = StepRoot(rate, c);
    exact::Balance in = exact::Start(*root, static_cast<std::uint64_t>(start)), out = exact::Start(*root, 0);
    for (const std::int64_t flow : flows) {
      exact::Balance& to = flow < 0 ? out : in;
      if (c.atStart) exact::Add(to, static_cast<std::uint64_t>(flow < 0 ? -flow : flow));
      exact::Grow(in, *root);
      exact::Grow(out, *root);
      if (!c.atStart) exact::Add(to, static_cast<std::uint64_t>(flow < 0 ? -flow : flow));
    }
    return exact::Value(in, &out, *root);
  }

  // The balance shown, to whole yen as a count; none beyond the range.
  exact::Rounded Shown() {
    // Each step's products and the rate's own error, some 2^−112 of the
    // largest sum each, bounded with room to spare.
    const Quad bound = scale * static_cast<Quad>(flows.size() + 16) * static_cast<Quad>(0x1p-100);
    const Quad size = value < 0 ? -value : value;
    const Quad kHalf = static_cast<Quad>(0.5);
    exact::Rounded rounded;
    Quad whole = static_cast<Quad>(static_cast<std::int64_t>(size < 9e18 ? value : 0));
    if (whole > value) whole -= 1;
    const Quad rest = value - whole;
    const Quad fromHalf = rest > kHalf ? rest - kHalf : kHalf - rest;
    if (size + bound >= 9e18 || fromHalf <= bound) {
      rounded = Exactly();
    } else {
      rounded.count = static_cast<std::int64_t>(whole) + (rest > kHalf ? 1 : 0);
    }
    if (rounded.count) rounded.count = ShownYen(*rounded.count);
    return rounded;
  }
};

// A fixed sum sold as it stands, as withdraw draws it: each balance the
// exact value of the flows, the start grown and the withdrawals grown apart,
// exactly, and shown after each withdrawal; a withdrawal is paid in full
// where the balance shown after it is 0 or more. Each sale is taxed on the
// shown balance it is made from: the last one shown, or at a period's end
// the one after it with the sale added back. None where a balance lies too
// near a half to be decided even exactly.
inline std::optional<DrawdownResult> FixedDrawdown(const DrawdownInputs& d, std::int64_t rate,
                                                   const ConventionInputs& c) {
  DrawdownResult r;
  r.balance = d.start;
  r.cost = d.cost;
  const std::int32_t period = 12 / d.perYear;
  Carried balance(rate, c, d.start * kYen);
  DrawdownRow row;
  for (std::int32_t k = 0; k < d.count; ++k) {
    if (k % d.perYear == 0) row = DrawdownRow{k / d.perYear + 1};
    balance.Step(-d.amount * kYen);
    const exact::Rounded value = balance.Shown();
    if (!value.decided) return std::nullopt;
    if (!value.count) return r.beyondRange = true, r;
    const std::int64_t shown = *value.count / kYen;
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
  // A held plan's balance, as a schedule's is the formula's exact value: the
  // deposits of its deposit years month by month (a plan year at a time
  // when yearly), each step's deposit and interest in turn.
  const Deposits all = DepositsOf(in.initial, in.monthly, 12 * in.depositYears, in.c);
  Carried held(in.rate, in.c, all.initial);
  const int step = in.c.yearly ? 12 : 1;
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
      for (int k = 12 * (year - 1) + step; k <= 12 * year; k += step) {
        // A yearly deposit is made in its year's first month, or its last.
        const auto at = static_cast<std::size_t>(in.c.yearly && in.c.atStart ? k - 11 : k);
        held.Step(at < all.months.size() ? all.months[at].monthly + all.months[at].bonus : 0);
      }
      const exact::Rounded value = held.Shown();
      if (!value.decided) return r.unchecked = true, r;
      shown = value.count;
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
    const auto fixed = FixedDrawdown(d, in.rate, in.c);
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
