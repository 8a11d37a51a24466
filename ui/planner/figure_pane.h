// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's figures: the chart over the year-by-year table, in a splitter
// the user moves. The chart keeps at least 40 % of the height, half when
// the page opens; the table opens at its first year, every column whole,
// in a smaller font where the window has not the room for it (a scaled
// screen), down to a size still read.

#include <QSplitter>
#include <optional>

#include "ui/planner/plan_view.h"

class QChartView;
class QLabel;
class QTableView;

namespace ui {

class ChartLegend;
class FigureModel;
class PlanChart;
class PlanChartView;

class FigurePane : public QSplitter {
  Q_OBJECT

 public:
  // `name` prefixes the table's and the chart's object names; without
  // `charted` the table stands alone.
  FigurePane(const QString& name, QLabel* heading, QWidget* parent, bool charted = true);

  // The figures, or why there are none, said in the heading.
  void Show(const PlanOutcome& outcome);
  const std::optional<PlanView>& view() const { return view_; }
  QTableView* table() const { return table_; }
  // None where the table stands alone.
  QChartView* chartView() const;
  PlanChart* chart() const;
  void SetHighContrast(bool on);
  // As tall as it must be: the figures take whatever height the page has
  // over, and a page taller than its room would scroll.
  QSize sizeHint() const override;
  // The width the table takes to show every column whole.
  int TableWidth() const;
  // Where the user left the splitter last time; nothing restored for a
  // state that does not fit.
  void RestorePlace(const QByteArray& state);

  // The least share of the height the chart keeps, and what it opens with.
  static constexpr double kLeastChartShare = 0.4;
  static constexpr double kOpeningChartShare = 0.5;
  static constexpr double kLeastTablePoints = 7;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each column's widest text or heading in `font`, and the year's column.
  QList<int> ContentWidths(const QFont& font) const;
  int YearWidth(const QFont& font) const;
  void Share();
  void FitColumns();
  void SetTableFont(const QFont& font);
  PlanChartView* Chart() const;
  void ShowChart() const;
  void HoldLegend() const;

  QLabel* heading_;
  QTableView* table_;
  QWidget* chartBox_;  // the chart (made when first shown) over its legend
  ChartLegend* legend_;
  FigureModel* model_;
  mutable PlanChartView* chartView_ = nullptr;
  QString name_;
  QSize chartLeast_;
  bool highContrast_ = false;
  bool charted_ = true;
  std::optional<PlanView> view_;
  double chartShare_ = kOpeningChartShare;  // as the user left it
};

}  // namespace ui
