// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: two calculator pages under a tab strip.
//
// How a press of Execute becomes seven figures: the page's three EntryFields
// hold texts already filtered and regrouped as typed; Execute (in
// calculator_tab) hands them as they stand to core::Calculate for the page,
// the calculation CalcSiyourai or CalcGenzai makes, which answers a row for
// each scheme (an amount, and a yield when compounded) for the result boxes,
// or Rejected, answered with one beep and the reason in a balloon at the
// field at fault. The
// window keeps no state beyond the texts of its controls and whether its
// figures still belong to them. The menu item opens the About box, holding
// this window disabled meanwhile; the next one opens the planner, which shows
// the last figures year by year; 表示 switches the window to high contrast.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "ui/main_window/calculator_tab.h"
#include "ui/main_window/planner_loader.h"
#include "ui/widgets/desktop.h"

class QWidget;

namespace ui {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // Tests pass a desktop that counts beeps and catches web pages, and the
  // planner module of the build.
  explicit Form1(Desktop desktop, PlannerFactory openPlanner = InstalledPlanner());
  ~Form1() override;

 signals:
  // Exit was pressed: the program ends at once.
  void exitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetFocusOrder(QWidget* tabStrip);
  void ShowInContrast(bool on);
  void ShowAbout();
  void OpenPlanner();

  Desktop desktop_;
  QWidget* line1_;
  QWidget* line2_;
  std::array<CalculatorTab, 2> tabs_;
  PlannerFactory openPlanner_;
  std::unique_ptr<Planner> planner_;  // once opened, kept for the program's life
  std::optional<PageInputs> lastFigures_;
};

}  // namespace ui
