// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures each scheme gives for a page's inputs once read (core/calc.h),
// and how its texts are read: the pieces the calculations, their after-tax
// forms and their year-by-year series are built from. Internal to the core.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/calc.h"
#include "core/convert.h"
#include "core/converted.h"
#include "core/format.h"
#include "core/stream.h"

namespace core::terms {

// Why a text that did not convert is refused.
Reason ReasonFor(ConversionError error);

// The rate as a fraction a year, from its text as the rate field holds it,
// held to the page's limit of 50 %.
inline std::variant<double, Rejected> ReadRate(std::string_view rate) {
  if (rate.empty()) return Rejected{Input::Rate, Reason::Empty};
  const Converted<Currency> percent = ParseCurrency(rate);
  if (!percent) return Rejected{Input::Rate, ReasonFor(percent.error())};
  const double r = percent->ToDouble() / 100;
  if (r > static_cast<double>(kMaxRatePercent) / 100) return Rejected{Input::Rate, Reason::OverLimit};
  return r;
}

// What one yen grows to under a compounded scheme over the term, by the
// one balance equation (core/stream.h): a sum grown over the term's periods
// at the rate of one, with nothing flowing in or out. The equation forms a
// sum's balance as the sum times it, so a principal's total is the
// principal times this, and a total's principal the total divided by it.
inline double GrowthOfYen(std::int32_t years, double rate, const Scheme& scheme) {
  return stream::GrowthOver(rate / scheme.periodsPerYear, years * scheme.periodsPerYear);
}

// The first page's total for any principal under one scheme, term and rate,
// as shown: rounded to whole yen; Overflow beyond the amount range. The
// growth over the term is worked out once.
class TotalOf {
 public:
  TotalOf(std::int32_t years, double rate, const Scheme& scheme);
  Converted<Currency> operator()(Currency principal) const;
  // What one yen grows to, about: 1 + rate × years at simple interest.
  double factor() const { return compounded_ ? growth_ : 1 + rate_ * years_; }

 private:
  std::int32_t years_;
  double rate_;
  bool compounded_;
  double growth_ = 1;  // (1 + rate per period) to the periods
};

inline Converted<Currency> Total(Currency principal, std::int32_t years, double rate, const Scheme& scheme) {
  return TotalOf(years, rate, scheme)(principal);
}

// The second page's principal for this total under the scheme, as shown.
Converted<Currency> Principal(Currency total, std::int32_t years, double rate, const Scheme& scheme);

// The yields, each as its page works it out from a shown figure and written
// as the page shows it. False when the first page's yield is beyond range.
bool WriteTotalYield(std::string& text, Currency principal, std::int32_t years, Currency total);
void WritePrincipalYield(std::string& text, Currency total, std::int32_t years, Currency principal);

// Defined here, so that a press inlines them: each is worked out for every
// row of every press.
inline TotalOf::TotalOf(std::int32_t years, double rate, const Scheme& scheme)
    : years_(years), rate_(rate), compounded_(scheme.compounded()) {
  if (compounded_) growth_ = GrowthOfYen(years, rate, scheme);
}

inline Converted<Currency> TotalOf::operator()(Currency principal) const {
  const double p = principal.ToDouble();
  if (!compounded_) {
    const Converted<Currency> interest = ToCurrency(p * rate_ * years_);
    if (!interest) return interest;
    const Converted<Currency> total = Currency::Sum(principal, *interest);
    if (!total) return total;
    return total->RoundedToUnits();
  }
  const Converted<Currency> total = ToCurrency(p * growth_);
  if (!total) return total;
  return total->RoundedToUnits();
}

inline Converted<Currency> Principal(Currency total, std::int32_t years, double rate, const Scheme& scheme) {
  const double f = total.ToDouble();
  // Simple interest: one period whose rate is the whole term's interest.
  const Converted<Currency> principal =
      ToCurrency(f / (scheme.compounded() ? GrowthOfYen(years, rate, scheme) : 1.0 + rate * years));
  if (!principal) return principal;
  return principal->RoundedToUnits();
}

inline bool WriteTotalYield(std::string& text, Currency principal, std::int32_t years, Currency total) {
  // Rounded to four decimals before it is shown, unlike the other page.
  const Converted<Currency> yield =
      ToCurrency((total - principal).ToDouble() / years / principal.ToDouble() * 100);
  if (yield) FormatPatternInto(text, *yield, kYieldPattern);
  return yield.has_value();
}

inline void WritePrincipalYield(std::string& text, Currency total, std::int32_t years, Currency principal) {
  FormatPatternInto(text, (total - principal).ToDouble() / years / principal.ToDouble() * 100,
                    kYieldPattern);
}


}  // namespace core::terms
