// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window and the planner know of each other. The planner lives
// in a module opened on first use, so that the program starts without Qt
// Charts and print support; this header is all the two share.

#include <QString>
#include <memory>

#include "core/calc.h"
#include "ui/widgets/desktop.h"

class QWidget;

namespace ui {

// The inputs of a page whose Execute has just shown figures.
struct PageInputs {
  core::Page page;
  QString caption;  // the page's tab caption, to say where the figures come from
  QString amount;
  QString years;
  QString rate;
};

// The inputs the regular-savings page starts from when first opened.
struct SavingsStart {
  QString initial;
  QString years;
  QString rate;
};

class Planner {
 public:
  virtual ~Planner() = default;
  // The planner's top-level window: shown, raised and closed by the caller.
  virtual QWidget* widget() = 0;
  virtual void ShowFigures(const PageInputs& inputs) = 0;
  // The main window's ハイコントラスト, followed by the planner's colours.
  virtual void SetHighContrast(bool on) = 0;
};

}  // namespace ui

// The module's one entry point, looked up by this name.
#define ZARUMINA_PLANNER_ENTRY "zarumina_create_planner"
// `mainWindow` is the window the planner opens beside and keeps clear of.
using ZaruminaCreatePlanner = ui::Planner* (*)(const ui::Beep& beep, const ui::SavingsStart& start,
                                               const QWidget* mainWindow);
