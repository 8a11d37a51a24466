// SPDX-License-Identifier: GPL-3.0-or-later
// Savings plans on any five texts (target, initial sum, monthly deposit,
// years, rate; split at line feeds), held to the plain model: every figure of
// the plan and of each year of its schedule, and the deposit a target needs,
// before and after tax, the smallest that reaches it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/savings.h"
#include "fuzz/input.h"
#include "fuzz/fields.h"
#include "fuzz/plan_model.h"

namespace {

using fuzz::Fail;

bool Same(const core::SavingsFigures& shown, const model::PlanFigures& expected, std::int32_t months) {
  return shown.months == months && shown.years == months / 12 && shown.deposited.count() == expected.deposited &&
         shown.balance.count() == expected.balance && shown.interest.count() == expected.interest &&
         shown.tax.count() == expected.tax && shown.afterTax.count() == expected.afterTax &&
         core::PlanAmountText(shown.balance) == expected.balanceText &&
         core::PlanAmountText(shown.afterTax) == expected.afterTaxText &&
         // The other figures as the planner's table shows them.
         core::PlanAmountText(shown.deposited) == reference::FormatCount(expected.deposited, reference::kPlanAmount) &&
         core::PlanAmountText(shown.interest) == reference::FormatCount(expected.interest, reference::kPlanAmount) &&
         core::PlanAmountText(shown.tax) == reference::FormatCount(expected.tax, reference::kPlanAmount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;  // keeps the reference's regex shallow
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto next = [&rest] { return fuzz::NextField(rest); };
  const std::string_view target = next(), initial = next(), monthly = next(), years = next(), rate = rest;

  const auto p0 = model::ReadYen(initial, 100'000'000);
  const auto d = model::ReadYen(monthly, 10'000'000);
  const auto n = model::ReadPlanMonths(years);
  const auto r = model::ReadRate(rate);
  const bool read = p0 && d && n && r;
  const model::PlanInputs in{p0.value_or(0), d.value_or(0), n.value_or(1), r.value_or(0)};
  const auto expected = read ? model::Plan(in, in.months) : std::nullopt;

  const core::SavingsOutcome plan = core::Savings(initial, monthly, years, rate);
  const auto* figures = std::get_if<core::SavingsFigures>(&plan);
  if ((figures != nullptr) != expected.has_value()) Fail("Savings: the core and the model disagree on refusing");
  if (figures && !Same(*figures, *expected, in.months)) Fail("Savings: a figure differs from the model");

  const core::SavingsSchedule schedule = core::SavingsByYear(initial, monthly, years, rate);
  if (const auto* yearly = std::get_if<std::vector<core::SavingsFigures>>(&schedule)) {
    // Each plan year's end, the last at the term's, a part year's too.
    if (!figures || yearly->size() != static_cast<std::size_t>((in.months + 11) / 12)) Fail("SavingsByYear: wrong years");
    for (std::int32_t year = 1; 12 * (year - 1) < in.months; ++year) {
      const std::int32_t months = std::min(12 * year, in.months);
      const auto want = model::Plan(in, months);
      if (!want || !Same((*yearly)[static_cast<std::size_t>(year - 1)], *want, months))
        Fail("SavingsByYear: a year differs from the model");
    }
  } else if (figures) {
    Fail("SavingsByYear refuses a plan Savings shows");
  }

  // The deposit a target needs: the smallest that reaches it.
  const auto goal = model::ReadYen(target, INT64_MAX / model::kYen);
  for (const core::Taxation taxation : {core::Taxation::BeforeTax, core::Taxation::AfterTax}) {
    const core::DepositOutcome deposit = core::DepositFor(target, initial, years, rate, taxation);
    const auto* found = std::get_if<core::DepositFigures>(&deposit);
    const bool afterTax = taxation == core::Taxation::AfterTax;
    if (!goal || !p0 || !n || !r) {
      if (found) Fail("DepositFor shows for inputs the model refuses");
      continue;
    }
    const model::PlanInputs plan0{*p0, 0, *n, *r};
    const bool reachable = model::DepositReaches(plan0, 10'000'000, *goal, afterTax);
    if (!found) {
      const auto& rejected = std::get<core::Rejected>(deposit);
      const bool beyond = rejected.reason == core::Reason::BalanceBeyondRange;
      if (reachable && !beyond) Fail("DepositFor refuses a target the largest deposit reaches");
      continue;
    }
    const std::int64_t yen = found->monthly.WholeUnits();
    if (!reachable || yen < 0 || yen > 10'000'000 || !model::DepositReaches(plan0, yen, *goal, afterTax) ||
        (yen > 0 && model::DepositReaches(plan0, yen - 1, *goal, afterTax)))
      Fail("DepositFor: not the smallest deposit that reaches the target");
    const auto want = model::Plan({*p0, yen * model::kYen, *n, *r}, *n);
    if (!want || !Same(found->plan, *want, *n)) Fail("DepositFor: its plan differs from the model");
  }
  return 0;
}
