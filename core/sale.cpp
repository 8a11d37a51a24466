// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sale.h"

#include <algorithm>

#include "core/tax.h"

namespace core {
namespace {

__extension__ using Wide = __int128;

std::int64_t GainOf(std::int64_t sold, const Holding& holding) {
  if (holding.balance <= holding.cost || holding.balance <= 0) return 0;
  return static_cast<std::int64_t>(Wide{sold} * (holding.balance - holding.cost) / holding.balance);
}

}  // namespace

Sale SaleOf(std::int64_t sold, const Holding& holding, bool taxed) {
  Sale sale;
  sale.sold = sold;
  sale.gain = GainOf(sold, holding);
  sale.tax = taxed ? TaxOnInterest(sale.gain).total() : 0;
  // At most the whole cost goes back: sold − gain ≤ cost whenever sold ≤ balance.
  sale.costAfter = std::max<std::int64_t>(0, holding.cost - (sold - sale.gain));
  return sale;
}

std::optional<std::int64_t> SaleForNet(std::int64_t net, const Holding& holding, bool taxed) {
  if (net <= 0) return 0;
  if (net > holding.balance) return std::nullopt;
  if (!taxed || holding.balance <= holding.cost) return net;
  // What a sale s brings lies in [s k, s k + 2.20315), k = 1 − 0.20315 f
  // ≥ 0.79685 with f = (balance − cost) / balance: the tax is at most
  // 20.315 % of a gain of at most s f, and less by under 2.20315 yen. So the
  // sale ⌈net / k⌉ brings enough, none below (net − 2.20315) / k does, and
  // the first that does is one of the four up to ⌈net / k⌉.
  const Wide b = holding.balance;
  const Wide kTimesB = b * 100'000 - (b - holding.cost) * 20'315;  // k × balance × 100,000
  const Wide enough = (Wide{net} * b * 100'000 + kTimesB - 1) / kTimesB;
  const std::int64_t last = static_cast<std::int64_t>(std::min<Wide>(enough, b));
  for (std::int64_t sold = std::max<std::int64_t>(net, last - 3); sold <= last; ++sold) {
    if (SaleOf(sold, holding, taxed).received() >= net) return sold;
  }
  return std::nullopt;
}

}  // namespace core
