// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The balance of a plan whose deposits change, carried a plan year at a
// time in doubles: each year the balance grows by h^s (s the year's steps,
// a part year's fewer) and takes the year's deposits D × (h^s − 1) / i × a,
// its lump sum L × h^s and its bonuses B × a × h^(s − m). Every term is 0
// or more, so a year adds at most a fixed relative error to the balance,
// and the rate's own error moves it by at most 2 n δ of itself: the bound
// is carried over the years at no cost. Where it leaves the shown figure
// open (a balance within some 10^-4 yen of a half), or NISA stops the
// deposits, the stream's exact value decides (core/stream.h). Internal to
// the core.

#include <cstdint>
#include <optional>

#include "core/plan.h"

namespace core::plan {

// What EndOf gives for a plan that NISA does not stop within m months, or
// none where the doubles cannot decide its balance.
std::optional<Ending> CarriedEnding(const Plan& plan, std::int32_t months);

}  // namespace core::plan
