// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the plans' and withdrawals' figures are shown, the one home of each
// text rule that both front ends write: the core gives its figures as sums,
// months and rates, and the texts are formed where they are shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace core {

// Whole yen as a plan's figures are shown: grouped, 0 shown as 0.
std::string PlanAmountText(Currency yen);
// The same, written into `text`, so that a caller filling many builds each in its place.
void PlanAmountInto(std::string& text, Currency yen);

// A rate found, in percent, to the hundredth it was searched in: "5.00".
std::string RateText(Currency percent);
void RateInto(std::string& text, Currency percent);

// "200年以上": a balance that lasts beyond the search.
inline constexpr std::string_view kBeyondTwoHundredYears = "200年以上";

// How long a withdrawal lasts: 53年11ヶ月, or 200年以上 for none.
std::string WithdrawalTermText(std::optional<std::int32_t> months);

}  // namespace core
