// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A withdrawal's two searches over its stream of flows (core/stream.h): the
// last withdrawal paid in full, and the largest paid every step of a term
// (a month, or a plan year for yearly withdrawals).
// Internal to the core.

#include <cstdint>
#include <optional>

#include "core/convention.h"
#include "core/converted.h"
#include "core/currency.h"

namespace core::withdrawal_search {

struct FixedWithdrawal {
  Currency start;
  double i;     // a step's rate as StepRate gives it
  double iLow;  // the exact rate beyond i (StepRateBeyond)
  bool atStart;
  std::optional<RateFraction> exactRate;  // where the rate is a fraction (StepRateFraction)
};

// The balance after k withdrawals of w as shown, or nothing beyond the range.
Converted<Currency> Left(const FixedWithdrawal& d, Currency w, std::int32_t k);

// Whether each of k withdrawals of w is paid in full: the balance after the
// last, as shown, is 0 or more (beyond the range, by its sign).
bool Paid(const FixedWithdrawal& d, Currency w, std::int32_t k);

// The balances each search works out, for those who count them.
struct Probes {
  int count = 0;
};

// The last of up to `longest` withdrawals of w paid in full; none when the
// one after `longest` is paid too.
std::optional<std::int32_t> LastPaid(const FixedWithdrawal& d, Currency w, std::int32_t longest, Probes* probes = nullptr);

// The largest whole-yen withdrawal paid every step of `steps`, a year or
// more.
Currency MostPaid(const FixedWithdrawal& d, std::int32_t steps, Probes* probes = nullptr);

}  // namespace core::withdrawal_search
