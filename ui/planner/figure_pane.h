// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's figures: the year-by-year table over the chart, in a splitter the
// user moves. The table has at least half the room when the page opens, and
// opens at its first year.

#include <QSplitter>
#include <optional>

#include "ui/planner/plan_view.h"

class QChart;
class QChartView;
class QLabel;
class QTableView;

namespace ui {

class FigureModel;

class FigurePane : public QSplitter {
  Q_OBJECT

 public:
  // `name` prefixes the table's and the chart's object names.
  FigurePane(const QString& name, QLabel* heading, QWidget* parent);

  // The figures, or why there are none, said in the heading.
  void Show(const PlanOutcome& outcome);
  const std::optional<PlanView>& view() const { return view_; }
  QTableView* table() const { return table_; }
  QChartView* chartView() const { return chartView_; }
  // The width the table takes to show every column whole.
  int TableWidth() const;
  // Where the user left the splitter last time; nothing restored for a
  // state that does not fit.
  void RestorePlace(const QByteArray& state);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<int> ContentWidths() const;  // each column's widest text or heading
  void Place();
  void FitColumns();

  QLabel* heading_;
  QTableView* table_;
  FigureModel* model_;
  QChart* chart_;
  QChartView* chartView_;
  std::optional<PlanView> view_;
  bool placed_ = false;  // sized with rows to measure, restored, or moved by the user
};

}  // namespace ui
