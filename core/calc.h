// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two calculations behind Execute. Each takes the three field texts as
// they stand (amount, term in years, annual rate in percent) and gives the
// seven texts of its tab's result boxes, in order: the simple-interest amount;
// the amounts compounded yearly, half-yearly and monthly; the average yearly
// yields of those three, in percent. Inputs that are missing, unreadable or
// over their limits are Rejected.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using Results = std::array<std::string, 7>;
using Outcome = std::optional<Results>;
inline constexpr std::nullopt_t Rejected = std::nullopt;

// The limits of the inputs, each accepted itself.
inline constexpr std::int64_t kMaxPrincipalYen = 100'000'000;
// The monthly total of the largest principal at the highest rate over the
// longest term, as the first tab computes and shows it.
inline constexpr std::int64_t kMaxTotalYen = 241'188'227'426'903;
inline constexpr std::int32_t kMaxYears = 30;
inline constexpr std::int32_t kMaxRatePercent = 50;

// From a principal of at most 100,000,000 yen: the totals it grows to.
Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate);

// From a total of at most 241,188,227,426,903 yen: the principals it needs.
Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate);

// Why a calculation answers Rejected: the first input it refuses, and why.
enum class Input { Amount, Years, Rate };
enum class Reason {
  Empty,
  NotANumber,
  OverLimit,  // over the input's limit, or beyond any amount at all
  Zero,       // zero, or a term that rounds to zero
};
struct Refusal {
  Input input;
  Reason reason;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Nothing exactly when the calculation of the same texts accepts them.
std::optional<Refusal> WhySiyouraiRefuses(std::string_view principal, std::string_view years,
                                          std::string_view rate);
std::optional<Refusal> WhyGenzaiRefuses(std::string_view total, std::string_view years,
                                        std::string_view rate);

}  // namespace core
