// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView on paper (or into a PDF): what it shows and the notes under it,
// the table over as many pages as it takes with its header on each, then the
// chart.

#include <QStringList>

#include "ui/planner/plan_view.h"

class QPrinter;

namespace ui {

// False when the printer could not be started.
bool PrintPlan(QPrinter& printer, const PlanView& view, const QStringList& notes);

}  // namespace ui
