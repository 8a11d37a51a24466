// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing a sum down: a fixed withdrawal every month (or, with the yearly
// frequency, every plan year, compounded yearly at r) from a balance that
// earns interest under a convention's rate basis, timing and fee (its bonus,
// inflation and account play no part), before tax, as the simulators give
// it. After k withdrawals W, with h = 1 + i, i the rate of a step:
//   B0 × h^k − W × (h^k − 1) / i × a = B0 + (B0 × i − W × a) × (h^k − 1) / i,
// a = h when the money is taken at the start of the month, 1 at its end;
// B0 − W × k at no interest. Its exact value, for the exact monthly rate,
// taken to four decimals and whole yen, halves away from zero, as every
// balance (core/stream.h says how).
//
// Two questions: how long a withdrawal lasts (the most full withdrawals,
// up to 2,400 months, after which a balance lasts beyond 200 years), and the
// largest whole-yen withdrawal paid in full every month of a term.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc.h"
#include "core/convention.h"
#include "core/currency.h"
#include "core/figure_text.h"

namespace core {

inline constexpr std::int64_t kMaxStartBalanceYen = 100'000'000'000;
inline constexpr std::int64_t kMaxWithdrawalYen = 100'000'000;
inline constexpr std::int32_t kMaxWithdrawalYears = 100;
inline constexpr std::int32_t kLongestWithdrawalMonths = 2'400;

// What is given: the monthly withdrawal (how long it lasts) or the years
// (how much a month); the other empty.
struct WithdrawalGoal {
  std::string_view monthly{};
  std::string_view years{};
};

struct WithdrawalFigures {
  Currency start;
  Currency monthly;          // given, or found: a month's, or a year's when yearly
  // The months the full withdrawals last (12 a yearly one); none when they
  // last beyond 200 years. Shown as WithdrawalTermText gives them.
  std::optional<std::int32_t> months;
  Currency withdrawn;        // all the withdrawals of those months
  Currency remainder;        // the balance after the last of them (after 2,400 months, past 200 years)

  friend bool operator==(const WithdrawalFigures&, const WithdrawalFigures&) = default;
};
using WithdrawalOutcome = std::variant<WithdrawalFigures, Rejected>;

// The start balance 1 ... 100,000,000,000 yen, a rate of 0 ... 50 %, and a
// withdrawal of 1 ... 100,000,000 yen or a term of 1 ... 100 years. A
// remainder beyond the amount range (a balance that outgrows it over 200
// years) is refused as BalanceBeyondRange, never shown as a figure.
WithdrawalOutcome Withdraw(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                           const Convention& convention = {});

// The year-end balances of the same, a row a year up to the year of the last
// withdrawal (200 years when it lasts beyond them), the last row at the last
// withdrawal.
struct WithdrawalYear {
  std::int32_t year = 0;
  std::int32_t months = 0;  // months the withdrawals up to then last
  Currency withdrawn;
  Currency balance;

  friend bool operator==(const WithdrawalYear&, const WithdrawalYear&) = default;
};
using WithdrawalSchedule = std::variant<std::vector<WithdrawalYear>, Rejected>;

// A withdrawal's inputs once read, in the order and with the refusals of
// Withdraw.
struct WithdrawalInputs {
  Currency start;
  Currency rate;    // percent a year, as entered, before any fee
  double i = 0;     // the rate of a step (StepRate): a month's, or a year's when yearly
  double iLow = 0;  // the exact rate beyond it (StepRateBeyond)
  bool atStart = false;
  std::optional<Currency> monthly;  // given; else the term is
  std::int32_t months = 0;
  ConventionValues terms;
};
std::variant<WithdrawalInputs, Rejected> ReadWithdrawal(std::string_view start, std::string_view rate,
                                                        const WithdrawalGoal& goal, const Convention& convention);
// The same with the start already a sum, as a search over starts takes it.
std::variant<WithdrawalInputs, Rejected> ReadWithdrawalFrom(Currency start, std::string_view rate,
                                                            const WithdrawalGoal& goal, const Convention& convention);
// Sets the inputs' rate, in percent; refused, the inputs left as they were,
// where the fee is over it, as the reader refuses it.
std::optional<Rejected> SetRate(WithdrawalInputs& inputs, Currency rate);

// Withdraw and WithdrawByYear of inputs once read.
WithdrawalOutcome Withdraw(const WithdrawalInputs& inputs);
WithdrawalSchedule WithdrawByYear(const WithdrawalInputs& inputs);

// The balance shown after k withdrawals of w yen, k counted in steps;
// Overflow beyond the range.
Converted<Currency> BalanceAfter(const WithdrawalInputs& in, Currency w, std::int32_t k);
// Whether each of those withdrawals is paid in full; a balance beyond the
// range has passed 0 or not by its sign.
bool PaysEach(const WithdrawalInputs& in, Currency w, std::int32_t k);

WithdrawalSchedule WithdrawByYear(std::string_view start, std::string_view rate, const WithdrawalGoal& goal,
                                  const Convention& convention = {});

}  // namespace core
