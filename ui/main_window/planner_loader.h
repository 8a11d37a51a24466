// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the planner's module and makes the one planner window.

#include <QString>
#include <functional>
#include <memory>

#include "ui/planner/planner.h"

class QWidget;

namespace ui {

// A new planner, or nothing with the reason in `why`.
using PlannerFactory = std::function<std::unique_ptr<Planner>(const Beep& beep, const SavingsStart& start,
                                                              const QWidget* mainWindow, QString& why)>;

// From the module at `path`, relative to the program's folder unless absolute.
PlannerFactory PlannerModule(const QString& path);

// The module where it is installed beside the program.
PlannerFactory InstalledPlanner();

// Loads that module once `window` has first been painted, while the program
// is idle, so that the planner's first opening waits neither on it nor on
// the libraries it brings (Qt Charts, print support). The window's start-up
// is not delayed; its memory grows by theirs.
void PreloadInstalledPlanner(QWidget* window);

}  // namespace ui
