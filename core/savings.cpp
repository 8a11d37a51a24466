// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savings.h"

#include <algorithm>

#include "core/plan.h"
#include "core/reading.h"
#include "core/search.h"
#include "core/tax.h"
#include "core/term.h"

namespace core {
namespace {

using reading::ReadRatePercent;
using reading::ReadYen;
using reading::RefusalOf;

constexpr Rejected kBalanceBeyondRange = Rejected::Together(Reason::BalanceBeyondRange);

// The plan at a rate: its rate a step, or the fee's refusal.
std::variant<plan::Plan, Rejected> PlanAt(const SavingsPlan& in, Currency ratePercent) {
  const auto i = StepRate(ratePercent, in.terms);
  if (const Rejected* rejected = RefusalOf(i)) return *rejected;
  const double step = std::get<double>(i);
  // Changing deposits are worked out exactly, the rate's exact value counted.
  const double beyond = in.terms.schedule.steady() ? 0 : StepRateBeyond(ratePercent, in.terms, step);
  return plan::Plan{in.initial, in.monthly, step, in.terms, beyond};
}

Currency TaxFor(const plan::Plan& plan, Currency interest) {
  return plan.terms.nisa() ? Currency{} : TaxOn(interest);
}

std::variant<SavingsFigures, Rejected> FiguresOf(const plan::Plan& plan, std::int32_t months) {
  const std::optional<plan::Stop> stop = plan::NisaStop(plan, months);
  if (const std::optional<Rejected> over = plan::NisaRefusal(plan, months, stop)) return *over;
  const plan::Ending end = plan::EndOf(plan, months, stop);
  const Converted<Currency>& balance = end.balance;
  if (!balance) return kBalanceBeyondRange;
  SavingsFigures figures;
  figures.years = months / 12;
  figures.months = months;
  figures.deposited = end.deposited;
  // The last plan year's deposit, none where NISA's stop came before it.
  const std::int32_t lastYear = (months + 11) / 12;
  if (!stop || stop->month > 12 * (lastYear - 1)) figures.deposit = plan::DepositIn(plan, lastYear);
  figures.balance = *balance;
  // Both of one sign: no difference here leaves the range.
  figures.interest = figures.balance - figures.deposited;
  figures.tax = TaxFor(plan, figures.interest);
  figures.afterTax = figures.balance - figures.tax;
  if (plan.terms.nisa()) figures.taxSaved = TaxOn(figures.interest);
  const double deflator = plan::Deflator(plan.terms, months);
  const Converted<Currency> real = plan::RealValue(figures.balance, deflator);
  const Converted<Currency> realAfterTax = plan::RealValue(figures.afterTax, deflator);
  if (!real || !realAfterTax) return kBalanceBeyondRange;
  figures.realBalance = *real;
  figures.realAfterTax = *realAfterTax;
  if (stop) figures.nisaStopMonth = stop->month;
  return figures;
}

// What a plan comes to over m months: its balance as shown and what was
// deposited; no balance beyond the amount range.
using plan::Ending;

Ending EndingOf(const plan::Plan& plan, std::int32_t months) {
  return plan::EndOf(plan, months, plan::NisaStop(plan, months));
}

// Whether the plan's balance over m months, or its balance after tax,
// reaches the target. Beyond the amount range is beyond any target.
bool Reaches(const plan::Plan& plan, std::int32_t months, Currency target, Taxation taxation) {
  const Ending end = EndingOf(plan, months);
  if (!end.balance) return true;
  if (taxation == Taxation::BeforeTax) return *end.balance >= target;
  return *end.balance - TaxFor(plan, *end.balance - end.deposited) >= target;
}

// Whether the balance after tax may reach the target: each part of the tax
// is rounded down, so the tax on interest I is above 0.20315 I − 2 yen and
// the balance B after it below L + 2, L = B − 0.20315 I = 0.79685 B +
// 0.20315 × deposited; and the tax is 0 or more, so it is B at most. B and
// L never fall where the balance and the deposits never fall: a monotone
// test that every step reaching the target passes.
bool MayReach(const Ending& end, Currency target) {
  if (!end.balance) return true;
  __extension__ using Wide = __int128;
  constexpr Wide kWhole = kTaxRateScale;
  const Wide balance = end.balance->WholeUnits(), interest = balance - end.deposited.WholeUnits();
  const Wide wanted = target.count();  // to four decimals
  const Wide kept = balance * kWhole - kTaxRate * interest;
  return balance * Currency::kScale >= wanted && (kept + 2 * kWhole) * Currency::kScale > wanted * kWhole;
}

// The first of low ... high whose plan reaches the target, `planAt` giving
// the plan and its term for a step; high reaches. Before tax (and in NISA,
// which takes none) the balance never falls as the step grows, as the
// caller argues; after tax it may dip by a yen, and MayReach brackets it.
template <typename PlanAt>
std::int64_t FirstStep(std::int64_t low, std::int64_t high, Currency target, Taxation taxation,
                       const PlanAt& planAt) {
  const auto reaches = [&](std::int64_t step) {
    const auto [plan, months] = planAt(step);
    return Reaches(plan, months, target, taxation);
  };
  if (taxation == Taxation::BeforeTax || planAt(low).first.terms.nisa()) return search::Smallest(low, high, reaches);
  const auto mayReach = [&](std::int64_t step) {
    const auto [plan, months] = planAt(step);
    return MayReach(EndingOf(plan, months), target);
  };
  return search::FirstReaching(low, high, mayReach, reaches);
}

// A search's answer with the plan it makes, or that plan's refusal (over
// NISA's limits, or beyond the range).
template <typename Found>
std::variant<Found, Rejected> WithPlan(Found found, const plan::Plan& plan, std::int32_t months) {
  auto figures = FiguresOf(plan, months);
  if (const Rejected* rejected = RefusalOf(figures)) return *rejected;
  found.plan = std::move(std::get<SavingsFigures>(figures));
  return found;
}

// Reads one text into `into`: its refusal, if any.
template <typename T>
std::optional<Rejected> Into(T& into, std::variant<T, Rejected>&& read) {
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  into = std::move(std::get<T>(read));
  return std::nullopt;
}

// The convention as given, or as read already.
std::optional<Rejected> ReadTerms(SavingsPlan& plan, const Convention& convention) {
  return Into(plan.terms, ReadConvention(convention));
}
std::optional<Rejected> ReadTerms(SavingsPlan& plan, const ConventionRead& read) {
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  plan.terms = std::get<ConventionValues>(read);
  return std::nullopt;
}

// What every plan reads first: the initial sum, then the convention.
template <typename Terms>
std::optional<Rejected> ReadFirst(SavingsPlan& plan, InitialText initial, const Terms& convention) {
  if (initial) {
    if (auto refused = Into(plan.initial, ReadYen(*initial, Input::Initial, kMaxInitialYen))) return refused;
  }
  return ReadTerms(plan, convention);
}

std::optional<Rejected> ReadMonthly(SavingsPlan& plan, std::string_view monthly) {
  return Into(plan.monthly, ReadYen(monthly, Input::Monthly, kMaxMonthlyYen));
}

// The term in months, after the convention: a yearly plan's is whole years.
std::optional<Rejected> ReadMonths(SavingsPlan& plan, std::int32_t months) {
  if (months < 1) return Rejected{Input::Years, Reason::Zero};
  if (months > std::int32_t{12} * kMaxSavingsYears) return Rejected{Input::Years, Reason::OverLimit};
  plan.months = months;
  if (plan.terms.yearly() && plan.months % 12 != 0) return Rejected{Input::Years, Reason::WholeYears};
  // A change or a lump sum after the term would be passed over unseen.
  const DepositSchedule& schedule = plan.terms.schedule;
  if (schedule.LastYearNamed() > (plan.months + 11) / 12) {
    const bool change = !schedule.changes.empty() && schedule.changes.back().year == schedule.LastYearNamed();
    return Rejected{change ? Input::Change : Input::Lump, Reason::PastTerm};
  }
  return std::nullopt;
}

// The term as its text gives it (core/term.h).
std::optional<Rejected> ReadMonths(SavingsPlan& plan, std::string_view years) {
  std::int32_t months = 0;
  if (auto refused = Into(months, ReadTerm(years, kMaxSavingsYears))) return refused;
  return ReadMonths(plan, months);
}

std::optional<Rejected> ReadRate(SavingsPlan& plan, std::string_view rate) {
  return Into(plan.rate, ReadRatePercent(rate));
}

std::optional<Rejected> ReadTarget(SavingsGoal& goal, std::string_view target) {
  return Into(goal.target, ReadYen(target, Input::Target, Currency::Max().WholeUnits()));
}

// A plan's inputs in their order, its term a text or months counted, its
// convention given or read already.
template <typename Term, typename Terms>
std::variant<SavingsPlan, Rejected> ReadPlan(InitialText initial, std::string_view monthly, Term term,
                                             std::string_view rate, const Terms& convention) {
  SavingsPlan plan;
  if (auto refused = ReadFirst(plan, initial, convention)) return *refused;
  if (auto refused = ReadMonthly(plan, monthly)) return *refused;
  if (auto refused = ReadMonths(plan, term)) return *refused;
  if (auto refused = ReadRate(plan, rate)) return *refused;
  return plan;
}

}  // namespace

std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::string_view years, std::string_view rate,
                                                const Convention& convention) {
  return ReadPlan(initial, monthly, years, rate, convention);
}

