// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plan's ranges of outcomes beside its figures: percentile columns in the
// table (5 %, the median, 95 %), the bands and the median in the chart, and the sentence that gives
// the chance. So the copy, the CSV and the printout carry them too.

#include "core/risk.h"
#include "ui/planner/plan_view.h"

namespace ui {

// Onto a view whose rows are its years, one a year of the range; a savings
// plan's after tax where `afterTax`.
void AddRanges(PlanView& view, const std::vector<core::YearRange>& years, bool afterTax);

// 目標額に届く確率 62.3％, or without a target the median and the band of
// 5 to 95 %; `estimate` while the full runs are still going.
QString RangeSentence(const core::SavingsRange& range, core::Taxation taxation, bool estimate);

// 30年もつ確率 81.0％, and the years by which 10, 25 and 50 % of the paths
// have run out.
QString DrawdownSentence(const core::DrawdownRange& range, bool estimate);

}  // namespace ui
