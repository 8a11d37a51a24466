// SPDX-License-Identifier: GPL-3.0-or-later
// Plans under any convention, held to the plain model: a first byte chooses
// the rate basis, the timing, the account, the bonus months and whether the
// deposits are yearly; then texts
// split at line feeds: target, initial sum, monthly deposit, years, rate,
// bonus, fee, inflation, starting balance and monthly withdrawal. Every
// figure of the plan, each refusal, and the searches (deposit, term, rate,
// how long and how much a withdrawal, and the start and the rate a
// withdrawal takes) by what their answers must be.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/savings.h"
#include "core/spending.h"
#include "core/withdrawal.h"
#include "fuzz/input.h"
#include "fuzz/convention_model.h"
#include "fuzz/fields.h"

namespace {

using fuzz::Fail;

// How many steps before a search's answer are held to falling short.
constexpr int kDipWindow = 40;

constexpr std::array<std::string_view, 4> kMonths{"6,12", "12", "1,7", "3"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 300) return 0;  // keeps the reference's regex shallow
  const std::uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto next = [&rest] { return fuzz::NextField(rest); };
  const std::string_view target = next(), initial = next(), monthly = next(), years = next(), rate = next(),
                         bonus = next(), fee = next(), inflation = next(), start = next(), withdrawal = next();

  core::Convention convention{.basis = (flags & 1) ? core::RateBasis::Effective : core::RateBasis::Nominal,
                              .timing = (flags & 2) ? core::Timing::Start : core::Timing::End,
                              .bonus = bonus,
                              .bonusMonths = kMonths[(flags >> 2) & 3],
                              .fee = fee,
                              .inflation = inflation,
                              .account = (flags & 16) ? core::Account::Nisa : core::Account::Taxable,
                              .frequency = (flags & 32) ? core::Frequency::Yearly : core::Frequency::Monthly};
  model::ConventionInputs c{.effective = (flags & 1) != 0,
                            .atStart = (flags & 2) != 0,
                            .nisa = (flags & 16) != 0,
                            .yearly = (flags & 32) != 0};
  const std::array<std::array<int, 2>, 4> months{{{6, 12}, {12, 0}, {1, 7}, {3, 0}}};
  c.bonusMonths = months[(flags >> 2) & 3];
  const auto b = bonus.empty() ? std::optional<std::int64_t>(0) : model::ReadYen(bonus, 10'000'000);
  const auto f = model::ReadPercent(fee, 5);
  const auto infl = model::ReadPercent(inflation, 20);
  c.bonus = b.value_or(0);
  c.fee = f.value_or(0);
  c.inflation = infl.value_or(0);
  // A yearly plan has no bonus month: a bonus is refused before the rest.
  const bool yearlyBonus = c.yearly && c.bonus > 0;
  const bool conventionRead = b && f && infl && !yearlyBonus;

  const auto p0 = model::ReadYen(initial, 100'000'000);
  const auto d = model::ReadYen(monthly, 10'000'000);
  // The term's months; a yearly plan's are whole years, a withdrawal's any.
  const auto term = model::ReadPlanMonths(years);
  const auto n = term && (!c.yearly || *term % 12 == 0) ? term : std::nullopt;
  const auto rateCount = rate.empty() ? std::nullopt : reference::ParseCount(rate).value;
  const bool rateRead = rateCount && *rateCount <= 50 * model::kYen;
  const auto i = rateRead ? model::MonthlyRate(*rateCount, c) : std::nullopt;

  // The plan itself.
  const core::SavingsOutcome plan = core::Savings(initial, monthly, years, rate, convention);
  const auto* figures = std::get_if<core::SavingsFigures>(&plan);
  if (p0 && b && yearlyBonus && plan != core::SavingsOutcome(core::Rejected{core::Input::Bonus, core::Reason::MonthlyOnly}))
    Fail("Savings: a yearly plan's bonus not refused");
  if (p0 && d && n && conventionRead && i) {
    const int m = *n;
    const model::Deposits deposits = model::DepositsOf(*p0, *d, m, c);
    const auto over = c.nisa ? model::NisaOverLimit(deposits, m) : std::nullopt;
    const auto balance = model::ConventionBalance(*p0, *d, m, *i, c);
    if (over) {
      const auto* rejected = std::get_if<core::Rejected>(&plan);
      if (!rejected || rejected->planYear != over->year ||
          rejected->reason != std::array{core::Reason::NisaYearLimit, core::Reason::NisaGrowthYearLimit,
                                         core::Reason::NisaGrowthLimit}[static_cast<std::size_t>(over->reason)])
        Fail("Savings: NISA's limits differ from the model");
    } else if (!balance) {
      if (figures) Fail("Savings shows a balance beyond the range");
    } else if (figures) {
      const std::int64_t deposited = deposits.total();
      const std::int64_t tax = model::TaxOf(*balance - deposited, c);
      const auto real = model::Real(*balance, m, c), realAfterTax = model::Real(*balance - tax, m, c);
      if (figures->deposited.count() != deposited || figures->balance.count() != *balance ||
          figures->tax.count() != tax || figures->afterTax.count() != *balance - tax ||
          figures->taxSaved.count() != (c.nisa ? model::Tax((*balance - deposited) / model::kYen) * model::kYen : 0) ||
          (real && figures->realBalance.count() != *real) ||
          (realAfterTax && figures->realAfterTax.count() != *realAfterTax) ||
          figures->nisaStopMonth.value_or(-1) != (deposits.stop >= 0 ? deposits.stop : -1))
        Fail("Savings: a figure differs from the model");
    } else if (model::Real(*balance, m, c)) {
      Fail("Savings refuses a plan the model shows");
    }
  } else if (figures) {
    Fail("Savings shows a plan the model refuses");
  }

