// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetrics>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

struct Unit {
  double yen;
  QString name;
};

// 万円 up to a hundred million, 億円 beyond, so that labels stay short.
Unit UnitFor(double largestYen) {
  if (largestYen >= 1e8) return {1e8, QStringLiteral("億円")};
  return {1e4, QStringLiteral("万円")};
}

// The points at the years given, or at 0, 1, 2 ...
QLineSeries* Line(const QList<double>& yen, double unit, const QList<double>& years) {
  auto* line = new QLineSeries;
  for (qsizetype i = 0; i < yen.size(); ++i)
    line->append(years.isEmpty() ? static_cast<double>(i) : years[i], yen[i] / unit);
  return line;
}

QValueAxis* YearAxis(double lastYear) {
  const int years = std::max(static_cast<int>(std::ceil(lastYear)), 1);
  auto* axis = new QValueAxis;
  axis->setRange(0, years);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(years <= 10 ? 1 : years <= 25 ? 5 : years <= 50 ? 10 : years <= 100 ? 20 : 50);
  axis->setLabelFormat(QStringLiteral("%.0f"));
  axis->setTitleText(QStringLiteral("年"));
  return axis;
}

QValueAxis* AmountAxis(double smallest, double largest, const Unit& unit) {
  auto* axis = new QValueAxis;
  axis->setRange(smallest / unit.yen, std::max(largest / unit.yen, smallest / unit.yen + 1.0));
  axis->applyNiceNumbers();
  const double step = (axis->max() - axis->min()) / std::max(axis->tickCount() - 1, 1);
  const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  axis->setTitleText(unit.name);
  return axis;
}

void Style(QAbstractAxis* axis) {
  axis->setLabelsFont(GothicFont(9));
  axis->setTitleFont(GothicFont(9));
  axis->setLabelsColor(colour::kBlack);
  axis->setTitleBrush(colour::kBlack);
  axis->setGridLineColor(colour::kChartGrid);
  axis->setLinePenColor(colour::kDark);
}

}  // namespace

void DrawPlan(QChart& chart, const PlanView* view) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  if (view == nullptr || view->rows.isEmpty()) return;

  // Grouped in threes as the figures are: the axis labels follow the locale.
  chart.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  chart.setLocalizeNumbers(true);
  const qsizetype points = view->series.first().yen.size();
  // Bands stand on zero; lines are drawn over the range they take, so that
  // the schemes stand apart.
  const bool stacked = view->chart == ChartKind::StackedBands;
  QList<double> top(points, 0.0);
  double largest = 0;
  double smallest = stacked ? 0 : view->series.first().yen.first();
  for (const ChartSeries& series : view->series)
    for (qsizetype i = 0; i < points; ++i) {
      const double height = stacked ? top[i] + series.yen[i] : series.yen[i];
      if (stacked) top[i] = height;
      largest = std::max(largest, height);
      smallest = std::min(smallest, height);
    }
  for (const ChartSeries& overlay : view->overlays)
    for (const double yen : overlay.yen) largest = std::max(largest, yen);
  const Unit unit = UnitFor(largest);

  QList<QAbstractSeries*> drawn;
  QList<double> below(points, 0.0);
  for (qsizetype s = 0; s < view->series.size(); ++s) {
    const ChartSeries& series = view->series[s];
    const QColor colour = colour::kChartSeries[s % std::size(colour::kChartSeries)];
    if (!stacked) {
      QLineSeries* line = Line(series.yen, unit.yen, view->pointYears);
      line->setName(series.name);
      line->setPen(QPen(colour, 2));
      drawn << line;
      continue;
    }
    QList<double> above = below;
    for (qsizetype i = 0; i < points; ++i) above[i] += series.yen[i];
    QLineSeries* upper = Line(above, unit.yen, view->pointYears);
    QLineSeries* lower = Line(below, unit.yen, view->pointYears);
    auto* band = new QAreaSeries(upper, lower);
    // A band does not own its edges.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(series.name);
    band->setColor(colour.lighter(160));
    band->setBorderColor(colour);
    drawn << band;
    below = above;
  }
  if (stacked) {
    QLineSeries* balance = Line(below, unit.yen, view->pointYears);
    balance->setName(view->topName);
    balance->setPen(QPen(colour::kChartTop, 2));
    drawn << balance;
  }
  // A target and today's yen as dashed lines over the figures.
  for (qsizetype o = 0; o < view->overlays.size(); ++o) {
    QLineSeries* line = Line(view->overlays[o].yen, unit.yen, view->pointYears);
    line->setName(view->overlays[o].name);
    line->setPen(QPen(colour::kChartOverlays[o % std::size(colour::kChartOverlays)], 2, Qt::DashLine));
    drawn << line;
  }

  QValueAxis* years =
      YearAxis(view->pointYears.isEmpty() ? static_cast<double>(points - 1) : view->pointYears.last());
  QValueAxis* amounts = AmountAxis(smallest, largest, unit);
  // A marked month upright across the whole plot.
  for (const ChartMark& mark : view->marks) {
    auto* line = new QLineSeries;
    line->append(mark.year, amounts->min());
    line->append(mark.year, amounts->max());
    line->setName(mark.name);
    line->setPen(QPen(colour::kChartMark, 2, Qt::DashDotLine));
    drawn << line;
  }
  chart.addAxis(years, Qt::AlignBottom);
  chart.addAxis(amounts, Qt::AlignLeft);
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(years), static_cast<QAbstractAxis*>(amounts)})
    Style(axis);
  for (QAbstractSeries* series : drawn) {
    chart.addSeries(series);
    series->attachAxis(years);
    series->attachAxis(amounts);
  }
  // As many of the nice steps labelled as the plot's height has room for,
  // never one label over another: a short chart labels every second step.
  const int steps = std::max(amounts->tickCount() - 1, 1);
  const auto fit = [amounts, steps](const QRectF& area) {
    if (area.isEmpty()) return;
    const int room = static_cast<int>(area.height() / (QFontMetrics(amounts->labelsFont()).height() * 2));
    int shown = steps;
    while (shown > 1 && (shown > room || steps % shown != 0)) --shown;
    amounts->setTickCount(shown + 1);
  };
  // Now, for a chart already laid out, and again whenever its plot resizes.
  fit(chart.plotArea());
  QObject::connect(&chart, &QChart::plotAreaChanged, amounts, fit);
}

QString ChartDescription(const PlanView& view) {
  QStringList parts;
  for (const ChartSeries& series : view.series)
    parts << QStringLiteral("%1 %2円").arg(series.name, series.finalText);
  if (!view.topName.isEmpty()) parts << QStringLiteral("%1 %2円").arg(view.topName, view.topText);
  for (const ChartSeries& overlay : view.overlays)
    parts << QStringLiteral("%1 %2円（破線）").arg(overlay.name, overlay.finalText);
  for (const ChartMark& mark : view.marks) parts << mark.name + QStringLiteral("（縦の線）");
  return (view.rows.isEmpty() ? QStringLiteral("0年") : RowHeading(view.rows.last())) + QStringLiteral("後：") +
         parts.join(QStringLiteral("、"));
}

}  // namespace ui
