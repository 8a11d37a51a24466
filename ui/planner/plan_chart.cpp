// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_chart.h"

#include <QAreaSeries>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

// A label's line in its text document, with the document's margin of half
// a pixel over and under it, and the axis' padding of 4 each side.
int LabelHeight() { return static_cast<int>(std::ceil(QFontMetricsF(GothicFont(9)).height() + 1)) + 2 * 4; }

constexpr int kMostTicks = 6;
constexpr int kMargin = 4;

// Each line over the bands in a dash of its own, told apart without colour.
Qt::PenStyle DashOf(LineLook look) {
  switch (look) {
    case LineLook::Target: return Qt::DashLine;
    case LineLook::TodaysYen: return Qt::DotLine;
    case LineLook::Taxable: return Qt::DashDotLine;
  }
  return Qt::DashLine;
}

QColor ColourOf(LineLook look) { return colour::kChartOverlays[static_cast<int>(look)]; }

QList<QPointF> Points(const QList<double>& yen, double unit, const QList<double>& years) {
  QList<QPointF> points;
  points.reserve(yen.size());
  for (qsizetype i = 0; i < yen.size(); ++i)
    points.append({years.isEmpty() ? static_cast<double>(i) : years[i], yen[i] / unit});
  return points;
}

// What the bands stand on, and each band's top.
QList<QList<double>> Stacked(const PlanView& view) {
  QList<QList<double>> edges{QList<double>(view.series.first().yen.size(), 0.0)};
  for (const ChartSeries& series : view.series) {
    QList<double> above = edges.last();
    for (qsizetype i = 0; i < above.size(); ++i) above[i] += series.yen.value(i);
    edges << above;
  }
  return edges;
}

void Range(const PlanView& view, double& smallest, double& largest) {
  const bool stacked = view.chart == ChartKind::StackedBands;
  smallest = stacked ? 0 : view.series.first().yen.value(0);
  largest = 0;
  if (stacked) {
    for (const QList<double>& edge : Stacked(view))
      for (const double yen : edge) smallest = std::min(smallest, yen), largest = std::max(largest, yen);
  } else {
    for (const ChartSeries& series : view.series)
      for (const double yen : series.yen) smallest = std::min(smallest, yen), largest = std::max(largest, yen);
  }
  for (const ChartSeries& overlay : view.overlays)
    for (const double yen : overlay.yen) largest = std::max(largest, yen);
  if (view.ranges) {
    for (const double yen : view.ranges->p95) largest = std::max(largest, yen);
    for (const double yen : view.ranges->p5) smallest = std::min(smallest, yen);
  }
}

double LastYear(const PlanView& view) {
  return view.pointYears.isEmpty() ? static_cast<double>(view.series.first().yen.size() - 1) : view.pointYears.last();
}

}  // namespace

AmountScale ScaleFor(double smallestYen, double largestYen) {
  // 億円 from a hundred million, so that the labels stay short.
  const bool oku = std::max(std::abs(smallestYen), std::abs(largestYen)) >= 1e8;
  AmountScale scale{oku ? 1e8 : 1e4, oku ? QStringLiteral("億円") : QStringLiteral("万円"), 0, 1, 1, 0};
  const double bottom = smallestYen / scale.unitYen, top = largestYen / scale.unitYen;
  const double span = std::max(top - bottom, 1e-4);
  // The smallest round step that leaves no more than five intervals, each
  // edge on a step and the highest figure below the top edge, not on it.
  // A round step is at most 2.5 times the one before, which left six or
  // more: this one leaves three at least.
  constexpr std::array<double, 4> kRound{1, 2, 2.5, 5};
  for (double power = std::pow(10.0, std::floor(std::log10(span / 5)) - 1);; power *= 10)
    for (const double round : kRound) {
      const double step = round * power;
      const double low = std::floor(bottom / step + 1e-9) * step;
      const double high = (std::floor(top / step + 1e-9) + 1) * step;
      if ((high - low) / step > 5.5) continue;
      scale.low = low;
      scale.high = high;
      scale.step = step;
      // As many decimals as the step has: 2.5, 0.25.
      for (double shifted = step; scale.decimals < 4 && std::abs(shifted - std::round(shifted)) > 1e-6;
           shifted *= 10)
        ++scale.decimals;
      return scale;
    }
}

