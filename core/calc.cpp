// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc.h"

#include <cstdint>
#include <variant>

#include "core/compounding.h"
#include "core/convert.h"
#include "core/currency.h"
#include "core/format.h"

namespace core {
namespace {

Reason ReasonFor(ConversionError error) {
  return error == ConversionError::Overflow ? Reason::OverLimit : Reason::NotANumber;
}

// The compounded rows, in order: compounding periods a year.
constexpr std::array<std::int32_t, 3> kPeriodsPerYear{1, 2, 12};

struct Inputs {
  Currency amount;
  Currency years;
  double rate;  // a fraction a year: 5 % is 0.05
};

// The three texts read and checked in the order the calculation takes them:
// any empty text first, then the amount, the term and the rate.
std::variant<Inputs, Refusal> ReadInputs(std::string_view amount, std::string_view years,
                                         std::string_view rate, std::int64_t maxAmount) {
  if (amount.empty()) return Refusal{Input::Amount, Reason::Empty};
  if (years.empty()) return Refusal{Input::Years, Reason::Empty};
  if (rate.empty()) return Refusal{Input::Rate, Reason::Empty};

  // A zero amount or term never stays in a field; a caller of our own that
  // passes one would have the yields divide by zero, so it is refused too.
  const Converted<Currency> a = ParseCurrency(amount);
  if (!a) return Refusal{Input::Amount, ReasonFor(a.error())};
  if (a->ToDouble() > static_cast<double>(maxAmount)) return Refusal{Input::Amount, Reason::OverLimit};
  if (*a <= Currency{}) return Refusal{Input::Amount, Reason::Zero};

  const Converted<std::int32_t> n = ParseLong(years);
  if (!n) return Refusal{Input::Years, ReasonFor(n.error())};
  if (*n > kMaxYears) return Refusal{Input::Years, Reason::OverLimit};
  if (*n < 1) return Refusal{Input::Years, Reason::Zero};

  const Converted<Currency> percent = ParseCurrency(rate);
  if (!percent) return Refusal{Input::Rate, ReasonFor(percent.error())};
  const double r = percent->ToDouble() / 100;
  if (r > static_cast<double>(kMaxRatePercent) / 100) return Refusal{Input::Rate, Reason::OverLimit};

  return Inputs{*a, Currency::FromWhole(*n), r};
}

std::optional<Refusal> RefusalIn(const std::variant<Inputs, Refusal>& read) {
  if (const Refusal* refusal = std::get_if<Refusal>(&read)) return *refusal;
  return std::nullopt;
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
  const auto read = ReadInputs(principal, years, rate, kMaxPrincipalYen);
  const Inputs* in = std::get_if<Inputs>(&read);
  if (in == nullptr) return outcome;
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
  const auto read = ReadInputs(total, years, rate, kMaxTotalYen);
  const Inputs* in = std::get_if<Inputs>(&read);
  if (in == nullptr) return outcome;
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

std::optional<Refusal> WhySiyouraiRefuses(std::string_view principal, std::string_view years,
                                          std::string_view rate) {
  return RefusalIn(ReadInputs(principal, years, rate, kMaxPrincipalYen));
}

std::optional<Refusal> WhyGenzaiRefuses(std::string_view total, std::string_view years,
                                        std::string_view rate) {
  return RefusalIn(ReadInputs(total, years, rate, kMaxTotalYen));
}

}  // namespace core
