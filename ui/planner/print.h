// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView on paper (or into a PDF): what it shows and the notes under it,
// the table over as many pages as it takes with its header on each, then the
// chart.

#include <QStringList>
#include <optional>

#include "ui/planner/plan_view.h"

class QPrinter;

namespace ui {

// Why it could not be printed, or nothing. A PDF is written to a temporary
// file beside the one asked for and renamed over it only once whole, so that
// a failure leaves the old file as it was.
std::optional<QString> PrintPlan(QPrinter& printer, const PlanView& view, const QStringList& notes);

}  // namespace ui
