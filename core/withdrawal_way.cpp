// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/withdrawal_way.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

__extension__ using Wide = __int128;
constexpr std::uint32_t kMillion = 1'000'000;  // 1 + π / 100 in millionths, π in ten-thousandths

// W × (10^6 + c)^n / 10^(6n), rounded down, in as many 32-bit limbs as the
// power needs (about 60 for a century of 20 %): a double's power would put
// the floor on the wrong side of a whole yen it lands on.
std::int64_t RaisedFloor(std::int64_t w, std::uint32_t factor, std::int32_t n) {
  std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(w >> 32)};
  for (std::int32_t step = 0; step < n; ++step) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  // Dividing step by step rounds down as dividing once would.
  for (std::int32_t step = 0; step < n; ++step) {
    std::uint64_t rest = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
      const std::uint64_t part = (rest << 32) | *limb;
      *limb = static_cast<std::uint32_t>(part / kMillion);
      rest = part % kMillion;
    }
    while (limbs.size() > 2 && limbs.back() == 0) limbs.pop_back();
  }
  if (limbs.size() > 2) return kBeyondAnyBalanceYen;
  const std::uint64_t value = (std::uint64_t{limbs[1]} << 32) | limbs[0];
  return static_cast<std::int64_t>(std::min<std::uint64_t>(value, kBeyondAnyBalanceYen));
}

}  // namespace

std::int64_t YearAmount(const WithdrawalRule& rule, std::int32_t year) {
  if (rule.way != WithdrawalWay::Indexed || year <= 1 || rule.inflation.count() <= 0) return rule.amount;
  return RaisedFloor(rule.amount, kMillion + static_cast<std::uint32_t>(rule.inflation.count()), year - 1);
}

std::int64_t Due(const WithdrawalRule& rule, std::int64_t yearAmount, std::int64_t balance, std::int32_t left) {
  switch (rule.way) {
    case WithdrawalWay::Fixed:
    case WithdrawalWay::Indexed:
      return yearAmount;
    case WithdrawalWay::Percent: {
      if (balance <= 0) return 0;
      // balance × P / 100 / perYear, P in ten-thousandths of a percent.
      const Wide whole = Wide{kMillion} * rule.perYear;
      return static_cast<std::int64_t>((Wide{balance} * rule.percent.count() + whole / 2) / whole);
    }
    case WithdrawalWay::Spread:
      return balance <= 0 ? 0 : balance / std::max(left, 1);
  }
  return yearAmount;
}

}  // namespace core
