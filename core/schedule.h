// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Deposits that change over a plan's years: a yearly raise by a percentage
// or by a sum, new deposits from given plan years (0 pauses them), deposits
// for the first years only with the balance held after (積立 then 据え置き),
// and lump sums at the start of given plan years. Each plan year's deposit
// follows from the first year's, so that the deposit search solves that one
// and the rest follow; the changes and the lump sums stay as given.
//
// A plan year y's deposit (monthly, or the year's one for yearly deposits):
//   0 after the deposit years; else the last change at or before y;
//   else D × (1 + g)^(y − 1), rounded down to the yen, exactly;
//   else D + (y − 1) × s; else D.
// A lump sum of plan year y is paid at the start of its first month, before
// that month's interest.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/currency.h"
#include "core/refusal.h"

namespace core {

inline constexpr std::int32_t kMaxRaisePercent = 20;
inline constexpr std::int64_t kMaxRaiseYen = 10'000'000;
inline constexpr std::int64_t kMaxLumpYen = 100'000'000;

// As the options give them: texts, each empty for none.
struct ScheduleTexts {
  std::string_view raise{};         // percent a year, 0 ... 20, to four decimals
  std::string_view raiseYen{};      // yen a year, 0 ... 10,000,000
  std::string_view changes{};       // Y:YEN[,Y:YEN...], Y from 2, YEN 0 ... 10,000,000
  std::string_view depositYears{};  // 1 ... 50
  std::string_view lumps{};         // Y:YEN[,Y:YEN...], YEN 0 ... 100,000,000

  bool empty() const {
    return raise.empty() && raiseYen.empty() && changes.empty() && depositYears.empty() && lumps.empty();
  }
};

// A sum of a plan year: a change's new deposit, or a lump sum.
struct YearSum {
  std::int32_t year = 0;
  Currency amount;
  friend bool operator==(const YearSum&, const YearSum&) = default;
};

// A schedule once read; a default one keeps the deposit as it is.
struct DepositSchedule {
  Currency raisePercent;
  Currency raiseYen;
  std::vector<YearSum> changes;    // by plan year, the earliest first
  std::int32_t depositYears = 0;   // 0: every year
  std::vector<YearSum> lumps;      // by plan year, the earliest first

  // Whether the deposits are the first year's every year, with no lump sum.
  bool steady() const {
    return raisePercent == Currency{} && raiseYen == Currency{} && changes.empty() && depositYears == 0 && lumps.empty();
  }
  // Plan year y's deposit when the first year's is `first`.
  Currency DepositOf(Currency first, std::int32_t year) const;
  // The same for plan years 1 ... out.size() at once, a raise's growth
  // carried from year to year.
  void Deposits(Currency first, std::span<Currency> out) const;
  // Plan year y's lump sum, 0 for none.
  Currency LumpOf(std::int32_t year) const;
  // The last plan year that a change or a lump sum names; 0 for none.
  std::int32_t LastYearNamed() const;

  friend bool operator==(const DepositSchedule&, const DepositSchedule&) = default;
};

// The texts read in the order of ScheduleTexts, blanks allowed around a
// list's items and their parts, each refused as its input:
// NotANumber for an entry not Y:YEN, OverLimit, YearOutOfRange for a plan
// year of 0 or past 50, Zero for no deposit years, RepeatedYear for a
// plan year named twice, FirstYear for a change in plan year 1 (its deposit
// is the first year's own), PastDepositYears for a change after the deposit
// years. Both raises at once are refused as TwoRaises.
std::variant<DepositSchedule, Rejected> ReadSchedule(const ScheduleTexts& texts);

// D × (1 + percent / 100)^k rounded down to the yen, exactly, for whole yen
// D and a percentage of ten-thousandths. `growth`, if given, is (1 + g)^k
// in doubles to within 10^-13 of itself.
Currency RaisedDeposit(Currency first, Currency percent, std::int32_t k, double growth = 0);

// What the schedule's words add to a plan's convention line:
// 、年3％増額、5年目から月30,000円、10年目から休止、20年で積立終了、
// 5年目初に1,000,000円一括. Empty for a steady schedule. `yearly` names the
// changes' deposits as a year's.
std::string ScheduleText(const DepositSchedule& schedule, bool yearly);

// A list as the options write it: 5:30000,10:0.
std::string YearSumsText(const std::vector<YearSum>& sums);

}  // namespace core
