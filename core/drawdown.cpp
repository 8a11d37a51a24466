// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawdown.h"

#include "core/convert.h"
#include "core/sale.h"

namespace core {
namespace {

// A whole-yen balance after a period's growth, or nothing past the range.
std::optional<std::int64_t> Grown(std::int64_t balance, double growth) {
  // A factor of exactly 1 skips the double, which holds whole yen exactly only up to 2^53.
  if (growth == 1.0) return balance;
  // For example, 333 yen at 1.005 is 334.6650 and becomes 335; passing the range at either
  // rounding gives nothing.
  const Converted<Currency> grown = ToCurrency(static_cast<double>(balance) * growth);
  if (!grown) return std::nullopt;
  const Converted<Currency> shown = grown->RoundedToUnits();
  if (!shown) return std::nullopt;
  return shown->WholeUnits();
}

}  // namespace

DrawdownRun RunDrawdown(const Drawdown& d, bool byYear) {
  DrawdownRun run;
  run.balance = d.start;
  run.cost = d.cost;
  const std::int32_t period = PeriodMonths(d.rule);
  const bool known = static_cast<bool>(d.balanceAfter);
  const bool sells = d.taxed || d.net;
  const auto growth = [&d](std::int32_t k) {
    return d.growths.empty() ? d.growth : d.growths[static_cast<std::size_t>(k)];
  };
  DrawdownYear year;
  std::int64_t yearAmount = 0;
  // Only the balance is cleared: the sums and year rows gathered so far stay, so beyondRange must
  // be checked before any figure is used.
  const auto beyond = [&] {
    run.beyondRange = true;
    run.balance = 0;
    return run;
  };
  const auto closeYear = [&] {
    year.paid = run.paid;
    year.balance = run.balance;
    year.cost = run.cost;
    if (byYear) run.years.push_back(year);
  };
  for (std::int32_t k = 0; k < d.count; ++k) {
    // With 12 withdrawals a year, k = 12 opens year 2 with its sums back at zero.
    if (k % d.rule.perYear == 0) {
      year = DrawdownYear{k / d.rule.perYear + 1};
      yearAmount = YearAmount(d.rule, year.year);
    }
    std::optional<std::int64_t> after;  // from the closed form
    if (known) {
      after = d.balanceAfter(k + 1);
      if (!after) return beyond();
    } else if (!d.atStart) {
      const std::optional<std::int64_t> grown = Grown(run.balance, growth(k));
      if (!grown) return beyond();
      run.balance = *grown;
    }
    // The last argument counts the withdrawals left, this one included, so it is 1 at the last.
    const std::int64_t due = Due(d.rule, yearAmount, run.balance, d.count - k);
    // The balance the sale is made from: at a period's end, what the closed
    // form leaves with the sale added back.
    const std::int64_t before = known && !d.atStart ? *after + due : run.balance;
    const Holding holding{before, run.cost};
    std::optional<std::int64_t> sold;
    if (known) {
      if (*after >= 0) sold = due;
    } else if (d.net) {
      sold = SaleForNet(due, holding, d.taxed);
    } else if (due <= before) {
      sold = due;
    }
    if (!sold) {
      // With yearly withdrawals, k = 2 fails in month 25 at the start of its period, in month 36
      // at the end.
      run.runsOutMonth = d.atStart ? k * period + 1 : (k + 1) * period;
      closeYear();
      return run;
    }
    const Sale sale = sells ? SaleOf(*sold, holding, d.taxed) : Sale{*sold, 0, 0, run.cost};
    if (k == 0) run.first = sale.sold;
    // The closed form's balance already includes the period's growth under start timing, which is
    // why the growth below is skipped for it.
    run.balance = known ? *after : before - sale.sold;
    run.cost = sale.costAfter;
    ++run.paid;
    run.sold += sale.sold;
    run.tax += sale.tax;
    run.received += sale.received();
    year.sold += sale.sold;
    year.tax += sale.tax;
    year.received += sale.received();
    if (!known && d.atStart) {
      const std::optional<std::int64_t> grown = Grown(run.balance, growth(k));
      if (!grown) return beyond();
      run.balance = *grown;
    }
    // The second test closes a part year: 30 monthly withdrawals give rows after 12, 24 and 30.
    if ((k + 1) % d.rule.perYear == 0 || k + 1 == d.count) closeYear();
  }
  return run;
}

}  // namespace core
