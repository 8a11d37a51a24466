// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ranges of outcomes written out plainly, apart from the core's stream of
// flows, nth_element and running quotients: a plan of an initial sum and a
// monthly deposit stepped month by month on its own, each path's balances
// rounded by the reference's exact decimals, the percentiles read off a whole
// sort, the mean as an exact 128-bit sum, the chance counted and rounded in
// integers.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/normal.h"
#include "core/returns.h"
#include "fuzz/drawdown_model.h"
#include "fuzz/reference.h"

namespace model {

struct RiskYear {
  std::array<std::int64_t, 7> percentiles;  // counts, of p = 5, 10, 25, 50, 75, 90, 95
  std::int64_t mean;
  std::int64_t chanceTenths;
};

inline constexpr std::array<std::int64_t, 7> kRiskPercents = {5, 10, 25, 50, 75, 90, 95};

// A year's figures (counts of whole yen) by their definitions.
inline RiskYear RiskYearOf(std::vector<std::int64_t> counts, std::int64_t target) {
  const auto n = static_cast<std::int64_t>(counts.size());
  std::sort(counts.begin(), counts.end());
  RiskYear year{};
  for (std::size_t k = 0; k < kRiskPercents.size(); ++k) {
    // The smallest with at least p % at or below it.
    std::int64_t rank = 1;
    while (100 * rank < kRiskPercents[k] * n) ++rank;
    year.percentiles[k] = counts[static_cast<std::size_t>(rank - 1)];
  }
  __extension__ using Wide = __int128;
  Wide sum = 0;
  std::int64_t reached = 0;
  for (const std::int64_t count : counts) {
    sum += count / 10'000;
    reached += count >= target ? 1 : 0;
  }
  const Wide yen = (2 * sum + n) / (2 * n);  // halves up: the figures are of one sign
  year.mean = static_cast<std::int64_t>(yen) * 10'000;
  year.chanceTenths = (2000 * reached + n) / (2 * n);
  return year;
}

// Each path's balance at each year's end, in counts, for an initial sum and
// a monthly deposit at the end (or the start) of every month.
inline std::vector<std::vector<std::int64_t>> RiskPaths(std::int64_t initial, std::int64_t monthly, std::int32_t years,
                                                        bool atStart, const core::MonthlyReturns& returns,
                                                        std::int32_t runs, std::uint64_t seed) {
  std::vector<std::vector<std::int64_t>> byYear(static_cast<std::size_t>(years));
  const double d = static_cast<double>(monthly) / 10'000;
  for (std::int32_t path = 0; path < runs; ++path) {
    core::NormalDraws draws(seed, static_cast<std::uint64_t>(path));
    double balance = static_cast<double>(initial) / 10'000;
    for (std::int32_t month = 1; month <= 12 * years; ++month) {
      const double g = returns.Growth(draws.Next());
      balance = atStart ? (balance + d) * g : balance * g + d;
      if (month % 12 != 0) continue;
      const auto count = reference::ToCount(balance);
      const auto shown = count.value ? reference::RoundedToUnits(*count.value) : std::nullopt;
      byYear[static_cast<std::size_t>(month / 12 - 1)].push_back(shown ? *shown : INT64_MAX);
    }
  }
  return byYear;
}

}  // namespace model

namespace model {

// A drawdown's paths: each path's balance at each year's end (0 once run
// out, the last year's end at the last month) and the month it ran out, 0
// for none; `w` taken each month, at its start or its end.
struct DrawdownPaths {
  std::vector<std::vector<std::int64_t>> byYear;
  std::vector<std::int32_t> ranOut;
};

inline DrawdownPaths RiskDrawdown(std::int64_t start, std::int64_t w, std::int32_t months, bool atStart,
                                  const core::MonthlyReturns& returns, std::int32_t runs, std::uint64_t seed) {
  const std::int32_t years = (months + 11) / 12;
  DrawdownPaths paths{std::vector<std::vector<std::int64_t>>(static_cast<std::size_t>(years)), {}};
  const double withdrawal = static_cast<double>(w) / 10'000;
  for (std::int32_t path = 0; path < runs; ++path) {
    core::NormalDraws draws(seed, static_cast<std::uint64_t>(path));
    double balance = static_cast<double>(start) / 10'000;
    std::int32_t out = 0;
    std::int64_t shown = start;
    std::int32_t ended = 0;  // year ends written
    for (std::int32_t month = 1; month <= months && out == 0; ++month) {
      const double g = returns.Growth(draws.Next());
      balance = atStart ? (balance - withdrawal) * g : balance * g - withdrawal;
      // Paid in full while the balance after it, as shown, is 0 or more.
      const auto count = reference::ToCount(balance);
      const auto whole = count.value ? reference::RoundedToUnits(*count.value) : std::nullopt;
      shown = whole ? *whole : (balance < 0 ? -1 : INT64_MAX);
      if (shown < 0) out = month;
      if (month % 12 == 0 || month == months) paths.byYear[static_cast<std::size_t>(ended++)].push_back(out ? 0 : shown);
    }
    // The year ends from the one it ran out in on hold nothing.
    for (; ended < years; ++ended) paths.byYear[static_cast<std::size_t>(ended)].push_back(0);
    paths.ranOut.push_back(out);
  }
  return paths;
}

// A drawdown under a way of withdrawing on each path: the plain drawdown
// (fuzz/drawdown_model.h) with each period's growth the product of its
// months' draws; a path's year ends 0 from the year it ran out in, and past
// the range beyond any figure.
inline DrawdownPaths RiskWayDrawdown(const DrawdownInputs& drawdown, const core::MonthlyReturns& returns,
                                     std::int32_t runs, std::uint64_t seed) {
  const std::int32_t period = 12 / drawdown.perYear;
  const std::int32_t months = drawdown.count * period;
  const std::int32_t years = (months + 11) / 12;
  DrawdownPaths paths{std::vector<std::vector<std::int64_t>>(static_cast<std::size_t>(years)), {}};
  for (std::int32_t path = 0; path < runs; ++path) {
    core::NormalDraws draws(seed, static_cast<std::uint64_t>(path));
    DrawdownInputs walked = drawdown;
    walked.growths.assign(static_cast<std::size_t>(drawdown.count), 1.0);
    for (double& growth : walked.growths) {
      growth = returns.Growth(draws.Next());
      for (std::int32_t month = 1; month < period; ++month) growth *= returns.Growth(draws.Next());
    }
    const DrawdownResult result = Drawdown(walked);
    const std::int32_t out = result.runsOutMonth.value_or(0);
    for (std::int32_t y = 0; y < years; ++y) {
      std::int64_t figure = INT64_MAX;
      if (out != 0 && y >= (out - 1) / 12) figure = 0;
      else if (static_cast<std::size_t>(y) < result.years.size()) figure = result.years[static_cast<std::size_t>(y)].balance * kYen;
      paths.byYear[static_cast<std::size_t>(y)].push_back(figure);
    }
    paths.ranOut.push_back(out);
  }
  return paths;
}

}  // namespace model
