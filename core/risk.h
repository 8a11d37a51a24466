// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How sure a plan is: its balance on many paths of returns drawn from a
// stated model (core/returns.h), the plan's own money moving on each path
// (deposits, bonuses, NISA's stop, withdrawals; the fee through the rate;
// the tax on each path's balance as the plan takes it). Each path draws from
// a stream of its own (core/normal.h), so that the same inputs and seed give
// the same figures to the yen at any number of threads and on any machine;
// at σ = 0 every path is the plan. What a run says of each year's end is
// core/percentiles.h's: percentiles by nearest rank, the mean, chances in
// tenths of a percent.

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc.h"
#include "core/convention.h"
#include "core/currency.h"
#include "core/percentiles.h"
#include "core/returns.h"
#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"

namespace core {

// What empty runs and seed stand for is their rows' (core/quantities.h).
inline constexpr std::int32_t kMaxRuns = 100'000;
inline constexpr std::int32_t kMaxRiskPercent = 100;

// As the options are given: texts read as the fields are read.
struct RiskOptions {
  std::string_view expectedReturn;  // μ, percent a year, 0 ... 50, as the rate is read
  std::string_view risk;            // σ, percent a year, 0 ... 100
  std::string_view runs;            // 1 ... 100,000; empty for its row's default
  std::string_view seed;            // 0 ... 2^64 − 1; empty for its row's default
  ReturnModel model = ReturnModel::Lognormal;
  int threads = 0;  // 0: one a core
};

// One year's end over the paths; the last may end a part year.
struct YearRange {
  std::int32_t year = 0;
  std::int32_t months = 0;  // from the start
  Spread balance;
  Spread afterTax;  // savings: what the tax leaves of each path's balance, as if the term ended then
  // Of the paths, in tenths of a percent: savings, those reaching the target
  // (the balance, or after tax); a drawdown, those still paying in full.
  std::optional<std::int32_t> chanceTenths;

  friend bool operator==(const YearRange&, const YearRange&) = default;
};

// How a run was drawn.
struct RunFacts {
  std::int32_t runs = 0;
  std::uint64_t seed = 0;
  ReturnModel model = ReturnModel::Lognormal;

  friend bool operator==(const RunFacts&, const RunFacts&) = default;
};

struct SavingsRange {
  RunFacts run;
  std::vector<YearRange> years;

  friend bool operator==(const SavingsRange&, const SavingsRange&) = default;
};

inline constexpr std::array<std::int32_t, 3> kRunOutPercents = {10, 25, 50};

struct DrawdownRange {
  RunFacts run;
  std::int32_t months = 0;  // the term: the given years, or how long the withdrawal lasts at the expected return
  std::vector<YearRange> years;
  std::int32_t lastingTenths = 0;  // of the paths paying every withdrawal of the term
  // The years by which 10, 25 and 50 % of the paths have run out, where
  // they have within the term.
  std::array<std::optional<std::int32_t>, kRunOutPercents.size()> runOutYears;

  friend bool operator==(const DrawdownRange&, const DrawdownRange&) = default;
};

// Nothing when a stop was requested before the run was done.
using SavingsRisk = std::optional<std::variant<SavingsRange, Rejected>>;
using DrawdownRisk = std::optional<std::variant<DrawdownRange, Rejected>>;

// A savings plan read as Savings reads it, at the expected return; `target`
// empty for none. Refused as the plan at the expected return is.
SavingsRisk SavingsRanges(std::string_view initial, std::string_view monthly, std::string_view years,
                          const Convention& convention, const RiskOptions& options, std::string_view target = {},
                          Taxation taxation = Taxation::BeforeTax, std::stop_token stop = {});

// The same of a plan once read (core/savings.h): at the expected return
// the options give, or where they give none, at the plan's own rate.
SavingsRisk SavingsRanges(const SavingsPlan& plan, const RiskOptions& options, std::string_view target = {},
                          Taxation taxation = Taxation::BeforeTax, std::stop_token stop = {});

// A drawdown read as Draw reads it (core/spending.h), at the expected
// return: its withdrawals (a sum given, or the largest the years allow at
// the expected return; or a share of the balance, or the balance spread over
// the withdrawals left) drawn over its term (the years given, or how long
// the withdrawal lasts at the expected return, 200 years at most). A fixed
// sum takes the paths' month-by-month balance; every other way, and a sum
// that must arrive after tax, is worked out withdrawal by withdrawal on each
// path, its rule and tax following that path's balances. The tax on a fixed
// sum's sales changes neither its balances nor how long it lasts.
DrawdownRisk DrawdownRanges(std::string_view start, const WithdrawalGoal& goal, const Convention& convention,
                            const DrawdownOptions& drawdown, const RiskOptions& options, std::stop_token stop = {});

// The same of a drawdown once read (core/spending.h): at the expected return
// the options give, or where they give none, at the drawdown's own rate.
DrawdownRisk DrawdownRanges(const DrawdownPlan& plan, const RiskOptions& options, std::stop_token stop = {});

}  // namespace core
