// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a savings simulator works a plan out, as the simulators Japanese
// savers know differ: the monthly rate, when in the month money moves, bonus
// months, a yearly fee, inflation and the account. Every option's default
// gives the plans as they always were: 年利÷12, deposits at the end of the
// month, no bonus, no fee, no inflation, a taxable account.
//
// With r = (rate − fee) / 100, the fee taken off the rate exactly as
// counts of ten-thousandths, the monthly rate is i = r / 12 (nominal) or
// pow(1 + r, 1.0 / 12) − 1 (effective). At the start of the month every
// deposit (or withdrawal) earns a month more: its terms are multiplied by
// h = 1 + i.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/bonus_months.h"
#include "core/calc.h"
#include "core/currency.h"
#include "core/schedule.h"

namespace core {

enum class RateBasis { Nominal, Effective };  // 年利÷12, 年利の12乗根
enum class Timing { End, Start };             // 月末, 月初
enum class Account { Taxable, Nisa };         // 課税口座, NISA
enum class Frequency { Monthly, Yearly };     // 毎月, 毎年

inline constexpr std::int64_t kMaxBonusYen = 10'000'000;
// The months of a bonus when none are given: June and December.
inline constexpr std::string_view kDefaultBonusMonths = "6,12";

// NISA's limits (the rules of 2024). Each plan year's deposits at most
// 3,600,000 yen; of them the lump sums (the initial sum, in plan year 1, and
// the bonuses) and the monthly deposits above 1,200,000 a year at most
// 2,400,000, and over the plan 12,000,000; all the deposits at most
// 18,000,000, where they stop.
inline constexpr std::int64_t kNisaLifetimeYen = 18'000'000;
inline constexpr std::int64_t kNisaYearYen = 3'600'000;
inline constexpr std::int64_t kNisaMonthlyAllowanceYen = 1'200'000;
inline constexpr std::int64_t kNisaGrowthYearYen = 2'400'000;
inline constexpr std::int64_t kNisaGrowthLifetimeYen = 12'000'000;
inline constexpr std::int32_t kMaxFeePercent = 5;
inline constexpr std::int32_t kMaxInflationPercent = 20;

// As the options are given: texts for the amounts and rates (empty for
// none), read as the fields are read.
struct Convention {
  RateBasis basis = RateBasis::Nominal;
  Timing timing = Timing::End;
  std::string_view bonus{};               // yen each bonus month, 0 ... 10,000,000
  std::string_view bonusMonths = kDefaultBonusMonths;  // one or two months of the plan year, 1 ... 12
  std::string_view fee{};                 // percent a year, 0 ... 5, to four decimals
  std::string_view inflation{};           // percent a year, 0 ... 20, to four decimals
  Account account = Account::Taxable;
  // Yearly: one deposit (or withdrawal) a plan year, at its end or, with the
  // start timing, at its start, and interest compounded yearly at the rate
  // less the fee; the rate basis does not apply, and a bonus is refused.
  Frequency frequency = Frequency::Monthly;
  // How the deposits change over the plan's years; none by default.
  ScheduleTexts schedule{};
};

// A convention once read.
struct ConventionValues {
  RateBasis basis = RateBasis::Nominal;
  Timing timing = Timing::End;
  Currency bonus;
  BonusMonths bonusMonths{};  // when there is a bonus
  Currency fee;        // percent
  Currency inflation;  // percent
  Account account = Account::Taxable;
  Frequency frequency = Frequency::Monthly;
  DepositSchedule schedule;

  bool atStart() const { return timing == Timing::Start; }
  bool nisa() const { return account == Account::Nisa; }
  bool yearly() const { return frequency == Frequency::Yearly; }
  // The months from one deposit (or withdrawal) to the next.
  std::int32_t monthsAStep() const { return yearly() ? 12 : 1; }
};

std::variant<ConventionValues, Rejected> ReadConvention(const Convention& convention);

// The monthly rate for an annual rate in percent (as counted by Currency),
// the fee off it; FeeOverRate when the fee is the larger.
std::variant<double, Rejected> MonthlyRate(Currency ratePercent, const ConventionValues& terms);

// The rate of one step of a plan: the monthly rate, or for yearly deposits
// the year's, r itself.
std::variant<double, Rejected> StepRate(Currency ratePercent, const ConventionValues& terms);

// What the monthly rate is exactly, r / 12 or the 12th root of 1 + r less
// 1 for the r the counts give, beyond the double `rate` that MonthlyRate
// gave for them: rate + the result holds the rate to about 106 bits for
// r / 12, and to a double's digits of what the effective rate's double
// lacks, for the figures worked out exactly. The fee is at most the rate.
double MonthlyRateBeyond(Currency ratePercent, const ConventionValues& terms, double rate);
// The same for a step's rate as StepRate gives it.
double StepRateBeyond(Currency ratePercent, const ConventionValues& terms, double rate);

// A step's rate exactly, as a fraction of whole numbers where it is one:
// (rate − fee) / 10^6 a year, a twelfth of it a month for 年利÷12. None for
// the twelfth root, which is no such fraction but at no rate.
struct RateFraction {
  std::int64_t numerator;
  std::int64_t denominator;
};
std::optional<RateFraction> StepRateFraction(Currency ratePercent, const ConventionValues& terms);

// What a plan's figures follow, in one line: 毎月末に積立、月利＝年利÷12、税率20.315％
// or 毎月初に積立、月利＝年利の12乗根、手数料年0.5％、NISA. Withdrawals say
// 取り崩し, and that the figures are before tax.
enum class Flow { Saving, Withdrawing };
std::string ConventionText(const ConventionValues& terms, Flow flow);

// A fee or an inflation as written for a reader: 0.5 for 0.5000, the
// decimals it has and no more.
std::string PercentText(Currency percent);

// A number of months as years and months: 393 as 32年9ヶ月, 24 as 2年, 9 as 9ヶ月.
std::string TermText(std::int32_t months);

}  // namespace core