std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::string_view years, std::string_view rate,
                                                const ConventionRead& terms) {
  return ReadPlan(initial, monthly, years, rate, terms);
}

std::variant<SavingsPlan, Rejected> ReadSavings(InitialText initial, std::string_view monthly,
                                                std::int32_t months, std::string_view rate,
                                                const Convention& convention) {
  return ReadPlan(initial, monthly, months, rate, convention);
}

std::variant<SavingsGoal, Rejected> ReadDepositGoal(std::string_view target, InitialText initial,
                                                    std::string_view years, std::string_view rate,
                                                    const Convention& convention) {
  SavingsGoal goal;
  if (auto refused = ReadTarget(goal, target)) return *refused;
  if (auto refused = ReadFirst(goal.plan, initial, convention)) return *refused;
  if (auto refused = ReadMonths(goal.plan, years)) return *refused;
  if (auto refused = ReadRate(goal.plan, rate)) return *refused;
  return goal;
}

std::variant<SavingsGoal, Rejected> ReadTermGoal(std::string_view target, InitialText initial,
                                                 std::string_view monthly, std::string_view rate,
                                                 const Convention& convention) {
  SavingsGoal goal;
  if (auto refused = ReadTarget(goal, target)) return *refused;
  if (auto refused = ReadFirst(goal.plan, initial, convention)) return *refused;
  if (auto refused = ReadMonthly(goal.plan, monthly)) return *refused;
  if (auto refused = ReadRate(goal.plan, rate)) return *refused;
  return goal;
}

