// SPDX-License-Identifier: GPL-3.0-or-later
// Plans whose deposits change, held to the plain model: a first byte chooses
// the timing, the account, whether the deposits are yearly, the rate basis
// and a bonus; then texts split at line feeds: target, initial sum, monthly
// deposit, years, rate, raise, raise in yen, changes, deposit years and lump
// sums. Every figure of a changing plan step by step, each refusal of its
// schedule, and the three searches by what their answers must be.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/savings.h"
#include "fuzz/input.h"
#include "fuzz/fields.h"
#include "fuzz/schedule_model.h"

namespace {

using fuzz::Fail;

// How many steps before a search's answer are held to falling short.
constexpr int kDipWindow = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 300) return 0;
  const std::uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto next = [&rest] { return fuzz::NextField(rest); };
  const std::string_view target = next(), initial = next(), monthly = next(), years = next(), rate = next(),
                         raise = next(), raiseYen = next(), changes = next(), depositYears = next(), lumps = next();

  const bool yearly = (flags & 4) != 0;
  const bool bonus = (flags & 16) != 0 && !yearly;
  core::Convention convention{.basis = (flags & 8) ? core::RateBasis::Effective : core::RateBasis::Nominal,
                              .timing = (flags & 1) ? core::Timing::Start : core::Timing::End,
                              .bonus = bonus ? "50000" : "",
                              .account = (flags & 2) ? core::Account::Nisa : core::Account::Taxable,
                              .frequency = yearly ? core::Frequency::Yearly : core::Frequency::Monthly,
                              .schedule = {raise, raiseYen, changes, depositYears, lumps}};
  // The twelfth root is a monthly plan's alone.
  if (yearly && (flags & 8)) return 0;
  model::ConventionInputs c{.effective = (flags & 8) != 0, .atStart = (flags & 1) != 0, .nisa = (flags & 2) != 0,
                            .yearly = yearly};
  if (bonus) {
    c.bonus = 50'000 * model::kYen;
    c.bonusMonths = {6, 12};
  }

  const auto p0 = model::ReadYen(initial, 100'000'000);
  const auto d = model::ReadYen(monthly, 10'000'000);
  const auto term = model::ReadPlanMonths(years);
  const auto n = term && (!yearly || *term % 12 == 0) ? term : std::nullopt;
  const auto rateCount = rate.empty() ? std::nullopt : reference::ParseCount(rate).value;
  const bool rateRead = rateCount && *rateCount <= 50 * model::kYen;
  const auto i = rateRead ? model::ExactStepRate(*rateCount, c) : std::nullopt;
  const auto s = model::ReadSchedule(raise, raiseYen, changes, depositYears, lumps, n.value_or(600));
  const auto longest = model::ReadSchedule(raise, raiseYen, changes, depositYears, lumps, 600);

  // The plan itself: refused as the model refuses it, and a changing one's
  // figures the model's to the yen.
  const core::SavingsOutcome plan = core::Savings(initial, monthly, years, rate, convention);
  const auto* figures = std::get_if<core::SavingsFigures>(&plan);
  if (p0 && d && n && i && s) {
    const model::ScheduleEnd end = model::ScheduleEndOf(*p0, *d, *n, *i, c, *s);
    if (end.over) {
      const auto* rejected = std::get_if<core::Rejected>(&plan);
      if (!rejected || rejected->planYear != end.over->year ||
          rejected->reason != std::array{core::Reason::NisaYearLimit, core::Reason::NisaGrowthYearLimit,
                                         core::Reason::NisaGrowthLimit}[static_cast<std::size_t>(end.over->reason)])
        Fail("Savings: NISA's limits differ from the model");
    } else if (!end.balance) {
      if (figures) Fail("Savings shows a balance beyond the range");
    } else if (!figures) {
      if (std::get<core::Rejected>(plan).reason != core::Reason::BalanceBeyondRange)
        Fail("Savings refuses a plan the model shows");
    } else if (!s->steady()) {
      const std::int64_t tax = model::TaxOf(*end.balance - end.deposited, c);
      const int lastYear = (*n + 11) / 12;
      const std::int64_t deposit =
          end.stop >= 0 && end.stop <= 12 * (lastYear - 1) ? 0 : model::DepositOf(*s, *d, lastYear);
      if (figures->balance.count() != *end.balance || figures->deposited.count() != end.deposited ||
          figures->tax.count() != tax || figures->afterTax.count() != *end.balance - tax ||
          figures->deposit.count() != deposit || figures->nisaStopMonth.value_or(-1) != end.stop)
        Fail("Savings: a changing plan's figure differs from the model");
    }
  } else if (figures) {
    Fail("Savings shows a plan the model refuses");
  }

  // The searches over changing deposits, each answer reaching the target and
  // the steps before it short of it.
  const auto goal = model::ReadYen(target, INT64_MAX / model::kYen);
  if (!goal || !p0 || !longest || longest->steady()) return 0;
  for (const core::Taxation taxation : {core::Taxation::BeforeTax, core::Taxation::AfterTax}) {
    const bool afterTax = taxation == core::Taxation::AfterTax;
    if (n && i && s) {
      const core::DepositOutcome deposit = core::DepositFor(target, initial, years, rate, taxation, convention);
      if (const auto* found = std::get_if<core::DepositFigures>(&deposit)) {
        const std::int64_t yen = found->monthly.WholeUnits();
        if (!model::ScheduleReaches(*p0, yen * model::kYen, *n, *i, c, *s, *goal, afterTax) ||
            (yen > 0 && model::ScheduleReaches(*p0, (yen - 1) * model::kYen, *n, *i, c, *s, *goal, afterTax)))
          Fail("DepositFor: not the smallest first year's deposit that reaches the target");
      }
    }
    if (d && i) {
      const core::TermOutcome found = core::TermFor(target, initial, monthly, rate, taxation, convention);
      const int step = yearly ? 12 : 1;
      if (const auto* t = std::get_if<core::TermFigures>(&found)) {
        bool earlier = false;
        for (int m = std::max(step, t->months - kDipWindow * step); m < t->months && !earlier; m += step)
          earlier = model::ScheduleReaches(*p0, *d, m, *i, c, *longest, *goal, afterTax);
        if (t->months % step != 0 || earlier ||
            !model::ScheduleReaches(*p0, *d, t->months, *i, c, *longest, *goal, afterTax))
          Fail("TermFor: not the shortest term of the schedule that reaches the target");
      }
    }
    if (d && n && s) {
      const core::RateOutcome found = core::RateFor(target, initial, monthly, years, taxation, convention);
      if (const auto* r = std::get_if<core::RateFigures>(&found)) {
        const std::int64_t hundredths = r->rate.count() / 100;
        const auto reachesAt = [&](std::int64_t at) {
          const auto rateI = model::ExactStepRate(at * 100, c);
          return rateI && model::ScheduleReaches(*p0, *d, *n, *rateI, c, *s, *goal, afterTax);
        };
        bool earlier = false;
        for (std::int64_t at = std::max<std::int64_t>(0, hundredths - kDipWindow); at < hundredths && !earlier; ++at)
          earlier = reachesAt(at);
        if (!reachesAt(hundredths) || earlier) Fail("RateFor: not the lowest rate of the schedule that reaches the target");
      }
    }
  }
  return 0;
}