PlanChart::PlanChart() {
  legend()->setFont(GothicFont(9));
  // Below the plot, in one row: the plot keeps the height for itself.
  legend()->setAlignment(Qt::AlignBottom);
  setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  // Those margins alone, not the graphics layout's too: a short chart keeps
  // the height for its plot.
  layout()->setContentsMargins(0, 0, 0, 0);
  setBackgroundBrush(Qt::white);
  // Grouped in threes as the figures are: the axis labels follow the locale.
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setLocalizeNumbers(true);
  years_ = new QValueAxis(this);
  // The unit in each label rather than a title under them: a short chart
  // keeps that line for its plot.
  years_->setTitleVisible(false);
  years_->setTickType(QValueAxis::TicksDynamic);
  amounts_ = new QValueAxis(this);
  // The fonts before the axes join the chart, whose theme would otherwise
  // load and lay out fonts of its own for them first.
  for (QValueAxis* axis : {years_, amounts_}) {
    axis->setLabelsFont(GothicFont(9));
    axis->setTitleFont(GothicFont(9));
  }
  addAxis(years_, Qt::AlignBottom);
  addAxis(amounts_, Qt::AlignLeft);
  Style();
  years_->hide();
  amounts_->hide();
}

int PlanChart::LeastPlotHeight() { return kMostTicks * LabelHeight(); }

// Under the plot the years' labels; over it, half an amount's label that
// stands out above the top tick; and the margins.
int PlanChart::LeastHeight() { return LeastPlotHeight() + LabelHeight() * 3 / 2 + 2 * kMargin; }

void PlanChart::Style() {
  for (QValueAxis* axis : {years_, amounts_}) {
    axis->setLabelsColor(colour::kBlack);
    axis->setTitleBrush(colour::kBlack);
    axis->setGridLineColor(highContrast_ ? colour::kChartGridHighContrast : colour::kChartGrid);
    axis->setLinePenColor(highContrast_ ? colour::kBlack : colour::kDark);
  }
}

void PlanChart::SetHighContrast(bool on) {
  if (on == highContrast_) return;
  highContrast_ = on;
  Style();
  // The series take their pens anew.
  shape_.clear();
}

QStringList PlanChart::Shape(const PlanView& view) const {
  QStringList shape{view.chart == ChartKind::StackedBands ? QStringLiteral("bands") : QStringLiteral("lines")};
  for (const ChartSeries& series : view.series) shape << series.name;
  shape << view.topName;
  for (const ChartSeries& overlay : view.overlays) shape << overlay.name;
  for (const ChartMark& mark : view.marks) shape << mark.name;
  if (view.ranges) shape << QStringLiteral("ranges");
  return shape;
}

void PlanChart::Show(const PlanView* view) {
  if (view == nullptr || view->rows.isEmpty() || view->series.isEmpty()) {
    removeAllSeries();
    shape_.clear();
    years_->hide();
    amounts_->hide();
    return;
  }
  const QStringList shape = Shape(*view);
  Scale(*view);
  if (shape != shape_) {
    Build(*view);
    shape_ = shape;
  } else {
    Move(*view);
  }
}

void PlanChart::Scale(const PlanView& view) {
  double smallest = 0, largest = 0;
  Range(view, smallest, largest);
  const AmountScale scale = ScaleFor(smallest, largest);
  amounts_->setRange(scale.low, scale.high);
  amounts_->setTickCount(scale.ticks());
  amounts_->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
  amounts_->setTitleText(scale.unitName);
  amounts_->setProperty("unitYen", scale.unitYen);
  // From the start, year 0 or the saver's age then, which labels the first tick.
  const double first = view.pointYears.isEmpty() ? 0 : view.pointYears.first();
  const int years = std::max(static_cast<int>(std::ceil(LastYear(view) - first - 1e-9)), 1);
  years_->setRange(first, first + years);
  years_->setTickAnchor(first);
  years_->setLabelFormat(view.byAge ? QStringLiteral("%.0f歳") : QStringLiteral("%.0f年"));
  years_->setTickInterval(years <= 10 ? 1 : years <= 25 ? 5 : years <= 50 ? 10 : years <= 100 ? 20 : 50);
  years_->show();
  amounts_->show();
}

