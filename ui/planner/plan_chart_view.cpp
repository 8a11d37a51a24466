// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_chart_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/widgets/colour.h"

namespace ui {

// Turns mouse and key events into one chosen point of the plan and paints its mark over the chart.
// The handlers go through Choose, which stores the point, asks for a repaint and shows or hides
// the tooltip; drawForeground reads the stored point on the next paint. The PlanView is held by
// pointer, not copied, so it must live until another Show replaces it.
PlanChartView::PlanChartView(PlanChart* chart, QWidget* parent) : QChartView(chart, parent), chart_(chart) {
  setMouseTracking(true);
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
}

void PlanChartView::Show(const PlanView* view) {
  view_ = view;
  chart_->Show(view);
  // An index into the old view may lie past the end of the new one.
  chosen_ = -1;
  QToolTip::hideText();
  viewport()->update();
}

// The start counts too, so a plan of 10 yearly rows has 11 points.
int PlanChartView::Points() const {
  if (!view_ || view_->series.isEmpty()) return 0;
  return static_cast<int>(view_->series.first().yen.size());
}

QPointF PlanChartView::PointAt(int point) const {
  const double year = view_->pointYears.isEmpty() ? point : view_->pointYears.value(point);
  return mapFromScene(chart_->mapToPosition(QPointF(year, chart_->amountAxis()->max())));
}

void PlanChartView::Choose(int point, QPoint where) {
  // Moves of the mouse within one year end here, without a new tooltip or repaint.
  if (point == chosen_) return;
  chosen_ = point;
  viewport()->update();
  if (point < 0) {
    QToolTip::hideText();
    return;
  }
  const QString figures = PointFigures(*view_, point);
  setAccessibleDescription(figures);
  QToolTip::showText(mapToGlobal(where), figures, this);
}

void PlanChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  if (Points() == 0 || !chart_->plotArea().contains(mapToScene(event->position().toPoint()))) {
    Choose(-1, {});
    return;
  }
  // The point nearest the mouse across.
  const double year = chart_->mapToValue(mapToScene(event->position().toPoint())).x();
  int nearest = 0;
  // Strictly nearer, so halfway between years 3 and 4 the earlier one stays.
  for (int p = 1; p < Points(); ++p)
    if (std::abs((view_->pointYears.isEmpty() ? p : view_->pointYears[p]) - year) <
        std::abs((view_->pointYears.isEmpty() ? nearest : view_->pointYears[nearest]) - year))
      nearest = p;
  Choose(nearest, event->position().toPoint() + QPoint(16, 16));
}

void PlanChartView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  // With the keyboard focus here, the chosen year outlasts the mouse.
  if (!hasFocus()) Choose(-1, {});
}

void PlanChartView::keyPressEvent(QKeyEvent* event) {
  const int last = Points() - 1;
  int point = chosen_;
  switch (event->key()) {
    case Qt::Key_Left: point = chosen_ < 0 ? last : std::max(chosen_ - 1, 0); break;
    case Qt::Key_Right: point = chosen_ < 0 ? 0 : std::min(chosen_ + 1, last); break;
    case Qt::Key_Home: point = 0; break;
    case Qt::Key_End: point = last; break;
    default: QChartView::keyPressEvent(event); return;
  }
  // PointAt reads view_, which may be null when there are no points.
  if (last < 0) return;
  chosen_ = -1;  // shown again even where it stays
  Choose(point, PointAt(point).toPoint());
}

void PlanChartView::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  Choose(-1, {});
}

void PlanChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  // With no view Points() is 0, so this also keeps view_ from being read while null.
  if (chosen_ < 0 || chosen_ >= Points()) return;
  const double year = view_->pointYears.isEmpty() ? chosen_ : view_->pointYears.value(chosen_);
  const QRectF plot = chart_->plotArea();
  const double x = chart_->mapToPosition(QPointF(year, chart_->amountAxis()->min())).x();
  painter->save();
  painter->setPen(QPen(colour::kBlack, 1));
  painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  painter->restore();
}

}  // namespace ui
