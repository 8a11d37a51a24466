// SPDX-License-Identifier: GPL-3.0-or-later
// Plans for a life, saving, holding and drawing down, held to the plain
// model year by year. The bytes give, in turn: flags (timing, yearly, NISA,
// after tax, net, the rate basis, the way), the initial sum, the deposit,
// the rate and the fee in hundredths of a percent, the inflation, the years,
// the year the withdrawals start, the years of deposits, the sum, the
// percent and the cost.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/life_plan.h"
#include "fuzz/input.h"
#include "fuzz/life_plan_model.h"

namespace {

using fuzz::Fail;
using fuzz::Bytes;

bool Same(const core::LifePlanYear& a, const model::LifeRow& b) {
  return a.year == b.year && static_cast<int>(a.phase) == static_cast<int>(b.phase) &&
         a.deposited.WholeUnits() == b.deposited && a.balance.WholeUnits() == b.balance && a.sold == b.sold &&
         a.tax == b.tax && a.received == b.received;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const std::uint64_t flags = bytes.Take(2);
  model::LifeInputs in;
  in.c.atStart = flags & 1;
  in.c.yearly = flags & 2;
  in.c.nisa = flags & 4;
  in.afterTax = flags & 8;
  in.net = (flags & 16) && in.afterTax;
  in.c.effective = (flags & 32) && !in.c.yearly;
  in.way = static_cast<model::Way>((flags >> 6) & 3);
  const bool givenCost = flags & 256;
  in.initial = static_cast<std::int64_t>(bytes.Take(4) % 100'000'001) * model::kYen;
  in.monthly = static_cast<std::int64_t>(bytes.Take(3) % 10'000'001) * model::kYen;
  in.rate = static_cast<std::int64_t>(bytes.Take(2) % 5'001) * 100;
  in.c.fee = static_cast<std::int64_t>(bytes.Take(1) % 101) * 100;  // up to 1 %, over the rate at times
  in.c.inflation = static_cast<std::int64_t>(bytes.Take(2) % 2'001) * 100;
  in.years = static_cast<int>(bytes.Take(1) % 100 + 1);
  in.from = static_cast<int>(bytes.Take(1) % std::min(in.years, 51) + 1);
  in.depositYears = static_cast<int>(bytes.Take(1) % in.from);  // 0 for deposits every year
  const bool fixedSum = in.way == model::Way::Fixed || in.way == model::Way::Indexed;
  in.amount = fixedSum ? static_cast<std::int64_t>(bytes.Take(4) % 100'000'000 + 1) : 0;
  in.percentCount = static_cast<std::int64_t>(bytes.Take(3) % 1'000'000 + 1);
  if (givenCost && in.afterTax) in.cost = static_cast<std::int64_t>(bytes.Take(5) % 100'000'000'001);

  core::LifePlanInputs life;
  core::SavingsPlan& saving = life.saving;
  saving.initial = core::Currency::FromCount(in.initial);
  saving.monthly = core::Currency::FromCount(in.monthly);
  saving.rate = core::Currency::FromCount(in.rate);
  saving.terms.basis = in.c.effective ? core::RateBasis::Effective : core::RateBasis::Nominal;
  saving.terms.timing = in.c.atStart ? core::Timing::Start : core::Timing::End;
  saving.terms.fee = core::Currency::FromCount(in.c.fee);
  saving.terms.inflation = core::Currency::FromCount(in.c.inflation);
  saving.terms.account = in.c.nisa ? core::Account::Nisa : core::Account::Taxable;
  saving.terms.frequency = in.c.yearly ? core::Frequency::Yearly : core::Frequency::Monthly;
  saving.months = 12 * (in.from - 1);
  life.drawingMonths = 12 * (in.years - in.from + 1);
  saving.terms.schedule.depositYears = in.depositYears;
  life.way = static_cast<core::WithdrawalWay>(static_cast<int>(in.way));
  life.withdrawal = in.amount;
  life.percent = core::Currency::FromCount(in.way == model::Way::Percent ? in.percentCount : 0);
  life.afterTax = in.afterTax;
  life.cost = in.cost;
  life.net = in.net;
  if (in.way != model::Way::Percent) in.percentCount = 0;

  const core::LifePlanOutcome outcome = core::LifePlan(life);
  const model::LifeResult want = model::LifePlan(in);
  const auto* f = std::get_if<core::LifePlanFigures>(&outcome);
  if (want.unchecked) return 0;
  if (!f != want.refused) Fail("a plan refused by one side only");
  if (!f) return 0;
  if (f->saved.balance.WholeUnits() != want.start || f->drawdown.startCost != want.cost)
    Fail("the withdrawals start from a different balance or cost");
  if (f->runsOutMonth != want.runsOutMonth) Fail("the money runs out in a different month");
  if (f->byYear.size() != want.rows.size()) Fail("years differ in number");
  for (std::size_t y = 0; y < want.rows.size(); ++y)
    if (!Same(f->byYear[y], want.rows[y])) Fail("a year differs");
  return 0;
}