void PlanChart::Build(const PlanView& view) {
  ++builds_;
  removeAllSeries();
  const double unit = amounts_->property("unitYen").toDouble();
  const double width = highContrast_ ? 3 : 2;
  QList<QAbstractSeries*> drawn;
  const auto line = [&](const QString& name, const QList<double>& yen, const QPen& pen) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(Points(yen, unit, view.pointYears));
    series->setPen(pen);
    drawn << series;
  };
  if (view.chart == ChartKind::Lines) {
    for (qsizetype s = 0; s < view.series.size(); ++s)
      line(view.series[s].name, view.series[s].yen,
           QPen(colour::kChartSeries[s % std::size(colour::kChartSeries)], width));
  } else {
    const QList<QList<double>> edges = Stacked(view);
    for (qsizetype s = 0; s < view.series.size(); ++s) {
      auto* upper = new QLineSeries, *lower = new QLineSeries;
      upper->replace(Points(edges[s + 1], unit, view.pointYears));
      lower->replace(Points(edges[s], unit, view.pointYears));
      auto* band = new QAreaSeries(upper, lower);
      // A band does not own its edges.
      upper->setParent(band);
      lower->setParent(band);
      band->setName(view.series[s].name);
      const QColor colour = colour::kChartBands[s % std::size(colour::kChartBands)];
      // Pale, so that the lines over it stand clear; bordered in high contrast.
      band->setColor(highContrast_ ? colour : colour.lighter(150));
      band->setBorderColor(highContrast_ ? colour::kBlack : colour);
      band->setPen(QPen(highContrast_ ? colour::kBlack : colour, 1));
      drawn << band;
    }
    line(view.topName, edges.last(), QPen(colour::kChartTop, width + 0.5));
  }
  if (view.ranges) {
    // Over the plan's own figures: its ranges, see-through, and the median.
    const int* alphas = highContrast_ ? colour::kRangeAlphasHighContrast : colour::kRangeAlphas;
    for (const auto& [name, lower, upper, alpha] :
         {std::tuple{QStringLiteral("5〜95％"), &view.ranges->p5, &view.ranges->p95, alphas[0]},
          std::tuple{QStringLiteral("25〜75％"), &view.ranges->p25, &view.ranges->p75, alphas[1]}}) {
      auto* top = new QLineSeries, *bottom = new QLineSeries;
      top->replace(Points(*upper, unit, view.pointYears));
      bottom->replace(Points(*lower, unit, view.pointYears));
      auto* band = new QAreaSeries(top, bottom);
      top->setParent(band);
      bottom->setParent(band);
      band->setName(name);
      QColor fill = colour::kChartRange;
      fill.setAlpha(alpha);
      band->setColor(fill);
      band->setPen(QPen(highContrast_ ? colour::kBlack : colour::kChartRange, 1));
      drawn << band;
    }
    line(QStringLiteral("中央値"), view.ranges->p50,
         QPen(highContrast_ ? colour::kChartMedianHighContrast : colour::kChartMedian, width + 0.5));
  }
  for (const ChartSeries& overlay : view.overlays) {
    QPen pen(ColourOf(overlay.look), width + 0.5, DashOf(overlay.look));
    pen.setCapStyle(Qt::FlatCap);
    line(overlay.name, overlay.yen, pen);
  }
  for (qsizetype m = 0; m < view.marks.size(); ++m) {
    auto* upright = new QLineSeries;
    upright->setName(view.marks[m].name);
    upright->append(view.marks[m].year, amounts_->min());
    upright->append(view.marks[m].year, amounts_->max());
    // A second mark (where a drawdown that ran out had started) told apart by its dash.
    upright->setPen(QPen(colour::kChartMark, width, m == 0 ? Qt::DashDotDotLine : Qt::DotLine));
    drawn << upright;
  }
  for (QAbstractSeries* series : drawn) {
    addSeries(series);
    series->attachAxis(years_);
    series->attachAxis(amounts_);
  }
}

