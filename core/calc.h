#pragma once

// The two calculations behind Execute. Each takes the three field texts as
// they stand (amount, term in years, annual rate in percent) and gives the
// seven texts of its tab's result boxes, in order: the simple-interest amount;
// the amounts compounded yearly, half-yearly and monthly; the average yearly
// yields of those three, in percent. Inputs that are missing, unreadable or
// over their limits are Rejected.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using Results = std::array<std::string, 7>;
using Outcome = std::optional<Results>;
inline constexpr std::nullopt_t Rejected = std::nullopt;

// From a principal of at most 100,000,000 yen: the totals it grows to.
Outcome CalcSiyourai(std::string_view principal, std::string_view years, std::string_view rate);

// From a total of at most 241,188,227,426,903 yen: the principals it needs.
Outcome CalcGenzai(std::string_view total, std::string_view years, std::string_view rate);

}  // namespace core
