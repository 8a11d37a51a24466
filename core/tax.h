// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tax withheld on interest from savings in Japan: 15.315 % national
// income tax (the reconstruction surtax included) and 5 % local inhabitants'
// tax, 20.315 % in all, each part worked out on the interest and rounded
// down to the yen, as a bank withholds it: 1,500 yen of interest pays 229 +
// 75 yen and nets 1,196.

#include <cstdint>
#include <string>

#include "core/currency.h"

namespace core {

// Each part's rate, and the whole, in 100,000ths of the interest.
inline constexpr std::int64_t kTaxRateScale = 100'000;
inline constexpr std::int64_t kNationalTaxRate = 15'315;
inline constexpr std::int64_t kLocalTaxRate = 5'000;
inline constexpr std::int64_t kTaxRate = kNationalTaxRate + kLocalTaxRate;
// What the tax leaves of the interest, about: for estimates, never for a figure.
inline constexpr double kKeptAfterTax = 1 - static_cast<double>(kTaxRate) / kTaxRateScale;

// A rate as a percentage is written, without trailing zeros: 20.315, 15.315, 5.
std::string TaxPercentText(std::int64_t rate);

// The rule above in one line, as the program states it beside figures after
// tax on the pages' amounts:
// 満期に利息へ課税、税率20.315％（所得税15.315％、住民税5％、各円未満切捨て）
std::string TaxRuleText();

struct WithheldTax {
  std::int64_t national = 0;  // yen
  std::int64_t local = 0;     // yen
  constexpr std::int64_t total() const { return national + local; }
};

// On interest of whole yen; none on no interest, nor on a loss.
WithheldTax TaxOnInterest(std::int64_t interestYen);

// The whole tax on an amount of interest; a fraction of a yen is not taxed.
inline Currency TaxOn(Currency interest) {
  return Currency::FromWhole(TaxOnInterest(interest.WholeUnits()).total());
}

}  // namespace core
