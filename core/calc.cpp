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

// Fills the rows both tabs share, each text in its place. `compound(rate
// PerPeriod, periods)` gives a compounded row's amount; `yieldOf(shown, text)`
// writes its yield from the figure the user sees, the amount rounded to whole
// yen. A figure that rounds to nothing shows as the empty text and has no
// yield. False when a figure falls outside the amount range, which the input
// limits rule out.
template <typename Compound, typename YieldOf>
bool FillRows(Results& results, const Inputs& in, Currency simple, Compound compound,
              YieldOf yieldOf) {
  FormatPatternInto(results[0], simple, kAmountPattern);
  for (std::size_t row = 0; row < kPeriodsPerYear.size(); ++row) {
    const std::int32_t perYear = kPeriodsPerYear[row];
    const Converted<Currency> amount =
        ToCurrency(compound(in.rate / perYear, (in.years * perYear).ToDouble()));
    if (!amount) return false;
    const Currency shown = amount->RoundedToUnits();
    FormatPatternInto(results[1 + row], shown, kAmountPattern);
    if (shown != Currency{} && !yieldOf(shown, results[4 + row])) return false;
  }
  return true;
}

}  // namespace

// Each calculation returns its one outcome object on every path, so that the
// seven texts are built where the caller receives them.
Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate) {
  Outcome outcome;
  const std::optional<Inputs> in = ReadInputs(principal, years, rate, kMaxPrincipal);
  if (!in) return outcome;
  const double p = in->amount.ToDouble();
  const double n = in->years.ToDouble();

  const Converted<Currency> interest = ToCurrency(p * in->rate * n);
  const bool filled =
      interest &&
      FillRows(
          outcome.emplace(), *in, in->amount + *interest,
          [p](double ratePerPeriod, double periods) { return FutureValue(p, ratePerPeriod, periods); },
          [&](Currency total, std::string& text) {
            // Rounded to four decimals before it is shown, unlike the other tab.
            const Converted<Currency> yield =
                ToCurrency((total - in->amount).ToDouble() / n / p * 100);
            if (yield) FormatPatternInto(text, *yield, kYieldPattern);
            return yield.has_value();
          });
  if (!filled) outcome.reset();
  return outcome;
}

Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate) {
  Outcome outcome;
  const std::optional<Inputs> in = ReadInputs(total, years, rate, kMaxTotal);
  if (!in) return outcome;
  const double f = in->amount.ToDouble();
  const double n = in->years.ToDouble();

  // Simple interest: one period whose rate is the whole term's interest.
  const Converted<Currency> simple = ToCurrency(PresentValue(f, in->rate * n, 1));
  const bool filled =
      simple &&
      FillRows(
          outcome.emplace(), *in, *simple,
          [f](double ratePerPeriod, double periods) { return PresentValue(f, ratePerPeriod, periods); },
          [&](Currency principal, std::string& text) {
            FormatPatternInto(text,
                              (in->amount - principal).ToDouble() / n / principal.ToDouble() * 100,
                              kYieldPattern);
            return true;
          });
  if (!filled) outcome.reset();
  return outcome;
}

}  // namespace core
