// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView's chart, drawn by Qt Charts: a line per scheme, or stacked
// bands of a plan's deposits, gains and tax with the balance on top, and
// over them the target, today's yen and the taxable comparison, each in a
// dash of its own. Amounts in 万円 or 億円 on an axis of 4 to 6 round ticks,
// the highest line always inside the frame. New figures of the same shape
// move the series' points in place; only a new shape builds them anew.

#include <QChart>
#include <QString>

#include "ui/planner/plan_view.h"

class QValueAxis;

namespace ui {

// An amount axis: from `low` to `high` in steps of `step`, all in the unit.
struct AmountScale {
  double unitYen;  // 1e4 for 万円, 1e8 for 億円
  QString unitName;
  double low, high, step;
  int decimals;  // a label's, so that every step reads apart
  int ticks() const { return static_cast<int>(std::lround((high - low) / step)) + 1; }
};

// Round steps (1, 2, 2.5 or 5 times a power of ten) that give 4 to 6 ticks
// from zero or below `smallest` to above `largest`, in yen.
AmountScale ScaleFor(double smallestYen, double largestYen);

class PlanChart : public QChart {
  Q_OBJECT

 public:
  PlanChart();

  // Replaces what the chart showed; none leaves it empty.
  void Show(const PlanView* view);
  // Thicker lines, bordered bands and a dark grid for the main window's
  // ハイコントラスト.
  void SetHighContrast(bool on);
  QValueAxis* amountAxis() const { return amounts_; }
  // The plot's height that shows each of six amount labels whole: Qt Charts
  // puts "..." for a label whose line, with the margins it reckons round
  // it, is taller than its share of the axis.
  static int LeastPlotHeight();
  // And the chart's, with the years' labels under the plot and its margins.
  static int LeastHeight();
  QValueAxis* yearAxis() const { return years_; }
  // How many times the series have been built rather than moved in place.
  int builds() const { return builds_; }

 private:
  void Build(const PlanView& view);
  void Move(const PlanView& view);
  void Scale(const PlanView& view);
  void Style();
  QStringList Shape(const PlanView& view) const;

  QValueAxis* years_;
  QValueAxis* amounts_;
  QStringList shape_;  // of the series shown: each one's kind and name
  bool highContrast_ = false;
  int builds_ = 0;
};

// The chart in words, for a screen reader: each series' final amount.
QString ChartDescription(const PlanView& view);

// What a point of the chart stands for, `point` 0 being the start: its
// year and each figure of the table's row, or the start's amounts.
QString PointFigures(const PlanView& view, int point);

}  // namespace ui
