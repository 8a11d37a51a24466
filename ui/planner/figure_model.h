// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView's table for a QTableView: a row per year, its heading the year,
// each cell the core's figure text, right-aligned as figures are.

#include <QAbstractTableModel>

class QHeaderView;

#include "ui/planner/plan_view.h"

namespace ui {

class FigureModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Show(const PlanView& view);
  void Clear();
  // A column's heading at its narrowest in `header` in `font`: a line a word.
  int HeadingWidth(int column, const QHeaderView* header, const QFont& font) const;
  // Each heading in as few lines as its column's width allows, never
  // breaking a word.
  void FitHeadings(const QList<int>& widths, const QHeaderView* header);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList columns_;
  QStringList shown_;  // each heading as shown, in lines
  QList<FigureRow> rows_;
  QList<QStringList> meanings_;
  int reachedRow_ = -1;
  int markedRow_ = -1;
  QString markedNote_;
};

}  // namespace ui
