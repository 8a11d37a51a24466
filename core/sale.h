// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a sale from a taxable account pays and brings, as a broker's
// statement shows it. Of each sale, its share of the holding's gain is
// taxed: gain = sale × (balance − cost) / balance, rounded down to the yen,
// none where the balance is at or below the cost; the rest of the sale is
// cost given back, and the cost falls by it. The tax is the gain's 15.315 %
// and 5 %, each rounded down (core/tax.h): a sale of 110,000 yen with a gain
// of 10,000 pays 1,531 + 500 = 2,031 and brings 107,969. NISA takes no tax.
// Everything in whole yen.

#include <cstdint>
#include <optional>

namespace core {

// What the account holds just before a sale: its balance and what was paid
// into it and is still held (the cost).
struct Holding {
  std::int64_t balance = 0;  // yen
  std::int64_t cost = 0;     // yen
};

struct Sale {
  std::int64_t sold = 0;  // yen
  std::int64_t gain = 0;
  std::int64_t tax = 0;
  std::int64_t costAfter = 0;  // the holding's cost once the sale is made

  constexpr std::int64_t received() const { return sold - tax; }
};

// A sale of 0 ... balance yen from the holding; `taxed` false in NISA,
// where the gain is still told apart from the cost but nothing is withheld.
Sale SaleOf(std::int64_t sold, const Holding& holding, bool taxed);

// The smallest sale that brings at least `net` yen after tax, or nothing
// when even the whole balance does not. What arrives can fall by a yen as
// the sale grows by one (a yen more of gain can round both parts of the tax
// up), so the sale is bracketed by a bound that is monotone and the few
// sales where such a dip can hide are tried in turn: at most four.
std::optional<std::int64_t> SaleForNet(std::int64_t net, const Holding& holding, bool taxed);

}  // namespace core
