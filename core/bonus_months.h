// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bonus months of a plan year, the one place they are read and written:
// one or two months, 1 to 12, a comma between two and blanks around each
// allowed ("6,12", " 6 , 12 ", "12"); read in the order of the year, so that
// "12,6" is 6月・12月.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/refusal.h"

namespace core {

using BonusMonths = std::array<std::int32_t, 2>;  // in the order of the year; 0 where there is none

// Refused with the fault itself: Empty (or a month missing beside a comma),
// NotANumber, NotWhole (6.0), MonthOutOfRange (0, 13), RepeatedMonth (6,6),
// TooManyMonths (1,2,3).
std::variant<BonusMonths, Rejected> ReadBonusMonths(std::string_view text);

// 6月・12月, as the convention line says them.
std::string BonusMonthsText(const BonusMonths& months);
// 6,12, as they are given and as machines read them.
std::string BonusMonthsList(const BonusMonths& months);

}  // namespace core
