// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tax leaves of each page's rows. Internal to the core.

#include <optional>

#include "core/calc.h"
#include "core/terms.h"

namespace core::after_tax {

// The first page: the row's shown total less the tax on its interest.
// Nothing when its yield falls beyond the amount range.
std::optional<AfterTaxRow> OfTotal(const PageInputs& in, const Scheme& scheme, Currency total);

// The second page: the smallest whole-yen principal whose total, as the first
// page works it out for any principal, less the tax on its interest, reaches
// the target `in.amount`.
std::optional<AfterTaxRow> ForTarget(const PageInputs& in, const Scheme& scheme);

}  // namespace core::after_tax