std::variant<SavingsGoal, Rejected> ReadRateGoal(std::string_view target, InitialText initial,
                                                 std::string_view monthly, std::string_view years,
                                                 const Convention& convention) {
  SavingsGoal goal;
  if (auto refused = ReadTarget(goal, target)) return *refused;
  if (auto refused = ReadFirst(goal.plan, initial, convention)) return *refused;
  if (auto refused = ReadMonthly(goal.plan, monthly)) return *refused;
  if (auto refused = ReadMonths(goal.plan, years)) return *refused;
  return goal;
}

SavingsOutcome Savings(const SavingsPlan& in) {
  const auto plan = PlanAt(in, in.rate);
  if (const Rejected* rejected = RefusalOf(plan)) return *rejected;
  return FiguresOf(std::get<plan::Plan>(plan), in.months);
}

SavingsSchedule SavingsByYear(const SavingsPlan& in) {
  const auto at = PlanAt(in, in.rate);
  if (const Rejected* rejected = RefusalOf(at)) return *rejected;
  const plan::Plan& plan = std::get<plan::Plan>(at);
  std::vector<SavingsFigures> schedule;
  schedule.reserve(static_cast<std::size_t>((in.months + 11) / 12));
  // Each plan year's end, and a part year's end last.
  for (std::int32_t months = std::min(12, in.months); months <= in.months;
       months = months == in.months ? in.months + 1 : std::min(months + 12, in.months)) {
    auto figures = FiguresOf(plan, months);
    if (const Rejected* rejected = RefusalOf(figures)) return *rejected;
    schedule.push_back(std::move(std::get<SavingsFigures>(figures)));
  }
  return schedule;
}

