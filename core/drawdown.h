// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawdown worked withdrawal by withdrawal, for the withdrawals that
// depend on the balance (core/withdrawal_way.h) and for the tax on what is
// sold (core/sale.h). Between two withdrawals the balance grows by the
// period between them, B × g in doubles, g the period's growth ((1 + i)^n
// over n months at the monthly rate i), and is taken to four decimals and to whole yen, halves away from zero, as every balance is; the
// next withdrawal is worked out from that whole-yen balance. Withdrawals at
// the end of a month (or of a plan year, when yearly) follow that period's
// growth; at its start they precede it.
//
// A withdrawal the balance cannot pay in full is not made: the money runs
// out there, and what is left stays.
//
// Where the withdrawals are known in advance and sold as they stand (a
// fixed sum), the balances can come from a closed form instead
// (`balanceAfter`), so that the figures are that form's to the yen; the
// sales are then taxed on those balances.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/withdrawal_way.h"

namespace core {

struct Drawdown {
  std::int64_t start = 0;  // yen
  std::int64_t cost = 0;   // yen of the start that was paid in
  double growth = 1;       // a period's growth factor, from one withdrawal to the next
  // When given: each period's own factor in place of `growth`, as a path of
  // returns draws them (core/risk.h); as many as the withdrawals.
  std::span<const double> growths;
  bool atStart = false;    // withdrawals at the start of their period
  WithdrawalRule rule;
  bool taxed = false;      // a taxable account's sales pay tax on their gain
  bool net = false;        // the rule's sums are what must arrive after tax
  std::int32_t count = 0;  // withdrawals planned
  // When given: the balance shown after k withdrawals and their periods, or
  // nothing past the range; a withdrawal is paid in full where it is 0 or more.
  std::function<std::optional<std::int64_t>(std::int32_t k)> balanceAfter;
};

struct DrawdownYear {
  std::int32_t year = 0;
  std::int32_t paid = 0;  // withdrawals paid up to the year's end
  std::int64_t sold = 0;  // yen, in the year
  std::int64_t tax = 0;
  std::int64_t received = 0;
  std::int64_t balance = 0;  // at the year's end
  std::int64_t cost = 0;

  friend bool operator==(const DrawdownYear&, const DrawdownYear&) = default;
};

struct DrawdownRun {
  std::int32_t paid = 0;  // withdrawals paid in full
  std::int64_t first = 0;  // yen, the first withdrawal's sale
  std::int64_t sold = 0;   // yen, in all
  std::int64_t tax = 0;
  std::int64_t received = 0;
  std::int64_t balance = 0;  // after the last withdrawal's period
  std::int64_t cost = 0;
  // The month of the drawdown (1 for its first) in which a withdrawal could
  // not be paid in full; none when every withdrawal was.
  std::optional<std::int32_t> runsOutMonth;
  bool beyondRange = false;  // a balance past the amount range: no figure holds
  std::vector<DrawdownYear> years;  // when asked for: a row a plan year of the withdrawals
};

// Months from one withdrawal to the next.
constexpr std::int32_t PeriodMonths(const WithdrawalRule& rule) { return 12 / rule.perYear; }

DrawdownRun RunDrawdown(const Drawdown& drawdown, bool byYear);

// Whether all that was sold is within the amount range, as every balance
// is: a century of sales from a balance near its end can add up past it.
constexpr bool InRange(const DrawdownRun& run) { return run.sold <= kBeyondAnyBalanceYen; }

}  // namespace core
