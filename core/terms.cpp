// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/terms.h"

#include "core/compounding.h"
#include "core/convert.h"
#include "core/format.h"

namespace core::terms {
namespace {

Reason ReasonFor(ConversionError error) {
  return error == ConversionError::Overflow ? Reason::OverLimit : Reason::NotANumber;
}

double Periods(std::int32_t years, const Scheme& scheme) {
  return static_cast<double>(years * scheme.periodsPerYear);
}

}  // namespace

std::variant<double, Rejected> ReadRate(std::string_view rate) {
  if (rate.empty()) return Rejected{Input::Rate, Reason::Empty};
  const Converted<Currency> percent = ParseCurrency(rate);
  if (!percent) return Rejected{Input::Rate, ReasonFor(percent.error())};
  const double r = percent->ToDouble() / 100;
  if (r > static_cast<double>(kMaxRatePercent) / 100) return Rejected{Input::Rate, Reason::OverLimit};
  return r;
}

// Each amount is held to its limit as a count, exactly.
std::variant<Terms, Rejected> Read(Page page, std::string_view amount, std::string_view years,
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

  const auto r = ReadRate(rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&r)) return *rejected;
  return Terms{*a, *n, std::get<double>(r)};
}

TotalOf::TotalOf(std::int32_t years, double rate, const Scheme& scheme)
    : years_(years), rate_(rate), compounded_(scheme.compounded()) {
  if (compounded_) growth_ = Growth(rate / scheme.periodsPerYear, Periods(years, scheme));
}

Converted<Currency> TotalOf::operator()(Currency principal) const {
  const double p = principal.ToDouble();
  if (!compounded_) {
    const Converted<Currency> interest = ToCurrency(p * rate_ * years_);
    if (!interest) return interest;
    if (interest->count() > Currency::Max().count() - principal.count()) return ConversionError::Overflow;
    return (principal + *interest).RoundedToUnits();
  }
  const Converted<Currency> total = ToCurrency(p * growth_);
  if (!total) return total;
  return total->RoundedToUnits();
}

Converted<Currency> Principal(Currency total, std::int32_t years, double rate, const Scheme& scheme) {
  const double f = total.ToDouble();
  // Simple interest: one period whose rate is the whole term's interest.
  const Converted<Currency> principal =
      scheme.compounded() ? ToCurrency(PresentValue(f, rate / scheme.periodsPerYear, Periods(years, scheme)))
                          : ToCurrency(PresentValue(f, rate * years, 1));
  if (!principal) return principal;
  return principal->RoundedToUnits();
}

bool WriteTotalYield(std::string& text, Currency principal, std::int32_t years, Currency total) {
  // Rounded to four decimals before it is shown, unlike the other page.
  const Converted<Currency> yield =
      ToCurrency((total - principal).ToDouble() / years / principal.ToDouble() * 100);
  if (yield) FormatPatternInto(text, *yield, kYieldPattern);
  return yield.has_value();
}

void WritePrincipalYield(std::string& text, Currency total, std::int32_t years, Currency principal) {
  FormatPatternInto(text, (total - principal).ToDouble() / years / principal.ToDouble() * 100,
                    kYieldPattern);
}

}  // namespace core::terms
