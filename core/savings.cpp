// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savings.h"

#include "core/compounding.h"
#include "core/convert.h"
#include "core/format.h"
#include "core/tax.h"
#include "core/terms.h"

namespace core {
namespace {

struct Plan {
  Currency initial;
  std::int32_t years;
  double rate;  // a fraction a year
};

// Whole yen from 0 up to the limit.
std::variant<Currency, Rejected> ReadYen(std::string_view text, Input input, std::int64_t limit) {
  if (text.empty()) return Rejected{input, Reason::Empty};
  const Converted<Currency> yen = ParseCurrency(text);
  if (!yen) return Rejected{input, terms::ReasonFor(yen.error())};
  if (yen->count() % Currency::kScale != 0) return Rejected{input, Reason::NotANumber};
  if (*yen > Currency::FromWhole(limit)) return Rejected{input, Reason::OverLimit};
  return *yen;
}

// The initial sum, the term and the rate, read in that order.
std::variant<Plan, Rejected> ReadPlan(std::string_view initial, std::string_view years,
                                      std::string_view rate) {
  const auto p0 = ReadYen(initial, Input::Initial, kMaxInitialYen);
  if (const Rejected* rejected = std::get_if<Rejected>(&p0)) return *rejected;
  if (years.empty()) return Rejected{Input::Years, Reason::Empty};
  const Converted<std::int32_t> n = ParseLong(years);
  if (!n) return Rejected{Input::Years, terms::ReasonFor(n.error())};
  if (*n > kMaxSavingsYears) return Rejected{Input::Years, Reason::OverLimit};
  if (*n < 1) return Rejected{Input::Years, Reason::Zero};
  const auto r = terms::ReadRate(rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&r)) return *rejected;
  return Plan{std::get<Currency>(p0), *n, std::get<double>(r)};
}

// The balance after `years` of deposits, shown in whole yen; Overflow beyond
// the amount range.
Converted<Currency> BalanceOf(const Plan& plan, Currency monthly, std::int32_t years) {
  const double i = plan.rate / 12;
  const double m = 12.0 * years;
  const double p0 = plan.initial.ToDouble();
  const double d = monthly.ToDouble();
  double balance = p0 + d * m;
  if (i != 0) {
    const double g = Growth(i, m);
    balance = p0 * g + d * (g - 1.0) / i;
  }
  const Converted<Currency> shown = ToCurrency(balance);
  if (!shown) return shown;
  return shown->RoundedToUnits();
}

constexpr Rejected kBalanceBeyondRange{Input::Balance, Reason::OverLimit};

std::variant<SavingsFigures, Rejected> FiguresOf(const Plan& plan, Currency monthly, std::int32_t years) {
  const Converted<Currency> balance = BalanceOf(plan, monthly, years);
  if (!balance) return kBalanceBeyondRange;
  SavingsFigures figures;
  figures.years = years;
  figures.deposited = plan.initial + monthly * (12 * years);
  figures.balance = *balance;
  figures.interest = figures.balance - figures.deposited;
  figures.tax = TaxOn(figures.interest);
  figures.afterTax = figures.balance - figures.tax;
  FormatPatternInto(figures.balanceText, figures.balance, kPlanAmountPattern);
  FormatPatternInto(figures.afterTaxText, figures.afterTax, kPlanAmountPattern);
  return figures;
}

struct Read {
  Plan plan;
  Currency monthly;
};

std::variant<Read, Rejected> ReadAll(std::string_view initial, std::string_view monthly,
                                     std::string_view years, std::string_view rate) {
  const auto plan = ReadPlan(initial, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&plan)) return *rejected;
  const auto d = ReadYen(monthly, Input::Monthly, kMaxMonthlyYen);
  if (const Rejected* rejected = std::get_if<Rejected>(&d)) return *rejected;
  return Read{std::get<Plan>(plan), std::get<Currency>(d)};
}

}  // namespace

SavingsOutcome Savings(std::string_view initial, std::string_view monthly, std::string_view years,
                       std::string_view rate) {
  const auto read = ReadAll(initial, monthly, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) return *rejected;
  const Read& in = std::get<Read>(read);
  return FiguresOf(in.plan, in.monthly, in.plan.years);
}

SavingsSchedule SavingsByYear(std::string_view initial, std::string_view monthly,
                              std::string_view years, std::string_view rate) {
  const auto read = ReadAll(initial, monthly, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) return *rejected;
  const Read& in = std::get<Read>(read);
  std::vector<SavingsFigures> schedule;
  schedule.reserve(static_cast<std::size_t>(in.plan.years));
  for (std::int32_t year = 1; year <= in.plan.years; ++year) {
    auto figures = FiguresOf(in.plan, in.monthly, year);
    if (const Rejected* rejected = std::get_if<Rejected>(&figures)) return *rejected;
    schedule.push_back(std::move(std::get<SavingsFigures>(figures)));
  }
  return schedule;
}

// The balance, and the balance after tax, never fall as the deposit grows, so
// the smallest deposit that reaches the target is found by halving. A yen
// more a month adds m = 12 × years yen to what is deposited and at least m - 1
// yen (whole yen, rounded) to the balance, (g - 1) / i being at least m; the
// interest grows by the difference, ΔI, and its tax by at most 0.20315 ΔI + 2
// yen, so the balance after tax grows by at least m - 2.8 yen, m being 12 or
// more. At no interest the balance grows by m exactly.
DepositOutcome DepositFor(std::string_view target, std::string_view initial, std::string_view years,
                          std::string_view rate, Taxation taxation) {
  const auto goal = ReadYen(target, Input::Target, Currency::Max().WholeUnits());
  if (const Rejected* rejected = std::get_if<Rejected>(&goal)) return *rejected;
  const auto read = ReadPlan(initial, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) return *rejected;
  const Plan& plan = std::get<Plan>(read);
  const Currency wanted = std::get<Currency>(goal);

  const auto reaches = [&](std::int64_t yen) {
    const Currency monthly = Currency::FromWhole(yen);
    const Converted<Currency> balance = BalanceOf(plan, monthly, plan.years);
    if (!balance) return true;  // beyond the amount range is beyond any target
    if (taxation == Taxation::BeforeTax) return *balance >= wanted;
    const Currency deposited = plan.initial + monthly * (12 * plan.years);
    return *balance - TaxOn(*balance - deposited) >= wanted;
  };
  if (!reaches(kMaxMonthlyYen)) return Rejected{Input::Target, Reason::Unreachable};
  std::int64_t low = 0;
  std::int64_t high = kMaxMonthlyYen;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (reaches(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }

  DepositFigures deposit;
  deposit.monthly = Currency::FromWhole(low);
  FormatPatternInto(deposit.monthlyText, deposit.monthly, kPlanAmountPattern);
  auto figures = FiguresOf(plan, deposit.monthly, plan.years);
  if (const Rejected* rejected = std::get_if<Rejected>(&figures)) return *rejected;
  deposit.plan = std::move(std::get<SavingsFigures>(figures));
  return deposit;
}

std::string PlanAmountText(Currency yen) { return FormatPattern(yen, kPlanAmountPattern); }

}  // namespace core
