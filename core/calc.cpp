// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc.h"

#include "core/after_tax.h"
#include "core/format.h"
#include "core/terms.h"

namespace core {
namespace {

// Fills each row, each text in its place: its amount as shown and, for a
// compounded row, its yield from that figure. A figure that rounds to
// nothing shows as the empty text and has no yield. False when a figure
// falls outside the amount range, which the input limits rule out.
bool Fill(Page page, Results& results, const PageInputs& in, Taxation taxation) {
  const bool toTotal = page == Page::PrincipalToTotal;
  for (std::size_t i = 0; i < kSchemes.size(); ++i) {
    const Scheme& scheme = kSchemes[i];
    Row& row = results.rows[i];
    row.scheme = &scheme;
    const Converted<Currency> amount = toTotal ? terms::Total(in.amount, in.years, in.rate, scheme)
                                               : terms::Principal(in.amount, in.years, in.rate, scheme);
    if (!amount) return false;
    row.amount = *amount;
    FormatPatternInto(row.amountText, row.amount, kAmountPattern);
    if (scheme.compounded() && row.amount != Currency{}) {
      if (!toTotal) {
        terms::WritePrincipalYield(row.yieldText, in.amount, in.years, row.amount);
      } else if (!terms::WriteTotalYield(row.yieldText, in.amount, in.years, row.amount)) {
        return false;
      }
    }
    if (taxation == Taxation::AfterTax) {
      row.afterTax = toTotal ? after_tax::OfTotal(in, scheme, row.amount) : after_tax::ForTarget(in, scheme);
      if (!row.afterTax) return false;
    }
  }
  return true;
}

// No figure of an accepted input leaves the amount range; were one to, it is
// an amount over any limit.
constexpr Rejected kBeyondRange{Input::Amount, Reason::OverLimit};

}  // namespace

// One outcome object returned on every path, so that the texts are built
// where the caller receives them.
Outcome Calculate(Page page, const PageInputs& inputs, Taxation taxation) {
  Outcome outcome(std::in_place_type<Results>);
  if (!Fill(page, std::get<Results>(outcome), inputs, taxation)) outcome = kBeyondRange;
  return outcome;
}

Outcome Calculate(Page page, std::string_view amount, std::string_view years, std::string_view rate,
                  Taxation taxation) {
  Outcome outcome(std::in_place_type<Results>);
  const auto read = ReadPage(page, amount, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) {
    outcome = *rejected;
  } else if (!Fill(page, std::get<Results>(outcome), std::get<PageInputs>(read), taxation)) {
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

Series ByYear(Page page, const PageInputs& inputs, Taxation taxation) {
  PageInputs terms = inputs;
  std::vector<Results> series(static_cast<std::size_t>(terms.years));
  for (std::int32_t year = 1; year <= static_cast<std::int32_t>(series.size()); ++year) {
    terms.years = year;
    if (!Fill(page, series[static_cast<std::size_t>(year - 1)], terms, taxation)) return kBeyondRange;
  }
  return series;
}

Series ByYear(Page page, std::string_view amount, std::string_view years, std::string_view rate,
              Taxation taxation) {
  const auto read = ReadPage(page, amount, years, rate);
  if (const Rejected* rejected = std::get_if<Rejected>(&read)) return *rejected;
  return ByYear(page, std::get<PageInputs>(read), taxation);
}

}  // namespace core