  // The searches: each answer reaches the target, one step less does not.
  const auto goal = model::ReadYen(target, INT64_MAX / model::kYen);
  for (const core::Taxation taxation : {core::Taxation::BeforeTax, core::Taxation::AfterTax}) {
    const bool afterTax = taxation == core::Taxation::AfterTax;
    if (!goal || !p0 || !conventionRead) break;
    if (d && i) {
      const core::TermOutcome term = core::TermFor(target, initial, monthly, rate, taxation, convention);
      // A yearly plan's terms are whole years.
      const int step = c.yearly ? 12 : 1;
      if (const auto* found = std::get_if<core::TermFigures>(&term)) {
        // After tax an earlier term can reach before a dip: none of the
        // terms before may, as far back as a dip can hide.
        bool earlier = false;
        for (int m = std::max(step, found->months - kDipWindow * step); m < found->months && !earlier; m += step)
          earlier = model::ConventionReaches(*p0, *d, m, *i, c, *goal, afterTax);
        if (found->months % step != 0 || !model::ConventionReaches(*p0, *d, found->months, *i, c, *goal, afterTax) ||
            earlier)
          Fail("TermFor: not the shortest term that reaches the target");
      } else if (std::get<core::Rejected>(term).reason == core::Reason::Unreachable &&
                 model::ConventionReaches(*p0, *d, 600, *i, c, *goal, afterTax)) {
        Fail("TermFor refuses a target 600 months reach");
      }
    }
    if (d && n) {
      const core::RateOutcome found = core::RateFor(target, initial, monthly, years, taxation, convention);
      if (const auto* r = std::get_if<core::RateFigures>(&found)) {
        const std::int64_t step = r->rate.count() / 100;
        const auto reachesAt = [&](std::int64_t s) {
          const auto rateI = model::MonthlyRate(s * 100, c);
          return rateI && model::ConventionReaches(*p0, *d, *n, *rateI, c, *goal, afterTax);
        };
        bool earlier = false;
        for (std::int64_t s = std::max<std::int64_t>(0, step - kDipWindow); s < step && !earlier; ++s)
          earlier = reachesAt(s);
        if (r->rate.count() % 100 != 0 || !reachesAt(step) || earlier)
          Fail("RateFor: not the lowest rate that reaches the target");
      }
    }
    if (n && i) {
      const core::DepositOutcome deposit = core::DepositFor(target, initial, years, rate, taxation, convention);
      if (const auto* found = std::get_if<core::DepositFigures>(&deposit)) {
        const std::int64_t yen = found->monthly.WholeUnits();
        if (!model::ConventionReaches(*p0, yen * model::kYen, *n, *i, c, *goal, afterTax) ||
            (yen > 0 && model::ConventionReaches(*p0, (yen - 1) * model::kYen, *n, *i, c, *goal, afterTax)))
          Fail("DepositFor: not the smallest deposit that reaches the target");
      }
    }
  }

