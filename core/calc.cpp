#include "core/calc.h"

#include <cstdint>

#include "core/compounding.h"
#include "core/convert.h"
#include "core/currency.h"
#include "core/format.h"

namespace core {
namespace {

constexpr double kMaxPrincipal = 100'000'000;
// The monthly total of the largest principal at the highest rate over the
// longest term, as the first tab computes and shows it.
constexpr double kMaxTotal = 241'188'227'426'903;
constexpr std::int32_t kMaxYears = 30;
constexpr double kMaxRate = 0.5;

// The compounded rows, in order: compounding periods a year.
constexpr std::array<std::int32_t, 3> kPeriodsPerYear{1, 2, 12};

struct Inputs {
  Currency amount;
  Currency years;
  double rate;  // a fraction a year: 5 % is 0.05
};

std::optional<Inputs> ReadInputs(std::string_view amount, std::string_view years,
                                 std::string_view rate, double maxAmount) {
  if (amount.empty() || years.empty() || rate.empty()) return std::nullopt;

  // A zero amount or term never stays in a field; a caller of our own that
  // passes one would have the yields divide by zero, so it is refused too.
  const Converted<Currency> a = ParseCurrency(amount);
  if (!a || a->ToDouble() > maxAmount || *a <= Currency{}) return std::nullopt;

  const Converted<std::int32_t> n = ParseLong(years);
  if (!n || *n > kMaxYears || *n < 1) return std::nullopt;

  const Converted<Currency> percent = ParseCurrency(rate);
  if (!percent) return std::nullopt;
  const double r = percent->ToDouble() / 100;
  if (r > kMaxRate) return std::nullopt;

  return Inputs{*a, Currency::FromWhole(*n), r};
}

// Fills the rows both tabs share. `compound(ratePerPeriod, periods)` gives a
// compounded row's amount; `yieldOf(shown)` its yield from the rounded figure
// the user sees. A figure that rounds to nothing has no yield to show.
template <typename Compound, typename YieldOf>
Outcome FillRows(const Inputs& in, Currency simple, Compound compound, YieldOf yieldOf) {
  Results results;
  results[0] = FormatPattern(simple, kAmountPattern);
  for (std::size_t row = 0; row < kPeriodsPerYear.size(); ++row) {
    const std::int32_t perYear = kPeriodsPerYear[row];
    const Converted<Currency> amount =
        ToCurrency(compound(in.rate / perYear, (in.years * perYear).ToDouble()));
    if (!amount) return Rejected;
    std::string& shown = results[1 + row];
    shown = FormatPattern(*amount, kAmountPattern);

    const Converted<Currency> figure = ParseCurrency(shown);
    if (!figure) continue;
    std::optional<std::string> yield = yieldOf(*figure);
    if (!yield) return Rejected;
    results[4 + row] = std::move(*yield);
  }
  return results;
}

}  // namespace

Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate) {
  const std::optional<Inputs> in = ReadInputs(principal, years, rate, kMaxPrincipal);
  if (!in) return Rejected;
  const double p = in->amount.ToDouble();
  const double n = in->years.ToDouble();

  const Converted<Currency> interest = ToCurrency(p * in->rate * n);
  if (!interest) return Rejected;

  return FillRows(
      *in, in->amount + *interest,
      [p](double ratePerPeriod, double periods) { return FutureValue(p, ratePerPeriod, periods); },
      [&](Currency total) -> std::optional<std::string> {
        // Rounded to four decimals before it is shown, unlike the other tab.
        const Converted<Currency> yield = ToCurrency((total - in->amount).ToDouble() / n / p * 100);
        if (!yield) return std::nullopt;
        return FormatPattern(*yield, kYieldPattern);
      });
}

Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate) {
  const std::optional<Inputs> in = ReadInputs(total, years, rate, kMaxTotal);
  if (!in) return Rejected;
  const double f = in->amount.ToDouble();
  const double n = in->years.ToDouble();

  // Simple interest: one period whose rate is the whole term's interest.
  const Converted<Currency> simple = ToCurrency(PresentValue(f, in->rate * n, 1));
  if (!simple) return Rejected;

  return FillRows(
      *in, *simple,
      [f](double ratePerPeriod, double periods) { return PresentValue(f, ratePerPeriod, periods); },
      [&](Currency principal) -> std::optional<std::string> {
        return FormatPattern((in->amount - principal).ToDouble() / n / principal.ToDouble() * 100,
                             kYieldPattern);
      });
}

}  // namespace core
