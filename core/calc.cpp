// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc.h"

#include "core/compounding.h"
#include "core/convert.h"
#include "core/format.h"

namespace core {
namespace {

Reason ReasonFor(ConversionError error) {
  return error == ConversionError::Overflow ? Reason::OverLimit : Reason::NotANumber;
}

struct Terms {
  Currency amount;
  std::int32_t years;
  double rate;  // a fraction a year: 5 % is 0.05
};

// The three texts read and checked in the order the calculation takes them:
// any empty text first, then the amount, the term and the rate. Each amount
// is held to its limit as a count, exactly.
std::variant<Terms, Rejected> ReadTerms(Page page, std::string_view amount, std::string_view years,
                                        std::string_view rate) {
  if (amount.empty()) return Rejected{Input::Amount, Reason::Empty};
  if (years.empty()) return Rejected{Input::Years, Reason::Empty};
  if (rate.empty()) return Rejected{Input::Rate, Reason::Empty};

  // A zero amount or term never stays in a field; a caller of our own that
  // passes one would have the yields divide by zero, so it is refused too.
  const Converted<Currency> a = ParseCurrency(amount);
  if (!a) return Rejected{Input::Amount, ReasonFor(a.error())};
  if (*a > Currency::FromWhole(MaxAmountYen(page))) return Rejected{Input::Amount, Reason::OverLimit};
  if (*a <= Currency{}) return Rejected{Input::Amount, Reason::Zero};

  const Converted<std::int32_t> n = ParseLong(years);
  if (!n) return Rejected{Input::Years, ReasonFor(n.error())};
  if (*n > kMaxYears) return Rejected{Input::Years, Reason::OverLimit};
  if (*n < 1) return Rejected{Input::Years, Reason::Zero};

  const Converted<Currency> percent = ParseCurrency(rate);
  if (!percent) return Rejected{Input::Rate, ReasonFor(percent.error())};
  const double r = percent->ToDouble() / 100;
  if (r > static_cast<double>(kMaxRatePercent) / 100) return Rejected{Input::Rate, Reason::OverLimit};

  return Terms{*a, *n, r};
}

// Fills the rows, each text in its place. `amountOf(scheme)` gives a row's
// unrounded amount; `yieldOf(shown, text)` writes a compounded row's yield
// from the figure the user sees, the amount rounded to whole yen. A figure
// that rounds to nothing shows as the empty text and has no yield. False when
// a figure falls outside the amount range, which the input limits rule out.
template <typename AmountOf, typename YieldOf>
bool FillRows(Results& results, AmountOf amountOf, YieldOf yieldOf) {
  for (std::size_t i = 0; i < kSchemes.size(); ++i) {
    Row& row = results.rows[i];
    row.scheme = &kSchemes[i];
    const Converted<Currency> amount = amountOf(kSchemes[i]);
    if (!amount) return false;
    row.amount = amount->RoundedToUnits();
    FormatPatternInto(row.amountText, row.amount, kAmountPattern);
    if (!row.scheme->compounded() || row.amount == Currency{}) continue;
    if (!yieldOf(row.amount, row.yieldText)) return false;
  }
  return true;
}

bool Siyourai(Results& results, const Terms& in) {
  const double p = in.amount.ToDouble();
  const double n = in.years;
  return FillRows(
      results,
      [&](const Scheme& scheme) -> Converted<Currency> {
        if (!scheme.compounded()) {
          const Converted<Currency> interest = ToCurrency(p * in.rate * n);
          if (!interest) return interest;
          return in.amount + *interest;
        }
        return ToCurrency(FutureValue(p, in.rate / scheme.periodsPerYear,
                                      static_cast<double>(in.years * scheme.periodsPerYear)));
      },
      [&](Currency total, std::string& text) {
        // Rounded to four decimals before it is shown, unlike the other page.
        const Converted<Currency> yield = ToCurrency((total - in.amount).ToDouble() / n / p * 100);
        if (yield) FormatPatternInto(text, *yield, kYieldPattern);
        return yield.has_value();
      });
}

bool Genzai(Results& results, const Terms& in) {
  const double f = in.amount.ToDouble();
  const double n = in.years;
  return FillRows(
      results,
      [&](const Scheme& scheme) {
        // Simple interest: one period whose rate is the whole term's interest.
        if (!scheme.compounded()) return ToCurrency(PresentValue(f, in.rate * n, 1));
        return ToCurrency(PresentValue(f, in.rate / scheme.periodsPerYear,
                                       static_cast<double>(in.years * scheme.periodsPerYear)));
      },
      [&](Currency principal, std::string& text) {
        FormatPatternInto(text, (in.amount - principal).ToDouble() / n / principal.ToDouble() * 100,
                          kYieldPattern);
        return true;
      });
}

bool Fill(Page page, Results& results, const Terms& in) {
  return page == Page::PrincipalToTotal ? Siyourai(results, in) : Genzai(results, in);
}

// No figure of an accepted input leaves the amount range; were one to, it is
// an amount over any limit.
constexpr Rejected kBeyondRange{Input::Amount, Reason::OverLimit};

}  // namespace

// One outcome object returned on every path, so that the texts are built
// where the caller receives them.
Outcome Calculate(Page page, std::string_view amount, std::string_view years, std::string_view rate) {
  Outcome outcome(std::in_place_type<Results>);
  const auto read = ReadTerms(page, amount, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) {
    outcome = *rejected;
  } else if (!Fill(page, std::get<Results>(outcome), std::get<Terms>(read))) {
    outcome = kBeyondRange;
  }
  return outcome;
}

Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate) {
  return Calculate(Page::PrincipalToTotal, principal, years, rate);
}

Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate) {
  return Calculate(Page::TotalToPrincipal, total, years, rate);
}

Series ByYear(Page page, std::string_view amount, std::string_view years, std::string_view rate) {
  const auto read = ReadTerms(page, amount, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) return *rejected;
  Terms terms = std::get<Terms>(read);
  std::vector<Results> series(static_cast<std::size_t>(terms.years));
  for (std::int32_t year = 1; year <= static_cast<std::int32_t>(series.size()); ++year) {
    terms.years = year;
    if (!Fill(page, series[static_cast<std::size_t>(year - 1)], terms)) return kBeyondRange;
  }
  return series;
}

}  // namespace core