  // Withdrawals: how long a monthly (or yearly) one lasts, and the largest a
  // term allows, each remainder below 10^13 yen to the yen. Counted in
  // withdrawals, each a step of a month or a year.
  const int step = c.yearly ? 12 : 1, longest = 2400 / step;
  const auto b0 = model::ReadYen(start, 100'000'000'000);
  const auto w = model::ReadYen(withdrawal, 100'000'000);
  const auto exact = rateRead ? model::ExactWithdrawalRate(*rateCount, c) : std::nullopt;
  const auto sameRemainder = [&](const core::WithdrawalFigures& figures, int k) {
    const auto left = model::ShownQuad(model::WithdrawalQuad(*b0, figures.monthly.count(), k, *exact, c.atStart));
    return left && (*left >= 10'000'000'000'000 * model::kYen || *left == figures.remainder.count());
  };
  // A refusal only of a remainder beyond the range, which only a balance
  // lasting beyond 200 years reaches.
  const auto beyond = [&](const core::WithdrawalOutcome& drawn) {
    const auto* rejected = std::get_if<core::Rejected>(&drawn);
    if (rejected && (*rejected != core::Rejected::Together(core::Reason::BalanceBeyondRange) ||
                     model::ShownQuad(model::WithdrawalQuad(*b0, *w, longest, *exact, c.atStart))))
      Fail("Withdraw refuses a remainder within the range");
    return rejected != nullptr;
  };
  // The two questions of a fixed withdrawal every step of a term: the
  // smallest start that pays it (to the yen), and the lowest rate (to 0.01 %)
  // at which the start does, each held to the model's balance after the term.
  if (w && *w > 0 && term && *term % step == 0 && conventionRead) {
    const int count = *term / step;
    const auto pays = [&](std::int64_t from, std::int64_t percent) {
      const auto at = model::ExactWithdrawalRate(percent, c);
      return at && model::Lasts(from, *w, count, *at, c.atStart);
    };
    constexpr std::int64_t kMostStart = 100'000'000'000 * model::kYen, kRateStep = model::kYen / 100;
    if (exact) {
      const core::FundOutcome fund = core::FundFor(withdrawal, years, rate, convention);
      if (const auto* found = std::get_if<core::FundFigures>(&fund)) {
        const std::int64_t from = found->balance.count();
        if (!pays(from, *rateCount) || (from > model::kYen && pays(from - model::kYen, *rateCount)))
          Fail("FundFor: not the smallest start that pays the term");
      } else if (std::get<core::Rejected>(fund) == core::Rejected{core::Input::Withdrawal, core::Reason::Unreachable} &&
                 pays(kMostStart, *rateCount)) {
        Fail("FundFor: the largest start pays, yet refused");
      }
    }
    if (b0 && *b0 > 0) {
      const core::WithdrawalRateOutcome lowest = core::RateToWithdraw(start, withdrawal, years, convention);
      if (const auto* found = std::get_if<core::WithdrawalRateFigures>(&lowest)) {
        const std::int64_t percent = found->rate.count();
        if (!pays(*b0, percent) || (percent >= kRateStep && pays(*b0, percent - kRateStep)))
          Fail("RateToWithdraw: not the lowest rate that pays the term");
      } else if (std::get<core::Rejected>(lowest) == core::Rejected{core::Input::Withdrawal, core::Reason::Unreachable} &&
                 pays(*b0, 50 * model::kYen)) {
        Fail("RateToWithdraw: 50 % pays, yet refused");
      }
    }
  }
  if (b0 && *b0 > 0 && exact && conventionRead) {
    if (w && *w > 0) {
      const core::WithdrawalOutcome drawn = core::Withdraw(start, rate, {.monthly = withdrawal}, convention);
      if (beyond(drawn)) return 0;
      const auto& figures = std::get<core::WithdrawalFigures>(drawn);
      const int paid = figures.months.value_or(2400) / step;
      if (!figures.months) {
        if (!model::Lasts(*b0, *w, longest + 1, *exact, c.atStart)) Fail("Withdraw: said to last beyond 200 years");
      } else if (*figures.months % step != 0 || !model::Lasts(*b0, *w, paid, *exact, c.atStart) ||
                 model::Lasts(*b0, *w, paid + 1, *exact, c.atStart)) {
        Fail("Withdraw: not the last withdrawal paid in full");
      }
      if (!sameRemainder(figures, paid)) Fail("Withdraw: the remainder differs from the model");
    }
    if (term) {
      const core::WithdrawalOutcome drawn = core::Withdraw(start, rate, {.years = years}, convention);
      const auto* rejected = std::get_if<core::Rejected>(&drawn);
      if (*term % step != 0) {
        if (!rejected || *rejected != core::Rejected{core::Input::Years, core::Reason::WholeYears})
          Fail("Withdraw: a yearly withdrawal's part year is not refused");
        return 0;
      }
      if (rejected) Fail("Withdraw refuses the largest withdrawal a term allows");
      const auto& figures = std::get<core::WithdrawalFigures>(drawn);
      const std::int64_t most = figures.monthly.count();
      const int count = *term / step;
      if (!model::Lasts(*b0, most, count, *exact, c.atStart) ||
          model::Lasts(*b0, most + model::kYen, count, *exact, c.atStart))
        Fail("Withdraw: not the largest withdrawal the term allows");
      if (!sameRemainder(figures, count)) Fail("Withdraw: the remainder differs from the model");
    }
  }
  return 0;
}
