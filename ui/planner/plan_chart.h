// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView's chart, drawn by Qt Charts: a line per scheme, or stacked bands
// of a plan's deposits, gains and tax with the balance on top; amounts in
// 万円 or 億円 as the range needs.

#include <QString>

#include "ui/planner/plan_view.h"

class QChart;

namespace ui {

// Replaces whatever the chart showed; an empty view leaves it empty.
void DrawPlan(QChart& chart, const PlanView* view);

// The chart in words, for a screen reader: each series' final amount.
QString ChartDescription(const PlanView& view);

}  // namespace ui