void PlanChart::Move(const PlanView& view) {
  const double unit = amounts_->property("unitYen").toDouble();
  const QList<QAbstractSeries*> drawn = series();
  qsizetype at = 0;
  const auto next = [&] { return drawn.value(at++); };
  if (view.chart == ChartKind::Lines) {
    for (const ChartSeries& s : view.series)
      static_cast<QLineSeries*>(next())->replace(Points(s.yen, unit, view.pointYears));
  } else {
    const QList<QList<double>> edges = Stacked(view);
    for (qsizetype s = 0; s < view.series.size(); ++s) {
      auto* band = static_cast<QAreaSeries*>(next());
      band->upperSeries()->replace(Points(edges[s + 1], unit, view.pointYears));
      band->lowerSeries()->replace(Points(edges[s], unit, view.pointYears));
    }
    static_cast<QLineSeries*>(next())->replace(Points(edges.last(), unit, view.pointYears));
  }
  if (view.ranges) {
    for (const auto& [lower, upper] : {std::pair{&view.ranges->p5, &view.ranges->p95},
                                       std::pair{&view.ranges->p25, &view.ranges->p75}}) {
      auto* band = static_cast<QAreaSeries*>(next());
      band->upperSeries()->replace(Points(*upper, unit, view.pointYears));
      band->lowerSeries()->replace(Points(*lower, unit, view.pointYears));
    }
    static_cast<QLineSeries*>(next())->replace(Points(view.ranges->p50, unit, view.pointYears));
  }
  for (const ChartSeries& overlay : view.overlays)
    static_cast<QLineSeries*>(next())->replace(Points(overlay.yen, unit, view.pointYears));
  for (const ChartMark& mark : view.marks)
    static_cast<QLineSeries*>(next())->replace(
        QList<QPointF>{{mark.year, amounts_->min()}, {mark.year, amounts_->max()}});
}

QString ChartDescription(const PlanView& view) {
  QStringList parts;
  for (const ChartSeries& series : view.series)
    parts << QStringLiteral("%1 %2円").arg(series.name, series.finalText);
  if (!view.topName.isEmpty()) parts << QStringLiteral("%1 %2円").arg(view.topName, view.topText);
  for (const ChartSeries& overlay : view.overlays)
    parts << QStringLiteral("%1 %2円（%3）")
                 .arg(overlay.name, overlay.finalText,
                      DashOf(overlay.look) == Qt::DashLine  ? QStringLiteral("破線")
                      : DashOf(overlay.look) == Qt::DotLine ? QStringLiteral("点線")
                                                            : QStringLiteral("一点鎖線"));
  for (const ChartMark& mark : view.marks) parts << mark.name + QStringLiteral("（縦の線）");
  if (view.ranges) parts << view.ranges->description;
  return (view.rows.isEmpty() ? QStringLiteral("0年") : RowHeading(view.rows.last())) + QStringLiteral("後：") +
         parts.join(QStringLiteral("、"));
}

QString PointFigures(const PlanView& view, int point) {
  QStringList lines;
  if (point <= 0 || point > view.rows.size()) {
    // The start: no row of the table holds it.
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    lines << (view.byAge ? QStringLiteral("%1歳").arg(view.pointYears.value(0)) : QStringLiteral("0年"));
    for (const ChartSeries& series : view.series)
      lines << QStringLiteral("%1 %2円").arg(series.name, locale.toString(static_cast<qlonglong>(series.yen.value(0))));
    return lines.join(QLatin1Char('\n'));
  }
  const FigureRow& row = view.rows[point - 1];
  lines << RowHeading(row);
  for (qsizetype c = 0; c < view.columns.size(); ++c)
    lines << QStringLiteral("%1 %2").arg(ColumnName(view.columns[c]), row.cells.value(c));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
