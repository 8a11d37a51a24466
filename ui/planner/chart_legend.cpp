// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/chart_legend.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

// Copies the name, pen and brush of a chart's area and line series and paints them as centred,
// wrapping rows of swatches and names. Places alone decides the wrapping: the height reported for
// a width and the painting both follow it, so they agree on the rows. The entries are copies, so a
// change in the chart shows only after Take is called again.
constexpr int kSwatch = 28;  // a line's sample, long enough for its dash
constexpr int kGap = 6;

}  // namespace

ChartLegend::ChartLegend(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ChartLegend::Take(const QChart& chart) {
  QList<Entry> entries;
  for (QAbstractSeries* series : chart.series()) {
    if (const auto* band = qobject_cast<QAreaSeries*>(series))
      entries.append({band->name(), band->pen(), band->brush()});
    else if (const auto* line = qobject_cast<QLineSeries*>(series))
      entries.append({line->name(), line->pen(), Qt::NoBrush});
  }
  const bool same = std::equal(entries.begin(), entries.end(), entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) {
                                 return a.name == b.name && a.pen == b.pen && a.brush == b.brush;
                               });
  // Equal entries stop here, so a repeated call costs neither a layout pass nor a repaint.
  if (same) return;
  entries_ = entries;
  updateGeometry();
  update();
}

QStringList ChartLegend::names() const {
  QStringList names;
  for (const Entry& entry : entries_) names << entry.name;
  return names;
}

int ChartLegend::EntryWidth(const Entry& entry) const {
  return kSwatch + kGap / 2 + fontMetrics().horizontalAdvance(entry.name);
}

QList<QRect> ChartLegend::Places(int width) const {
  QList<QRect> places;
  const int line = fontMetrics().height();
  int x = 0, y = 0;
  for (const Entry& entry : entries_) {
    const int wide = EntryWidth(entry);
    // An entry wider than the whole width stays on the row it opens, with no empty row above it.
    // In a width of 200, entries of 90 start at 0 and 102; the third, at 204, wraps.
    if (x > 0 && x + wide > width) {
      x = 0;
      y += line;
    }
    places.append(QRect(x, y, wide, line));
    x += wide + 2 * kGap;
  }
  return places;
}

int ChartLegend::heightForWidth(int width) const {
  const QList<QRect> places = Places(width);
  // QRect's bottom() is the last row of pixels inside it, one less than the height.
  return places.isEmpty() ? 0 : places.last().bottom() + 1;
}

QSize ChartLegend::sizeHint() const {
  int whole = 0;
  for (const Entry& entry : entries_) whole += EntryWidth(entry) + 2 * kGap;
  return {whole, heightForWidth(whole)};
}

QSize ChartLegend::minimumSizeHint() const {
  // No narrower than the widest entry, so that wrapping never has to cut a name.
  int widest = 0;
  for (const Entry& entry : entries_) widest = std::max(widest, EntryWidth(entry));
  return {widest, heightForWidth(widest)};
}

void ChartLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Centred across, as a chart's legend is.
  const QList<QRect> places = Places(width());
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    int rowEnd = 0;
    for (const QRect& place : places)
      if (place.top() == places[i].top()) rowEnd = std::max(rowEnd, place.right());
    // Both ends are last pixels, hence the 1: a row ending at 191 in a width of 200 moves right by
    // (199 - 191) / 2 = 4.
    const QRect place = places[i].translated((width() - 1 - rowEnd) / 2, 0);
    const QRect swatch(place.left(), place.top() + 3, kSwatch, place.height() - 6);
    if (entry.brush.style() != Qt::NoBrush) {
      painter.setPen(entry.pen);
      painter.setBrush(entry.brush);
      painter.drawRect(swatch);
    } else {
      painter.setPen(entry.pen);
      painter.drawLine(swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(place.adjusted(kSwatch + kGap / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.name);
  }
}

}  // namespace ui
