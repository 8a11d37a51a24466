// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart's legend under it: each series' swatch (a band's colour, a
// line's colour in its own dash) and its whole name, wrapped between
// entries rather than cut, as Qt Charts' own legend would cut them.

#include <QList>
#include <QPen>
#include <QWidget>

class QChart;

namespace ui {

class ChartLegend : public QWidget {
  Q_OBJECT

 public:
  explicit ChartLegend(QWidget* parent);

  // The entries of the series `chart` shows, in its order.
  void Take(const QChart& chart);
  QStringList names() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Entry {
    QString name;
    QPen pen;       // a line's; a band's border
    QBrush brush;   // a band's fill; none for a line
  };
  int EntryWidth(const Entry& entry) const;
  // Where each entry stands in `width`.
  QList<QRect> Places(int width) const;

  QList<Entry> entries_;
};

}  // namespace ui
