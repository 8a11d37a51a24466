// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planner: a year-by-year table and a chart on three pages, 推移 (the
// main window's last figures, year by year), 積立 (a plan of monthly
// deposits, solving for what is asked) and 取り崩し (a sum drawn down),
// before or after tax at one checkbox, and the factors' table on a fourth,
// 係数表. The figures go out by the clipboard,
// a CSV file or the printer, with what they are of.

#include <QWidget>
#include <array>
#include <optional>

#include "ui/planner/planner.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/window_placement.h"

class QBoxLayout;
class QCheckBox;

namespace ui {

class ConventionGroup;
class DrawdownPage;
class FactorPage;
class GrowthPage;
class PlannerPage;
struct PlanView;
class SavingsPage;
class TabControl;

class PlannerWindow : public QWidget, public Planner {
  Q_OBJECT

 public:
  // Opened beside `mainWindow`, and kept clear of it where the screen has room.
  PlannerWindow(Beep beep, const SavingsStart& start, const QWidget* mainWindow);

  QWidget* widget() override { return this; }
  void ShowFigures(const PageInputs& inputs) override;
  void SetHighContrast(bool on) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // Remembered for the next run whenever the window goes.
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Placed again while the window manager frames and places the window.
  void moveEvent(QMoveEvent* event) override;

 private:
  void Restore();
  void Remember();
  void Turned(int page);
  void Refresh();
  void RefreshGrowth();
  void RefreshSavings();
  void RefreshDrawdown();
  void RefreshFactors();
  // The 推移, 取り崩し and 係数表 pages, built when first turned to: an
  // opening on another page costs nothing of them.
  GrowthPage* Growth();
  DrawdownPage* Drawdown();
  FactorPage* Factors();
  // A page just built, taking the keyboard through `focus`, in its place
  // as the last run left it.
  void Adopt(int index, PlannerPage* page, QWidget* focus);
  void FitFigures();
  // As tall as `page`'s inputs need beside its results, where the room allows.
  void HoldInputs(const PlannerPage* page);
  void FitTables();
  void KeepInRoom();
  // The size of a first opening, with nothing remembered.
  void FirstSize();
  void Settle();
  // The window's size with every page whole (or `only` that one), at its
  // smallest or as it prefers, their lines wrapped as the window's `width`
  // wraps them.
  QSize Unscrolled(bool preferred, int width, const PlannerPage* only = nullptr) const;
  void FitBottomRow(int width);
  core::Taxation taxation() const;
  PlannerPage* shown() const;

  // What the buttons do with the figures of the page shown; a beep where
  // it has none.
  void Export(void (*action)(QWidget*, const PlanView&, const QStringList&, const QString&));
  QString SuggestedName() const;  // of the page shown, which has figures

  Beep beep_;
  WindowPlacement placement_;
  TabControl* tabs_ = nullptr;
  QCheckBox* afterTax_ = nullptr;
  QBoxLayout* bottom_ = nullptr;  // the after-tax box and the buttons
  QList<QWidget*> bottomControls_;  // and in the order Tab takes them
  int wideBottom_ = 0;            // the width that holds them in one row
  std::optional<PageInputs> growthInputs_;
  GrowthPage* growth_ = nullptr;
  SavingsPage* savings_ = nullptr;
  DrawdownPage* drawdown_ = nullptr;
  FactorPage* factors_ = nullptr;
  std::array<PlannerPage*, 4> pages_{};  // those built
  std::array<QWidget*, 4> tabPages_{};  // what each page fills
  int strip_ = 0;                        // the tab strip's height
  // As the last run left the pages, for one built later.
  std::optional<PlannerState> state_;
  ConventionGroup* conventions_ = nullptr;  // 計算条件, on the savings or the drawdown page
  int ownWidth_ = 0;     // as the user left it: what a wide table grows from and shrinks back to
  bool fitting_ = false;  // a resize of the window's own, not the user's
  bool placed_ = false;   // sized once, or to the size remembered
  int settling_ = 0;      // looks left for the frame, newly shown (Settle)
  bool restoring_ = false;  // the last run's inputs being put back
  bool highContrast_ = false;  // as the main window last asked
};

}  // namespace ui
