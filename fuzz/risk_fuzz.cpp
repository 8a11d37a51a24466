// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges of outcomes on any texts (initial sum, monthly deposit, years, rate,
// risk, runs, seed, split at line feeds; a last byte choosing the model and
// the timing, or a drawdown instead, under a way of withdrawing or not),
// held to the plain model: at σ = 0 every figure is the plan's;
// otherwise each year's percentiles, mean and chance are those of the
// model's own paths; the same at one thread and at three; and the portable
// exp and log within a few ulps of the exact value.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/convert.h"
#include "core/portable_math.h"
#include "core/risk.h"
#include "fuzz/input.h"
#include "fuzz/fields.h"
#include "fuzz/plan_model.h"
#include "fuzz/risk_model.h"

namespace {

using fuzz::Fail;

double Ulps(double got, long double exact) {
  const double nearest = static_cast<double>(exact);
  if (std::isinf(nearest) || nearest == 0) return got == nearest ? 0 : 1e9;
  const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

void CheckMath(std::string_view bytes) {
  if (bytes.size() < sizeof(double)) return;
  double x = 0;
  __builtin_memcpy(&x, bytes.data(), sizeof x);
  if (!std::isfinite(x)) return;
  if (x > -745 && x < 709.7 && Ulps(core::portable::Exp(x), expl(x)) > 2) Fail("Exp: more than 2 ulps off");
  const double y = std::fabs(x);
  if (y >= 1e-300 && y != 1 && Ulps(core::portable::Log(y), logl(y)) > 3) Fail("Log: more than 3 ulps off");
}

// A run's figures against the model's paths: the chance of lasting, the
// years by which 10, 25 and 50 % ran out, and each year's balances.
void CheckDrawdownPaths(const core::DrawdownRange& range, const model::DrawdownPaths& paths) {
  std::vector<std::int32_t> out;
  for (const std::int32_t month : paths.ranOut)
    if (month != 0) out.push_back(month);
  std::sort(out.begin(), out.end());
  const auto n = static_cast<std::int64_t>(paths.ranOut.size());
  if (range.lastingTenths != (2000 * (n - static_cast<std::int64_t>(out.size())) + n) / (2 * n))
    Fail("DrawdownRanges: the chance of lasting differs");
  for (std::size_t q = 0; q < core::kRunOutPercents.size(); ++q) {
    std::int64_t rank = 1;
    while (100 * rank < core::kRunOutPercents[q] * n) ++rank;
    const std::optional<std::int32_t> want =
        rank <= static_cast<std::int64_t>(out.size())
            ? std::optional<std::int32_t>((out[static_cast<std::size_t>(rank - 1)] + 11) / 12)
            : std::nullopt;
    if (range.runOutYears[q] != want) Fail("DrawdownRanges: a run-out year differs");
  }
  for (std::size_t y = 0; y < range.years.size(); ++y) {
    const model::RiskYear want = model::RiskYearOf(paths.byYear[y], 0);
    for (std::size_t k = 0; k < want.percentiles.size(); ++k)
      if (range.years[y].balance.percentiles[k].count() != want.percentiles[k])
        Fail("DrawdownRanges: a percentile differs");
    if (range.years[y].balance.mean.count() != want.mean) Fail("DrawdownRanges: the mean differs");
  }
}

// A drawdown of the initial sum by the monthly deposit's amount, as long as
// it lasts at the expected return (a few years at most, so that each input
// is quick), held to the model's own paths: the chance of lasting, the years
// by which 10, 25 and 50 % ran out, and each year's balances and chance.
void CheckDrawdown(std::string_view start, std::string_view withdrawal, std::string_view rate, std::string_view risk,
                   std::string_view runs, std::string_view seed, const core::Convention& convention,
                   core::ReturnModel modelOf) {
  const auto count = core::ParseLong(runs);
  if (!count || *count < 1 || *count > 40) return;
  const core::DrawdownRisk ranges =
      core::DrawdownRanges(start, {withdrawal, {}}, convention, {}, {rate, risk, runs, seed, modelOf, 2});
  const auto* range = std::get_if<core::DrawdownRange>(&*ranges);
  if (!range || range->months > 120) return;
  const auto s = model::ReadYen(start, 100'000'000'000);
  const auto w = model::ReadYen(withdrawal, 100'000'000);
  const auto r = model::ReadRate(rate);
  if (!s || !w || !r) Fail("DrawdownRanges: the model refuses a drawdown the core took");
  const double sigma = core::ParseCurrency(risk)->ToDouble() / 100;
  const double h = 1 + *r / 12;
  const core::MonthlyReturns returns(modelOf, h, core::portable::Log(h), sigma);
  const bool atStart = convention.timing == core::Timing::Start;
  if (sigma == 0) {
    if (range->lastingTenths != 1000) Fail("DrawdownRanges: a riskless drawdown does not last its term");
    return;
  }
  CheckDrawdownPaths(*range, model::RiskDrawdown(*s, *w, range->months, atStart, returns, range->run.runs,
                                                 range->run.seed));
}

// A drawdown under a way (定率 of the monthly field's percent, 期間指定,
// 物価連動 at the years field's inflation, or a fixed sum that must arrive
// after tax), held to the plain drawdown on each path: the same figures as
// the model's own paths, and at σ = 0 every path lasting its term.
void CheckWayDrawdown(std::string_view start, std::string_view monthly, std::string_view years, std::string_view rate,
                      std::string_view risk, std::string_view runs, std::string_view seed, core::Convention convention,
                      core::ReturnModel modelOf, unsigned choice) {
  const auto count = core::ParseLong(runs);
  if (!count || *count < 1 || *count > 40) return;
  model::DrawdownInputs in;
  core::DrawdownOptions options;
  core::WithdrawalGoal goal{monthly, {}};
  switch ((choice >> 3) & 3) {
    case 0:
      options = {core::WithdrawalWay::Percent, monthly, false, {}, false};
      goal = {{}, years};
      in.way = model::Way::Percent;
      break;
    case 1:
      options.way = core::WithdrawalWay::Spread;
      goal = {{}, years};
      in.way = model::Way::Spread;
      break;
    case 2:
      options.way = core::WithdrawalWay::Indexed;
      convention.inflation = years;
      in.way = model::Way::Indexed;
      break;
    default:
      options = {core::WithdrawalWay::Fixed, {}, true, {}, true};
      in.way = model::Way::Fixed;
      in.taxed = in.net = true;
      break;
  }
  const core::DrawdownRisk ranges =
      core::DrawdownRanges(start, goal, convention, options, {rate, risk, runs, seed, modelOf, 2});
  const auto* range = std::get_if<core::DrawdownRange>(&*ranges);
  if (!range || range->months > 120) return;
  const auto s = model::ReadYen(start, 100'000'000'000);
  const auto r = model::ReadRate(rate);
  if (!s || !r) Fail("DrawdownRanges: the model refuses a way's drawdown the core took");
  in.start = in.cost = *s / model::kYen;
  in.atStart = convention.timing == core::Timing::Start;
  in.count = range->months;
  // The core took them: each a number, or a blank inflation for none.
  const auto countOf = [](std::string_view text) {
    const auto value = core::ParseCurrency(text);
    return value ? value->count() : 0;
  };
  if (in.way == model::Way::Percent) in.percentCount = countOf(monthly);
  if (in.way == model::Way::Indexed) in.inflationCount = countOf(years);
  if (in.way == model::Way::Indexed || in.way == model::Way::Fixed) {
    const auto w = model::ReadYen(monthly, 100'000'000);
    if (!w) Fail("DrawdownRanges: the model refuses a way's withdrawal the core took");
    in.amount = *w / model::kYen;
  }
  const double sigma = core::ParseCurrency(risk)->ToDouble() / 100;
  const double h = 1 + *r / 12;
  const core::MonthlyReturns returns(modelOf, h, core::portable::Log(h), sigma);
  if (sigma == 0 && range->lastingTenths != 1000) Fail("DrawdownRanges: a riskless way's drawdown does not last");
  CheckDrawdownPaths(*range, model::RiskWayDrawdown(in, returns, range->run.runs, range->run.seed));
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  CheckMath(rest);
  const auto next = [&rest] { return fuzz::NextField(rest); };
  const std::string_view initial = next(), monthly = next(), years = next(), rate = next(), risk = next(),
                         runs = next(), seed = next();
  const unsigned choice = rest.empty() ? 0 : static_cast<unsigned char>(rest.front());
  core::Convention convention;
  convention.timing = (choice & 1) != 0 ? core::Timing::Start : core::Timing::End;
  const core::ReturnModel modelOf = (choice & 2) != 0 ? core::ReturnModel::Normal : core::ReturnModel::Lognormal;

  if ((choice & 4) != 0 && (choice & 64) != 0) {
    CheckWayDrawdown(initial, monthly, years, rate, risk, runs, seed, convention, modelOf, choice);
    return 0;
  }
  if ((choice & 4) != 0) {
    CheckDrawdown(initial, monthly, rate, risk, runs, seed, convention, modelOf);
    return 0;
  }
  // Small runs of short plans, so that each input is quick.
  // Whole years, the ranges' own steps.
  const auto months = model::ReadPlanMonths(years);
  const auto n = months && *months % 12 == 0 ? std::optional(*months / 12) : std::nullopt;
  const auto count = core::ParseLong(runs);
  if (!n || *n > 5 || !count || *count < 1 || *count > 40) return 0;
  const core::RiskOptions alone{rate, risk, runs, seed, modelOf, 1};
  const core::SavingsRisk ranges = core::SavingsRanges(initial, monthly, years, convention, alone, "1000000");
  const auto* range = std::get_if<core::SavingsRange>(&*ranges);
  if (!range) return 0;
  core::RiskOptions three = alone;
  three.threads = 3;
  if (core::SavingsRanges(initial, monthly, years, convention, three, "1000000") != ranges)
    Fail("SavingsRanges: other figures at three threads");

  const auto p0 = model::ReadYen(initial, 100'000'000);
  const auto d = model::ReadYen(monthly, 10'000'000);
  const auto r = model::ReadRate(rate);
  if (!p0 || !d || !r) Fail("SavingsRanges: the model refuses a plan the core took");
  const double sigma = core::ParseCurrency(risk)->ToDouble() / 100;
  if (range->years.size() != static_cast<std::size_t>(*n)) Fail("SavingsRanges: a year missing");

  if (sigma == 0) {
    if (convention.timing == core::Timing::Start) return 0;  // the plan model's deposits are at the month's end
    for (std::int32_t year = 1; year <= *n; ++year) {
      const auto plan = model::Plan({*p0, *d, 12 * *n, *r}, 12 * year);
      const core::YearRange& got = range->years[static_cast<std::size_t>(year - 1)];
      for (const core::Currency figure : got.balance.percentiles)
        if (!plan || figure.count() != plan->balance) Fail("SavingsRanges: a riskless path is not the plan");
      if (got.balance.mean.count() != plan->balance) Fail("SavingsRanges: a riskless mean is not the plan");
    }
    return 0;
  }
  const double h = 1 + *r / 12;
  const core::MonthlyReturns returns(modelOf, h, core::portable::Log(h), sigma);
  const auto paths = model::RiskPaths(*p0, *d, *n, convention.timing == core::Timing::Start, returns, range->run.runs,
                                      range->run.seed);
  for (std::int32_t year = 1; year <= *n; ++year) {
    const model::RiskYear want = model::RiskYearOf(paths[static_cast<std::size_t>(year - 1)], 1'000'000 * 10'000LL);
    const core::YearRange& got = range->years[static_cast<std::size_t>(year - 1)];
    for (std::size_t k = 0; k < want.percentiles.size(); ++k)
      if (got.balance.percentiles[k].count() != want.percentiles[k]) Fail("SavingsRanges: a percentile differs");
    if (got.balance.mean.count() != want.mean) Fail("SavingsRanges: the mean differs");
    if (got.chanceTenths != want.chanceTenths) Fail("SavingsRanges: the chance differs");
  }
  return 0;
}
