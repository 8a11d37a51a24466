// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two calculations behind Execute. Each takes the three field texts as
// they stand (amount, term in years, annual rate in percent) and gives one
// row for each scheme of kSchemes: the amount as shown and, for a compounded
// row, the average yearly yield in percent. Inputs that are missing,
// unreadable or over their limits are Rejected, with the input and the reason.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/currency.h"
#include "core/quantities.h"
#include "core/refusal.h"
#include "core/scheme.h"

namespace core {

// The limits of the inputs, each accepted itself.
inline constexpr std::int64_t kMaxPrincipalYen = 100'000'000;
// The monthly total of the largest principal at the highest rate over the
// longest term, as the first page computes and shows it.
inline constexpr std::int64_t kMaxTotalYen = 241'188'227'426'903;
inline constexpr std::int32_t kMaxYears = 30;
inline constexpr std::int32_t kMaxRatePercent = 50;

// What tax leaves of a row, its interest taken as received once, at the end
// of the term, and taxed as core/tax.h says.
struct AfterTaxRow {
  Currency tax;            // whole yen, withheld on the row's interest
  Currency amount;         // whole yen: see Taxation
  std::string amountText;  // as the row's amount is shown
  std::string yieldText;   // worked out from `amount` as the page works out a yield

  friend bool operator==(const AfterTaxRow&, const AfterTaxRow&) = default;
};

// One row of a page as the window shows it: its texts, and the amount the
// amount text shows, for the figures that are worked out from it.
struct Row {
  // Provided, so that the rows of an outcome built in place are not first
  // zeroed whole: every member has its own initial value.
  Row() {}

  const Scheme* scheme = nullptr;
  std::string amountText;  // whole yen, grouped; empty when it rounds to nothing
  Currency amount;         // the whole yen amountText shows
  std::string yieldText;   // percent a year to two decimals; empty without a yield
  std::optional<AfterTaxRow> afterTax;  // when asked for

  friend bool operator==(const Row&, const Row&) = default;
};

struct Results {
  Results() {}  // as Row's: not zeroed first

  std::array<Row, kSchemes.size()> rows;  // in the order of kSchemes

  friend bool operator==(const Results&, const Results&) = default;
};

using Outcome = std::variant<Results, Rejected>;

// The two pages: which way the calculation goes.
enum class Page {
  PrincipalToTotal,  // from a principal of at most 100,000,000 yen, the totals
  TotalToPrincipal,  // from a total of at most 241,188,227,426,903 yen, the principals
};

// The largest amount a page takes, in yen.
constexpr std::int64_t MaxAmountYen(Page page) {
  return page == Page::PrincipalToTotal ? kMaxPrincipalYen : kMaxTotalYen;
}

constexpr Calculation CalculationOf(Page page) {
  return page == Page::PrincipalToTotal ? Calculation::Total : Calculation::Principal;
}

// Whether each row also says what tax leaves of it. After tax, the first
// page's amount is its total less the tax on its interest; the second page's
// is the smallest whole-yen principal whose total, as the first page works
// it out (with no limit on the principal), less the tax on its interest,
// reaches the target.
enum class Taxation { BeforeTax, AfterTax };

// A page's three inputs once read, what its calculations take.
struct PageInputs {
  Currency amount;
  std::int32_t years = 0;
  double rate = 0;  // a fraction a year: 5 % is 0.05
};

// The texts read in the order a page takes them: any empty text first, then
// the amount (1 yen up to the page's limit), the term and the rate.
std::variant<PageInputs, Rejected> ReadPage(Page page, std::string_view amount, std::string_view years,
                                            std::string_view rate);

// The page's rows for inputs once read.
Outcome Calculate(Page page, const PageInputs& inputs, Taxation taxation = Taxation::BeforeTax);

Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate);
Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate);
Outcome Calculate(Page page, std::string_view amount, std::string_view years, std::string_view rate,
                  Taxation taxation = Taxation::BeforeTax);

// The same calculation at the end of each year of the term, the first year
// first: each year is the calculation over that shorter term, rounded as the
// window rounds, so the last one is the page's own figures.
using Series = std::variant<std::vector<Results>, Rejected>;
Series ByYear(Page page, const PageInputs& inputs, Taxation taxation = Taxation::BeforeTax);
Series ByYear(Page page, std::string_view amount, std::string_view years, std::string_view rate,
              Taxation taxation = Taxation::BeforeTax);

}  // namespace core
