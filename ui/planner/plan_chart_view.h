// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart on screen: the year under the mouse, or the one chosen by the
// arrow keys (Home and End for the first and the last), is marked by an
// upright line and its figures shown in a tooltip and said to a screen
// reader.

#include <QChartView>

#include "ui/planner/plan_chart.h"

namespace ui {

class PlanChartView : public QChartView {
  Q_OBJECT

 public:
  PlanChartView(PlanChart* chart, QWidget* parent);

  PlanChart* planChart() const { return chart_; }
  // The figures shown, or none; the year chosen is let go.
  void Show(const PlanView* view);
  // The point chosen, 0 for the start; -1 for none.
  int chosen() const { return chosen_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  int Points() const;
  void Choose(int point, QPoint where);
  QPointF PointAt(int point) const;

  PlanChart* chart_;
  const PlanView* view_ = nullptr;
  int chosen_ = -1;
};

}  // namespace ui
