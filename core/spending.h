// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawdown under a way of withdrawing (core/withdrawal_way.h) and, from a
// taxable account, the tax on each sale (core/sale.h), read from its texts:
// what `withdraw` gives with its options, and the planner's 取り崩し page.
//
// A fixed withdrawal sold as it stands keeps today's closed form
// (core/withdrawal.h), so its term, withdrawals and remainder are the same
// with or without the tax, which is then worked out sale by sale on those
// balances. Every other drawdown is worked out withdrawal by withdrawal
// (core/drawdown.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/convention.h"
#include "core/drawdown.h"
#include "core/refusal.h"
#include "core/withdrawal.h"
#include "core/withdrawal_way.h"

namespace core {

inline constexpr std::int32_t kMaxWithdrawalPercent = 100;

// As the options give them; the defaults are today's drawdown.
struct DrawdownOptions {
  WithdrawalWay way = WithdrawalWay::Fixed;
  std::string_view percent;  // Percent: percent of the balance a year, above 0 up to 100
  bool afterTax = false;     // the sales of a taxable account pay tax on their gain
  std::string_view cost;     // yen of the start balance that was paid in; empty for all of it
  bool net = false;          // the monthly withdrawal is what must arrive after tax
};

// Today's drawdown, which Withdraw gives.
constexpr bool Plain(const DrawdownOptions& options) {
  return options.way == WithdrawalWay::Fixed && !options.afterTax && !options.net;
}

// 定率's percent and the cost, as a way's options give them once read: the
// percent above 0 up to 100 (0 for the other ways), the cost 0 ...
// 100,000,000,000 yen (none when not given, or not after tax).
struct WayValues {
  Currency percent;
  std::optional<std::int64_t> cost;
};
std::variant<WayValues, Rejected> ReadWayValues(const DrawdownOptions& options);

struct DrawdownFigures {
  // As withdraw gives them: the monthly sum (the first month's, for a way
  // whose sums change), the term, all that was withdrawn and the remainder.
  WithdrawalFigures withdrawal;
  WithdrawalRule rule;  // as read
  bool taxed = false;
  bool net = false;
  std::int64_t startCost = 0;  // yen
  std::int64_t sold = 0;  // yen, in all
  std::int64_t tax = 0;
  std::int64_t received = 0;
  std::int64_t cost = 0;  // what is left of the cost at the end
  std::vector<DrawdownYear> years;
};
using DrawdownOutcome = std::variant<DrawdownFigures, Rejected>;

// A drawdown's inputs once read: the withdrawal as Withdraw reads it, and
// the way and the tax it is drawn under.
struct DrawdownPlan {
  WithdrawalInputs withdrawal;
  WithdrawalWay way = WithdrawalWay::Fixed;
  WayValues values;
  bool afterTax = false;
  bool net = false;
};

// A drawdown from inputs once read, `d` giving the rule, the tax, the cost
// and the count, and taking its start and growth from `in`. A fixed sum
// sold as it stands (not a net sum) is sold on the closed form's balances
// (BalanceAfter): the exact value of every flow, rounded where every balance
// is, as `withdraw` gives it; every other withdrawal is worked out one at a
// time on whole yen. Draw and a plan for a life both run their drawdown
// here, so that the same drawdown gives the same yen in both.
DrawdownRun RunFrom(const WithdrawalInputs& in, Drawdown& d, bool byYear);
// Its figures; past 200 years when it lasts beyond them.
DrawdownFigures FiguresOf(const DrawdownRun& run, const Drawdown& d, bool lastsBeyond);

// The goal as Withdraw takes it: the monthly sum (how long it lasts), or
// the years (how much a month, for 定額 and 物価連動, or the term 定率 and
// 期間指定 run over). 物価連動 rises with the convention's inflation. The
// reader refuses as Draw always has: the withdrawal's texts, the way's, then
// a sum given to a way that works out its own, and a net sum not given.
std::variant<DrawdownPlan, Rejected> ReadDrawdown(std::string_view start, std::string_view rate,
                                                  const WithdrawalGoal& goal, const Convention& convention,
                                                  const DrawdownOptions& options);
DrawdownOutcome Draw(const DrawdownPlan& plan);

// Two questions of the drawdown equation, under the convention and for the
// ways with one answer (定額, and 物価連動 with the convention's inflation),
// before tax: the smallest whole-yen start balance, 1 ... 100,000,000,000,
// that pays a withdrawal every month (or plan year, when yearly) of a term
// (年金現価), and the lowest
// rate, in steps of 0.01 % up to 50 %, at which a start balance does. Each
// is a search of the balance after the term, which a larger start or a
// higher rate never lowers; `evaluations` counts the drawdowns it worked
// out.
struct FundFigures {
  Currency balance;
  WithdrawalFigures drawdown;  // from that balance
  std::int32_t evaluations = 0;
};
using FundOutcome = std::variant<FundFigures, Rejected>;

struct WithdrawalRateFigures {
  Currency rate;               // percent, shown as RateText gives it: "6.00"
  WithdrawalFigures drawdown;  // at that rate
  std::int32_t evaluations = 0;
};
using WithdrawalRateOutcome = std::variant<WithdrawalRateFigures, Rejected>;

// A withdrawal to be paid every step of a term, and the drawdown that is to
// pay it. The input sought (the start, or the rate) is the search's: the
// withdrawal's own is not read.
struct DrawdownGoal {
  Currency monthly;
  WithdrawalInputs withdrawal;  // the term in its months
  WithdrawalWay way = WithdrawalWay::Fixed;
};

// The readers, in the order the questions have always refused: the sum and
// the term, then FundFor's rate and the convention, or RateToWithdraw's start
// first and the convention after.
std::variant<DrawdownGoal, Rejected> ReadFundGoal(std::string_view monthly, std::string_view years,
                                                  std::string_view rate, const Convention& convention,
                                                  WithdrawalWay way = WithdrawalWay::Fixed);
std::variant<DrawdownGoal, Rejected> ReadWithdrawRateGoal(std::string_view start, std::string_view monthly,
                                                          std::string_view years, const Convention& convention,
                                                          WithdrawalWay way = WithdrawalWay::Fixed);
FundOutcome FundFor(const DrawdownGoal& goal);
WithdrawalRateOutcome RateToWithdraw(const DrawdownGoal& goal);

// The same from texts: read, then worked out.
DrawdownOutcome Draw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                     const Convention& convention, const DrawdownOptions& options);
FundOutcome FundFor(std::string_view monthly, std::string_view years, std::string_view rate,
                    const Convention& convention, WithdrawalWay way = WithdrawalWay::Fixed);
WithdrawalRateOutcome RateToWithdraw(std::string_view start, std::string_view monthly, std::string_view years,
                                     const Convention& convention, WithdrawalWay way = WithdrawalWay::Fixed);

// What the figures follow, in one line: the convention's, then the way and
// the tax: 毎月末に取り崩し、月利＝年利÷12、定率（年4％）、税引前, or
// …、定額（受取額）、売却益に税率20.315％（取得価額10,000,000円）.
std::string DrawdownText(const ConventionValues& terms, const DrawdownFigures& figures);

}  // namespace core