// The balance never falls as the deposit grows (a deposit earlier or larger
// only adds, NISA's stop included), so the smallest deposit that reaches the
// target is found by halving. After tax, a yen more a month adds m, the
// term's months, in yen to what is deposited and at least m - 1 yen (whole yen, rounded)
// to the balance, (g - 1) / i being at least m; the interest grows by the
// difference, ΔI, and its tax by at most 0.20315 ΔI + 2 yen, so the balance
// after tax grows by at least m - 2.8 yen, m being 12 or more (a shorter
// term is searched as a yearly plan is, below). NISA takes no
// tax, and at no interest the balance grows by m exactly.
DepositOutcome DepositFor(const SavingsGoal& goal, Taxation taxation) {
  const auto at = PlanAt(goal.plan, goal.plan.rate);
  if (const Rejected* rejected = RefusalOf(at)) return *rejected;
  const plan::Plan& base = std::get<plan::Plan>(at);
  const std::int32_t months = goal.plan.months;
  const Currency wanted = goal.target;

  const auto withDeposit = [&](std::int64_t yen) {
    plan::Plan plan = base;
    plan.monthly = Currency::FromWhole(yen);
    return std::pair{plan, months};
  };
  const auto reaches = [&](std::int64_t yen) { return Reaches(withDeposit(yen).first, months, wanted, taxation); };
  // In NISA it is its limits, not the largest deposit, that the target is beyond.
  if (!reaches(kMaxMonthlyYen))
    return Rejected{Input::Target, base.terms.nisa() ? Reason::NisaUnreachable : Reason::Unreachable};

  DepositFigures deposit;
  // A yearly plan of a year or two adds as few as 1 or 2 yen a yen more a
  // year, and a term under a year fewer than 12, too few for the argument
  // after tax: there the first deposit that reaches is found as the first
  // term is.
  // Changing deposits grow by a yen or more a year for a yen more in the
  // first year's, too: their first is found so as well.
  deposit.monthly = Currency::FromWhole(base.terms.yearly() || months < 12 || !base.terms.schedule.steady()
                                            ? FirstStep(0, kMaxMonthlyYen, wanted, taxation, withDeposit)
                                            : search::Smallest(0, kMaxMonthlyYen, reaches));
  const plan::Plan plan = withDeposit(deposit.monthly.WholeUnits()).first;
  return WithPlan(std::move(deposit), plan, months);
}

