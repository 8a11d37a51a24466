// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawdown written out plainly, month by month in whole yen: the four ways
// of withdrawing and the tax on each sale from a taxable account, each from
// its rule alone. Growth is a double a period (the caller's factor, or each
// period's own), rounded by the reference's readings; everything else is
// integers, and the indexed sums are multiplied out digit by digit.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/plan_model.h"
#include "fuzz/reference.h"

namespace model {

enum class Way { Fixed, Percent, Indexed, Spread };

struct DrawdownInputs {
  std::int64_t start = 0, cost = 0;  // yen
  double growth = 1;                 // a period's factor
  std::vector<double> growths;       // when given, each period's own (a path of returns)
  bool atStart = false;
  Way way = Way::Fixed;
  std::int64_t amount = 0;           // yen
  std::int64_t percentCount = 0;     // ten-thousandths of a percent a year
  std::int64_t inflationCount = 0;   // ten-thousandths of a percent a year
  std::int32_t perYear = 12;
  bool taxed = false, net = false;
  std::int32_t count = 0;
};

struct DrawdownRow {
  std::int32_t year = 0, paid = 0;
  std::int64_t sold = 0, tax = 0, received = 0, balance = 0, cost = 0;
};

struct DrawdownResult {
  std::int32_t paid = 0;
  std::int64_t sold = 0, tax = 0, received = 0, balance = 0, cost = 0;
  std::optional<std::int32_t> runsOutMonth;
  bool beyondRange = false;
  std::vector<DrawdownRow> years;
};

inline constexpr std::int64_t kBeyondAnyYen = INT64_MAX / kYen;

// amount × ((10^6 + c) / 10^6)^n, rounded down: decimal digits multiplied
// out by hand, the last 6n dropped.
inline std::int64_t Indexed(std::int64_t amount, std::int64_t inflationCount, std::int32_t n) {
  std::string digits = std::to_string(amount);
  const std::int64_t factor = 1'000'000 + inflationCount;
  for (std::int32_t step = 0; step < n; ++step) {
    std::string product;
    std::int64_t carry = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
      const std::int64_t part = (*d - '0') * factor + carry;
      product.insert(product.begin(), static_cast<char>('0' + part % 10));
      carry = part / 10;
    }
    for (; carry > 0; carry /= 10) product.insert(product.begin(), static_cast<char>('0' + carry % 10));
    digits = product;
  }
  const std::size_t dropped = static_cast<std::size_t>(6 * n);
  if (digits.size() <= dropped) return 0;
  digits.resize(digits.size() - dropped);
  if (digits.size() > 15) return kBeyondAnyYen;
  return std::min<std::int64_t>(std::stoll(digits), kBeyondAnyYen);
}

inline std::int64_t Gain(std::int64_t sold, std::int64_t balance, std::int64_t cost) {
  if (balance <= cost) return 0;
  return static_cast<std::int64_t>(reference::Int128(sold) * (balance - cost) / balance);
}

inline std::int64_t Received(std::int64_t sold, std::int64_t balance, std::int64_t cost, bool taxed) {
  return sold - (taxed ? Tax(Gain(sold, balance, cost)) : 0);
}

// The smallest sale bringing `net`: each step adds what is still short. The
// tax never falls as the sale grows, so what a sale brings grows by at most
// what is added, and no step passes the first sale that brings enough.
inline std::optional<std::int64_t> SaleForNet(std::int64_t net, std::int64_t balance, std::int64_t cost, bool taxed) {
  std::int64_t sold = net;
  while (sold <= balance) {
    const std::int64_t shortBy = net - Received(sold, balance, cost, taxed);
    if (shortBy <= 0) return sold;
    sold += shortBy;
  }
  return std::nullopt;
}

// A whole-yen balance grown by a period, or nothing past the range.
inline std::optional<std::int64_t> Grow(std::int64_t balance, double growth) {
  if (growth == 1.0) return balance;
  const auto count = reference::ToCount(static_cast<double>(balance) * growth);
  if (!count.value) return std::nullopt;
  const auto shown = reference::RoundedToUnits(*count.value);
  if (!shown) return std::nullopt;
  return *shown / kYen;
}

inline DrawdownResult Drawdown(const DrawdownInputs& in) {
  DrawdownResult r;
  r.balance = in.start;
  r.cost = in.cost;
  const std::int32_t period = 12 / in.perYear;
  DrawdownRow row;
  std::int32_t made = 0;  // withdrawals made
  for (std::int32_t month = 1; month <= in.count * period; ++month) {
    const bool first = (month - 1) % period == 0, last = month % period == 0;
    const bool draws = in.atStart ? first : last;
    if (first && made % in.perYear == 0) row = DrawdownRow{made / in.perYear + 1};
    const double growth = in.growths.empty() ? in.growth : in.growths[static_cast<std::size_t>((month - 1) / period)];
    if (!in.atStart && last) {
      const auto grown = Grow(r.balance, growth);
      if (!grown) return r.beyondRange = true, r.balance = 0, r;
      r.balance = *grown;
    }
    if (draws) {
      std::int64_t due = 0;
      switch (in.way) {
        case Way::Fixed: due = in.amount; break;
        case Way::Indexed: due = Indexed(in.amount, in.inflationCount, row.year - 1); break;
        case Way::Percent:
          due = static_cast<std::int64_t>((reference::Int128(r.balance) * in.percentCount * 2 + 1'000'000LL * in.perYear) /
                                          (2'000'000LL * in.perYear));
          break;
        case Way::Spread: due = r.balance / (in.count - made); break;
      }
      std::optional<std::int64_t> sold;
      if (in.net) {
        sold = SaleForNet(due, r.balance, r.cost, in.taxed);
      } else if (due <= r.balance) {
        sold = due;
      }
      if (!sold) {
        r.runsOutMonth = month;
        row.paid = r.paid, row.balance = r.balance, row.cost = r.cost;
        r.years.push_back(row);
        return r;
      }
      const std::int64_t gain = (in.taxed || in.net) ? Gain(*sold, r.balance, r.cost) : 0;
      const std::int64_t tax = in.taxed ? Tax(gain) : 0;
      if (in.taxed || in.net) r.cost = std::max<std::int64_t>(0, r.cost - (*sold - gain));
      r.balance -= *sold;
      ++r.paid, ++made;
      r.sold += *sold, r.tax += tax, r.received += *sold - tax;
      row.sold += *sold, row.tax += tax, row.received += *sold - tax;
    }
    if (in.atStart && last) {
      const auto grown = Grow(r.balance, growth);
      if (!grown) return r.beyondRange = true, r.balance = 0, r;
      r.balance = *grown;
    }
    if (last && (made % in.perYear == 0 || made == in.count)) {
      row.paid = r.paid, row.balance = r.balance, row.cost = r.cost;
      r.years.push_back(row);
    }
  }
  return r;
}

}  // namespace model
