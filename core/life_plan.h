// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One plan for a life: a savings plan (core/savings.h) up to a plan year,
// then from that year's start withdrawals (core/spending.h) to the end of
// the plan or until the money runs out. The withdrawals start from the
// savings' balance as shown; a taxable account's cost is what was deposited
// (or a given sum), and each sale pays its tax (core/sale.h); NISA's sales pay none. An age at
// the start names each plan year by the saver's age in it.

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
  std::string_view withdrawal;  // yen a month
  std::string_view from;        // the plan year the withdrawals start, 1 ... the plan's years
  std::string_view age;         // the saver's at the plan's start, empty for none
  DrawdownOptions drawdown;     // the way; its sums as sold or (net) as what must arrive
};

struct LifePlanYear {
  std::int32_t year = 0;
  std::optional<std::int32_t> age;
  bool drawing = false;      // a year of withdrawals
  Currency deposited;        // in all, up to the year's end
  Currency balance;          // at the year's end
  std::int64_t sold = 0;     // yen, in the year
  std::int64_t tax = 0;
  std::int64_t received = 0;

  friend bool operator==(const LifePlanYear&, const LifePlanYear&) = default;
};

struct LifePlanFigures {
  std::int32_t years = 0;      // of the whole plan
  std::int32_t fromYear = 0;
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
// withdrawals start after at most 50 years of saving.
LifePlanOutcome LifePlan(std::string_view initial, std::string_view monthly, std::string_view years,
                         std::string_view rate, const Convention& convention, const LifePlanTexts& texts);

}  // namespace core
