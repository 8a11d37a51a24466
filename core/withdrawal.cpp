// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/withdrawal.h"

#include "core/withdrawal_search.h"
#include "core/reading.h"
#include "core/term.h"

namespace core {
namespace {

using reading::RefusalOf;

using withdrawal_search::FixedWithdrawal;

// The fixed withdrawal of what was read.
FixedWithdrawal DrawdownOf(const WithdrawalInputs& in) {
  // At no interest the fraction is left out, so the search never takes its shortcut for a
  // withdrawal equal to the interest and works from the flows instead.
  return {in.start, in.i, in.iLow, in.atStart, in.i == 0 ? std::nullopt : StepRateFraction(in.rate, in.terms)};
}

}  // namespace

std::variant<WithdrawalInputs, Rejected> ReadWithdrawal(std::string_view start, std::string_view rate,
                                                        const WithdrawalGoal& goal, const Convention& convention) {
  const auto b0 = reading::ReadYen(start, Input::StartBalance, kMaxStartBalanceYen);
  if (const Rejected* rejected = RefusalOf(b0)) return *rejected;
  // Only this entry refuses a zero start; ReadWithdrawalFrom takes the sum it is given without
  // checking it.
  if (std::get<Currency>(b0) == Currency{}) return Rejected{Input::StartBalance, Reason::Zero};
  return ReadWithdrawalFrom(std::get<Currency>(b0), rate, goal, convention);
}

// Needs the inputs' terms already set, since the step rate depends on them. The one refusal comes
// before the first assignment, which is what leaves the inputs untouched on failure. The rate, i
// and iLow belong together, so a change of rate goes through here and not to one field.
std::optional<Rejected> SetRate(WithdrawalInputs& in, Currency rate) {
  const auto i = StepRate(rate, in.terms);
  if (const Rejected* rejected = RefusalOf(i)) return *rejected;
  in.rate = rate;
  in.i = std::get<double>(i);
  in.iLow = StepRateBeyond(rate, in.terms, in.i);
  return std::nullopt;
}

std::variant<WithdrawalInputs, Rejected> ReadWithdrawalFrom(Currency start, std::string_view rate,
                                                            const WithdrawalGoal& goal, const Convention& convention) {
  const auto r = reading::ReadRatePercent(rate);
  if (const Rejected* rejected = RefusalOf(r)) return *rejected;
  const auto terms = ReadConvention(convention);
  if (const Rejected* rejected = RefusalOf(terms)) return *rejected;
  WithdrawalInputs read;
  read.start = start;
  // The terms go in before SetRate, which reads them from the inputs.
  read.terms = std::get<ConventionValues>(terms);
  read.atStart = read.terms.atStart();
  if (auto refused = SetRate(read, std::get<Currency>(r))) return *refused;
  // A monthly amount takes precedence: when both goals are given, the years are not even read and
  // months stays 0.
  if (!goal.monthly.empty()) {
    const auto w = reading::ReadYen(goal.monthly, Input::Withdrawal, kMaxWithdrawalYen);
    if (const Rejected* rejected = RefusalOf(w)) return *rejected;
    if (std::get<Currency>(w) == Currency{}) return Rejected{Input::Withdrawal, Reason::Zero};
    read.monthly = std::get<Currency>(w);
    return read;
  }
  // With neither goal given, the refusal names the withdrawal and not the term.
  if (goal.years.empty()) return Rejected{Input::Withdrawal, Reason::Empty};
  const auto months = ReadTerm(goal.years, kMaxWithdrawalYears);
  if (const Rejected* rejected = RefusalOf(months)) return *rejected;
  read.months = std::get<std::int32_t>(months);
  // A yearly withdrawal's term is whole plan years.
  if (read.terms.yearly() && read.months % 12 != 0) return Rejected{Input::Years, Reason::WholeYears};
  return read;
}

// Whether monthly is set decides the question: set, the count of withdrawals is searched for;
// unset, the count comes from the term and the amount is searched for. From there both share the
// same totals and remainder.
WithdrawalOutcome Withdraw(const WithdrawalInputs& in) {
  const FixedWithdrawal d = DrawdownOf(in);
  // Counted in withdrawals: a month's, or a plan year's when yearly.
  const std::int32_t step = in.terms.monthsAStep();
  // The limit in steps: 2,400 for monthly withdrawals, 200 for yearly ones.
  const std::int32_t longest = kLongestWithdrawalMonths / step;
  WithdrawalFigures figures;
  figures.start = d.start;
  std::optional<std::int32_t> count;
  if (in.monthly) {
    figures.monthly = *in.monthly;
    // Empty when even the withdrawal after the longest count is paid; 0 when the first already
    // fails.
    count = withdrawal_search::LastPaid(d, figures.monthly, longest);
  } else {
    // Divides evenly, as the reader refuses a yearly term with odd months: 360 months are 30
    // yearly steps.
    count = in.months / step;
    figures.monthly = withdrawal_search::MostPaid(d, *count);
  }
  // Without a count the totals still cover the longest span, while months stays empty to say that
  // the money outlasts it: 10,000 yen a month then shows 24,000,000 withdrawn.
  const std::int32_t paid = count.value_or(longest);
  if (count) figures.months = step * paid;
  figures.withdrawn = figures.monthly * paid;
  // Paid withdrawals leave at most what the balance grows to, which only a
  // balance that outlasts them all can take beyond the range. The balance
  // moves one way, so within the range at the end it is so all along.
  const Converted<Currency> left = withdrawal_search::Left(d, figures.monthly, paid);
  if (!left) return Rejected::Together(Reason::BalanceBeyondRange);
  figures.remainder = *left;
  return figures;
}

Converted<Currency> BalanceAfter(const WithdrawalInputs& in, Currency w, std::int32_t k) {
  return withdrawal_search::Left(DrawdownOf(in), w, k);
}

bool PaysEach(const WithdrawalInputs& in, Currency w, std::int32_t k) {
  return withdrawal_search::Paid(DrawdownOf(in), w, k);
}

// Solves the whole plan first, then works out each row's balance from the start and not from the
// row before, so rounding never carries from year to year and the last row agrees with Withdraw's
// remainder.
WithdrawalSchedule WithdrawByYear(const WithdrawalInputs& in) {
  const WithdrawalOutcome solved = Withdraw(in);
  if (const Rejected* rejected = RefusalOf(solved)) return *rejected;
  const WithdrawalFigures& figures = std::get<WithdrawalFigures>(solved);
  const std::int32_t step = in.terms.monthsAStep();
  const std::int32_t paid = figures.months.value_or(kLongestWithdrawalMonths);
  std::vector<WithdrawalYear> years;
  // For 30 months paid the rows end at months 12, 24 and 30. The test for year 1 keeps one row,
  // with 0 months and nothing withdrawn, when not even the first withdrawal is paid.
  for (std::int32_t year = 1; 12 * (year - 1) < paid || year == 1; ++year) {
    const std::int32_t months = std::min(12 * year, paid);
    // Both 12 × year and the paid months are multiples of the step, so this division drops
    // nothing.
    const Converted<Currency> balance = withdrawal_search::Left(DrawdownOf(in), figures.monthly, months / step);
    if (!balance) return Rejected::Together(Reason::BalanceBeyondRange);
    years.push_back({year, months, figures.monthly * (months / step), *balance});
  }
  return years;
}

WithdrawalOutcome Withdraw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                           const Convention& convention) {
  // The lambda picks the overload that takes inputs once read, as the bare name would be
  // ambiguous.
  return reading::Then(ReadWithdrawal(start, rate, goal, convention),
                       [](const WithdrawalInputs& in) { return Withdraw(in); });
}

WithdrawalSchedule WithdrawByYear(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                                  const Convention& convention) {
  return reading::Then(ReadWithdrawal(start, rate, goal, convention),
                       [](const WithdrawalInputs& in) { return WithdrawByYear(in); });
}

}  // namespace core
