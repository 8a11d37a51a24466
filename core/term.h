// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan's term as a text gives it, whole years or months: "30" and "30y"
// are 30 years, "30m" 30 months, "2y6m" 2 years and 6 months. Both front
// ends read a plan's or a withdrawal's term through here; a page's term is
// whole years alone.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/refusal.h"

namespace core {

// The term in months, 1 up to 12 × mostYears. Refused as the term (Input::
// Years): Empty, NotANumber for a text outside the grammar (months beside
// years are 1 ... 11), OverLimit, Zero.
std::variant<std::int32_t, Rejected> ReadTerm(std::string_view text, std::int32_t mostYears);

// The text ReadTerm reads back as these months: "30" for whole years, else
// "6m" or "2y6m".
std::string TermArgument(std::int32_t months);

}  // namespace core
