// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/withdrawal.h"

#include <cmath>

#include "core/format.h"
#include "core/reading.h"
#include "core/search.h"
#include "core/stream.h"

namespace core {
namespace {

using reading::RefusalOf;

// A closed form's answer as a first guess, none where it is not a number.
std::optional<std::int64_t> Guess(double value) {
  if (!(value >= 0 && value < 1e15)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

struct Drawdown {
  Currency start;
  double i;
  double iLow;  // the exact rate beyond i
  bool atStart;
};

// A withdrawal of w yen a month for k months: the start balance and k
// outflows, worked out exactly (core/stream.h), into `flows`.
const stream::Stream& Flows(const Drawdown& d, Currency w, std::int32_t k, stream::Stream& flows) {
  flows.Clear(d.start, stream::Arithmetic::Exact);
  flows.AddPiece(k, d.i, d.iLow);
  flows.AddRun({Currency{} - w, 1, 1, k, d.atStart});
  return flows;
}

// Whether the k-th withdrawal was paid in full: the balance after it, as
// shown, is 0 or more (beyond the range, by its sign).
bool Lasts(const Drawdown& d, Currency w, std::int32_t k, stream::Stream& flows) {
  Flows(d, w, k, flows);
  const Converted<Currency> shown = stream::Shown(flows);
  return shown ? *shown >= Currency{} : stream::Balance(flows) >= 0;
}

// The balance after k withdrawals as shown, or nothing beyond the range.
Converted<Currency> Left(const Drawdown& d, Currency w, std::int32_t k) {
  stream::Stream flows;
  return stream::Shown(Flows(d, w, k, flows));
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
  const ConventionTerms& convention_terms = std::get<ConventionTerms>(terms);
  const double monthly = std::get<double>(i);
  Read read{{std::get<Currency>(b0), monthly, MonthlyRateBeyond(std::get<Currency>(r), convention_terms, monthly),
             convention_terms.atStart()},
            {},
            0};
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

// The balance after k withdrawals W is B0 + (B0 i − W a) (h^k − 1) / i: it
// moves one way as k grows, falling where the withdrawal is more than the
// interest and never otherwise, so "the k-th was paid" holds up to the last
// paid and for none after. A yen more a month takes (h^k − 1) / i × a ≥ k
// yen more from the balance after k months, so "W is paid every month of the
// term" holds up to the largest W and for none above. Each search starts
// from where the formula is 0, a step or two from its answer.
WithdrawalOutcome Solve(const Read& in) {
  const Drawdown& d = in.drawdown;
  stream::Stream flows;
  WithdrawalFigures figures;
  figures.start = d.start;
  const double b0 = d.start.ToDouble();
  const double a = d.atStart ? 1 + d.i : 1;
  if (in.monthly) {
    figures.monthly = *in.monthly;
    const double w = in.monthly->ToDouble();
    if (!Lasts(d, figures.monthly, kLongestWithdrawalMonths + 1, flows)) {
      // h^k − 1 = B0 i / (W a − B0 i) where the balance reaches 0.
      const double guess = d.i == 0 ? b0 / w : std::log1p(b0 * d.i / (w * a - b0 * d.i)) / std::log1p(d.i);
      figures.months = static_cast<std::int32_t>(search::Largest(
          0, kLongestWithdrawalMonths,
          [&](std::int64_t k) { return Lasts(d, figures.monthly, static_cast<std::int32_t>(k), flows); },
          Guess(guess)));
    }
  } else {
    const std::int32_t months = 12 * in.years;
    // More than the balance grows to can never be paid every month, nor, the
    // term being a year or more, more than the start balance itself.
    const double grown = std::ceil(b0 * std::pow(1 + d.i, static_cast<double>(months)));
    const std::int64_t above =
        grown < static_cast<double>(kMaxStartBalanceYen) ? static_cast<std::int64_t>(grown) + 1 : kMaxStartBalanceYen;
    // W = B0 i h^k / ((h^k − 1) a) where the balance after k is 0.
    const double e = std::expm1(months * std::log1p(d.i));
    const double guess = d.i == 0 ? b0 / months : b0 * d.i * (1 + e) / (e * a);
    figures.monthly = Currency::FromWhole(search::Largest(
        0, above, [&](std::int64_t w) { return Lasts(d, Currency::FromWhole(w), months, flows); }, Guess(guess)));
    figures.months = months;
  }
  FormatPatternInto(figures.monthlyText, figures.monthly, kPlanAmountPattern);
  const std::int32_t paid = figures.months.value_or(kLongestWithdrawalMonths);
  figures.termText = figures.months ? TermText(paid) : std::string(kBeyondTwoHundredYears);
  figures.withdrawn = figures.monthly * paid;
  // Paid withdrawals leave at most what the balance grows to, which only a
  // balance that outlasts them all can take beyond the range. The balance
  // moves one way, so within the range at the end it is so all along.
  const Converted<Currency> left = Left(d, figures.monthly, paid);
  if (!left) return Rejected::Together(Reason::BalanceBeyondRange);
  figures.remainder = *left;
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
  const WithdrawalOutcome solved = Solve(in);
  if (const Rejected* rejected = RefusalOf(solved)) return *rejected;
  const WithdrawalFigures& figures = std::get<WithdrawalFigures>(solved);
  const std::int32_t paid = figures.months.value_or(kLongestWithdrawalMonths);
  std::vector<WithdrawalYear> years;
  for (std::int32_t year = 1; 12 * (year - 1) < paid || year == 1; ++year) {
    const std::int32_t months = std::min(12 * year, paid);
    const Converted<Currency> balance = Left(in.drawdown, figures.monthly, months);
    if (!balance) return Rejected::Together(Reason::BalanceBeyondRange);
    years.push_back({year, months, figures.monthly * months, *balance});
  }
  return years;
}

}  // namespace core