// The balance never falls as the term grows: every month adds its deposit
// and interest at a rate of 0 or more (and after NISA's stop, interest
// alone), and what is deposited never falls either. After tax it may fall by
// a yen from one month to the next, where a yen more of interest meets both
// parts of the tax rounding up at once: FirstStep finds the first month that
// reaches all the same.
TermOutcome TermFor(const SavingsGoal& goal, Taxation taxation) {
  const auto at = PlanAt(goal.plan, goal.plan.rate);
  if (const Rejected* rejected = RefusalOf(at)) return *rejected;
  const plan::Plan& plan = std::get<plan::Plan>(at);
  const Currency wanted = goal.target;
  if (!Reaches(plan, kMaxSavingsMonths, wanted, taxation)) return Rejected{Input::Target, Reason::Unreachable};

  // Yearly deposits end their terms on whole years.
  const std::int32_t step = plan.terms.monthsAStep();
  TermFigures term;
  term.months = step * static_cast<std::int32_t>(
                           FirstStep(1, kMaxSavingsMonths / step, wanted, taxation, [&](std::int64_t steps) {
                             return std::pair{plan, static_cast<std::int32_t>(steps) * step};
                           }));
  const std::int32_t months = term.months;
  return WithPlan(std::move(term), plan, months);
}

// The balance never falls as the rate grows, each deposit's growth being a
// power of 1 + i, and what is deposited stays; after tax, by the argument of
// TermFor, it may dip by a yen.
RateOutcome RateFor(const SavingsGoal& goal, Taxation taxation) {
  const SavingsPlan& in = goal.plan;
  const std::int32_t months = in.months;
  const Currency wanted = goal.target;

  // Rates in hundredths of a percent, from the first at or above the fee.
  constexpr std::int64_t kCountsPerStep = Currency::kScale / 100;
  const std::int64_t lowest = (in.terms.fee.count() + kCountsPerStep - 1) / kCountsPerStep;
  const std::int64_t highest = static_cast<std::int64_t>(kMaxRatePercent) * 100;
  if (lowest > highest) return Rejected{Input::Fee, Reason::FeeOverRate};
  const auto planAt = [&](std::int64_t step) {
    return std::get<plan::Plan>(PlanAt(in, Currency::FromCount(step * kCountsPerStep)));
  };
  if (!Reaches(planAt(highest), months, wanted, taxation)) return Rejected{Input::Target, Reason::Unreachable};

  RateFigures found;
  const std::int64_t step =
      FirstStep(lowest, highest, wanted, taxation, [&](std::int64_t s) { return std::pair{planAt(s), months}; });
  found.rate = Currency::FromCount(step * kCountsPerStep);
  return WithPlan(std::move(found), planAt(step), months);
}

SavingsOutcome Savings(std::string_view initial, std::string_view monthly, std::string_view years,
                       std::string_view rate, const Convention& convention) {
  return reading::Then(ReadSavings(initial, monthly, years, rate, convention),
                       [](const SavingsPlan& plan) { return Savings(plan); });
}

SavingsSchedule SavingsByYear(std::string_view initial, std::string_view monthly, std::string_view years,
                              std::string_view rate, const Convention& convention) {
  return reading::Then(ReadSavings(initial, monthly, years, rate, convention),
                       [](const SavingsPlan& plan) { return SavingsByYear(plan); });
}

DepositOutcome DepositFor(std::string_view target, std::string_view initial, std::string_view years,
                          std::string_view rate, Taxation taxation, const Convention& convention) {
  return reading::Then(ReadDepositGoal(target, initial, years, rate, convention),
                       [taxation](const SavingsGoal& goal) { return DepositFor(goal, taxation); });
}

TermOutcome TermFor(std::string_view target, std::string_view initial, std::string_view monthly,
                    std::string_view rate, Taxation taxation, const Convention& convention) {
  return reading::Then(ReadTermGoal(target, initial, monthly, rate, convention),
                       [taxation](const SavingsGoal& goal) { return TermFor(goal, taxation); });
}

RateOutcome RateFor(std::string_view target, std::string_view initial, std::string_view monthly,
                    std::string_view years, Taxation taxation, const Convention& convention) {
  return reading::Then(ReadRateGoal(target, initial, monthly, years, convention),
                       [taxation](const SavingsGoal& goal) { return RateFor(goal, taxation); });
}

}  // namespace core
