// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planner: a year-by-year table and a chart on two pages, 推移 (the main
// window's last figures, year by year) and 積立 (a plan of monthly deposits
// with inputs of its own), before or after tax at one checkbox. The figures
// go out by the clipboard, a CSV file or the printer.

#include <QWidget>
#include <array>
#include <optional>

#include "ui/planner/planner.h"
#include "ui/planner/plan_view.h"

class QCheckBox;
class QChart;
class QSplitter;
class QChartView;
class QLabel;
class QTableView;
class QVBoxLayout;

namespace ui {

class ConventionGroup;
class EntryField;
class FigureModel;
class TabControl;

class PlannerWindow : public QWidget, public Planner {
  Q_OBJECT

 public:
  PlannerWindow(Beep beep, const SavingsStart& start);

  QWidget* widget() override { return this; }
  void ShowFigures(const PageInputs& inputs) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // Remembered for the next run whenever the window goes.
  void hideEvent(QHideEvent* event) override;

 private:
  // What each of the two pages shows its figures in.
  struct Figures {
    QLabel* heading = nullptr;
    QTableView* table = nullptr;
    FigureModel* model = nullptr;
    QChart* chart = nullptr;
    QChartView* chartView = nullptr;
    QSplitter* splitter = nullptr;
    std::optional<PlanView> view;
  };

  QVBoxLayout* PageLayout(QWidget* page) const;
  QWidget* BuildGrowthPage(QWidget* page);
  QWidget* BuildSavingsPage(QWidget* page, const SavingsStart& start);
  void Restore();
  void Remember() const;
  QWidget* BuildFigures(Figures& figures, const QString& name);
  void Show(Figures& figures, const PlanOutcome& outcome);
  void Refresh();
  void WidenToTables();
  void RefreshSavings();
  core::Taxation taxation() const;
  SavingsInputs savingsInputs() const;
  Figures& shown();

  void Copy();
  void SaveAsCsv();
  void Print();
  QStringList Notes() const;
  QString SuggestedName() const;  // of the page shown, which has figures

  Beep beep_;
  TabControl* tabs_ = nullptr;
  QCheckBox* afterTax_ = nullptr;
  std::optional<PageInputs> growthInputs_;
  std::array<Figures, 2> figures_;  // 推移, 積立
  std::array<EntryField*, 5> savingsFields_{};  // initial, monthly, years, rate, target
  QLabel* depositLine_ = nullptr;
  QLabel* convention_ = nullptr;
  ConventionGroup* conventions_ = nullptr;  // 計算条件
};

}  // namespace ui
