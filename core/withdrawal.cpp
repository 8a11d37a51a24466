// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/withdrawal.h"

#include <cmath>

#include "core/format.h"
#include "core/reading.h"

namespace core {
namespace {

using reading::RefusalOf;

struct Drawdown {
  Currency start;
  double i;
  bool atStart;
};

// The double the formula gives after k withdrawals of w yen.
double RawBalance(const Drawdown& d, double w, std::int32_t k) {
  const double b0 = d.start.ToDouble();
  if (d.i == 0) return b0 - w * k;
  const double h = 1.0 + d.i;
  const double a = d.atStart ? h : 1.0;
  const double hk = std::pow(h, static_cast<double>(k));
  return b0 * hk - w * (hk - 1.0) / d.i * a;
}

// The balance as shown, or nothing beyond the amount range.
Converted<Currency> Shown(const Drawdown& d, double w, std::int32_t k) {
  const Converted<Currency> balance = ToCurrency(RawBalance(d, w, k));
  if (!balance) return balance;
  return balance->RoundedToUnits();
}

// Whether the k-th withdrawal was paid in full: the balance after it, as
// shown, is 0 or more (beyond the range, by its sign).
bool Lasts(const Drawdown& d, double w, std::int32_t k) {
  const Converted<Currency> shown = Shown(d, w, k);
  return shown ? *shown >= Currency{} : RawBalance(d, w, k) >= 0;
}

struct Read {
  Drawdown drawdown;
  std::optional<Currency> monthly;  // given; else the years are
  std::int32_t years = 0;
};

std::variant<Read, Rejected> ReadAll(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                                     const Convention& convention) {
  const auto b0 = reading::ReadYen(start, Input::StartBalance, kMaxStartBalanceYen);
  if (const Rejected* rejected = RefusalOf(b0)) return *rejected;
  if (std::get<Currency>(b0) == Currency{}) return Rejected{Input::StartBalance, Reason::Zero};
  const auto r = reading::ReadRatePercent(rate);
  if (const Rejected* rejected = RefusalOf(r)) return *rejected;
  const auto terms = ReadConvention(convention);
  if (const Rejected* rejected = RefusalOf(terms)) return *rejected;
  const auto i = MonthlyRate(std::get<Currency>(r), std::get<ConventionTerms>(terms));
  if (const Rejected* rejected = RefusalOf(i)) return *rejected;
  Read read{{std::get<Currency>(b0), std::get<double>(i), std::get<ConventionTerms>(terms).atStart()}, {}, 0};
  if (!goal.monthly.empty()) {
    const auto w = reading::ReadYen(goal.monthly, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(w)) return *rejected;
    if (std::get<Currency>(w) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    read.monthly = std::get<Currency>(w);
    return read;
  }
  if (goal.years.empty()) return Rejected{Input::Withdrawal, Reason::Empty};
  const auto n = reading::ReadYears(goal.years, kMaxWithdrawalYears);
  if (const Rejected* rejected = RefusalOf(n)) return *rejected;
  read.years = std::get<std::int32_t>(n);
  return read;
}

// The most of low ... high for which `holds` does, it holding for low and,
// as the caller argues, for every value below one it holds for.
template <typename Holds>
std::int64_t Largest(std::int64_t low, std::int64_t high, const Holds& holds) {
  while (low < high) {
    const std::int64_t middle = low + (high - low + 1) / 2;
    if (holds(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// The balance after k withdrawals is (B0 − W a / i) h^k + W a / i: it moves
// one way as k grows, falling where the withdrawal is more than the interest
// and never otherwise, so the last withdrawal paid in full is found by
// halving. A yen more a month takes (h^k − 1) / i × a ≥ k yen more from the
// balance after k months, so the largest withdrawal a term allows is found by
// halving too.
WithdrawalFigures Solve(const Read& in) {
  const Drawdown& d = in.drawdown;
  WithdrawalFigures figures;
  figures.start = d.start;
  if (in.monthly) {
    figures.monthly = *in.monthly;
    const double w = in.monthly->ToDouble();
    if (!Lasts(d, w, kLongestWithdrawalMonths + 1)) {
      figures.months = static_cast<std::int32_t>(
          Largest(0, kLongestWithdrawalMonths, [&](std::int64_t k) { return Lasts(d, w, static_cast<std::int32_t>(k)); }));
    }
  } else {
    const std::int32_t months = 12 * in.years;
    // More than the balance grows to can never be paid every month.
    const double grown = std::ceil(RawBalance(d, 0, months));
    const std::int64_t above = grown < 1e15 ? static_cast<std::int64_t>(grown) + 1 : kMaxStartBalanceYen * 2;
    figures.monthly =
        Currency::FromWhole(Largest(0, above, [&](std::int64_t w) { return Lasts(d, static_cast<double>(w), months); }));
    figures.months = months;
  }
  FormatPatternInto(figures.monthlyText, figures.monthly, kPlanAmountPattern);
  const std::int32_t paid = figures.months.value_or(kLongestWithdrawalMonths);
  figures.termText = figures.months ? TermText(paid) : std::string(kBeyondTwoHundredYears);
  figures.withdrawn = figures.monthly * paid;
  // Within the range: at most what the balance grows to, beyond which the
  // withdrawals would not have been paid; past 200 years, held at its end.
  const Converted<Currency> left = Shown(d, figures.monthly.ToDouble(), paid);
  figures.remainder = left ? *left : Currency::Max();
  return figures;
}

}  // namespace

WithdrawalOutcome Withdraw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                           const Convention& convention) {
  const auto read = ReadAll(start, rate, goal, convention);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  return Solve(std::get<Read>(read));
}

WithdrawalSchedule WithdrawByYear(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                                  const Convention& convention) {
  const auto read = ReadAll(start, rate, goal, convention);
  if (const Rejected* rejected = RefusalOf(read)) return *rejected;
  const Read& in = std::get<Read>(read);
  const WithdrawalFigures figures = Solve(in);
  const std::int32_t paid = figures.months.value_or(kLongestWithdrawalMonths);
  std::vector<WithdrawalYear> years;
  for (std::int32_t year = 1; 12 * (year - 1) < paid || year == 1; ++year) {
    const std::int32_t months = std::min(12 * year, paid);
    const Converted<Currency> balance = Shown(in.drawdown, figures.monthly.ToDouble(), months);
    years.push_back({year, months, figures.monthly * months, balance ? *balance : Currency::Max()});
  }
  return years;
}

}  // namespace core
