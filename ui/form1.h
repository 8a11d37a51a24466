#pragma once

// The main window: two calculator pages under a tab strip.
//
// How a press of Execute becomes seven texts: the page's three EntryFields
// hold texts already filtered and regrouped as typed; Execute hands them as
// they stand to the page's core calculation (CalcSiyourai or CalcGenzai),
// which answers seven texts for the result boxes, or Rejected, answered with
// one beep. The window keeps no state beyond the texts of its controls.

#include <QMainWindow>
#include <array>

#include "ui/calculator_tab.h"

class QWidget;

namespace ui {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // `beep` sounds the system beep; tests pass one that counts.
  explicit Form1(Beep beep, QWidget* parent = nullptr);

 signals:
  // Exit was pressed: the program ends at once.
  void exitRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetFocusOrder(QWidget* tabStrip);

  Beep beep_;
  QWidget* line1_;
  QWidget* line2_;
  std::array<CalculatorTab, 2> tabs_;
};

}  // namespace ui
