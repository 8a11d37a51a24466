// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/figure_model.h"

#include <QFont>
#include <QHeaderView>
#include <QStyleOptionHeader>

#include "ui/widgets/colour.h"

namespace ui {

void FigureModel::Show(const PlanView& view) {
  beginResetModel();
  if (columns_ != view.columns) {
    shown_.clear();
    for (const QString& column : view.columns) shown_ << ColumnLines(column).join(QLatin1Char('\n'));
  }
  columns_ = view.columns;
  rows_ = view.rows;
  meanings_ = view.meanings;
  reachedRow_ = view.reachedRow;
  markedRow_ = view.markedRow;
  markedNote_ = view.markedNote;
  endResetModel();
  // The header measures its height again: the headings may take more lines.
  if (!columns_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
}

void FigureModel::Clear() {
  beginResetModel();
  columns_.clear();
  shown_.clear();
  rows_.clear();
  meanings_.clear();
  reachedRow_ = -1;
  markedRow_ = -1;
  endResetModel();
}

int FigureModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FigureModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant FigureModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return rows_[index.row()].cells.value(index.column());
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The first year that reaches the target, in bold and said so.
    case Qt::FontRole:
      if (index.row() != reachedRow_) return {};
      {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
      QStringList notes;
      if (const QString meaning = meanings_.value(index.row()).value(index.column()); !meaning.isEmpty())
        notes << meaning;
      if (index.row() == reachedRow_) notes << kReachesTarget;
      if (index.row() == markedRow_) notes << markedNote_;
      return notes.isEmpty() ? QVariant() : notes.join(QStringLiteral("、"));
    }
    // The row of a month marked in the chart, shaded as the chart's mark.
    case Qt::BackgroundRole: return index.row() == markedRow_ ? QVariant(colour::kMarkedRow) : QVariant();
    case Qt::ForegroundRole: return index.row() == markedRow_ ? QVariant(colour::kBlack) : QVariant();
    default: return {};
  }
}

namespace {

int HeaderWidth(const QString& text, const QHeaderView* header, const QFont& font) {
  QStyleOptionHeader option;
  option.initFrom(header);
  // In bold, as the header measures a section's text (QHeaderView::sectionSizeFromContents).
  QFont bold = font;
  bold.setBold(true);
  option.fontMetrics = QFontMetrics(bold);
  option.text = text;
  return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

}  // namespace

int FigureModel::HeadingWidth(int column, const QHeaderView* header, const QFont& font) const {
  return HeaderWidth(ColumnLines(columns_.value(column)).join(QLatin1Char('\n')), header, font);
}

void FigureModel::FitHeadings(const QList<int>& widths, const QHeaderView* header) {
  bool changed = false;
  for (qsizetype c = 0; c < columns_.size() && c < widths.size(); ++c) {
    // The words of a line taken as far as they fit, a word never broken:
    // as few lines as the width allows. A word keeps the space before it
    // within a line, not at a line's start.
    QStringList lines;
    QString word, space;
    const auto take = [&] {
      if (word.isEmpty()) return;
      const QString longer = lines.isEmpty() ? word : lines.last() + space + word;
      if (!lines.isEmpty() && HeaderWidth(longer, header, header->font()) <= widths[c])
        lines.last() = longer;
      else
        lines << word;
      word.clear();
    };
    for (const QChar ch : columns_[c]) {
      if (ch == kWordBreak || ch == QLatin1Char(' ')) {
        take();
        space = ch == QLatin1Char(' ') ? QStringLiteral(" ") : QString();
      } else {
        word += ch;
      }
    }
    take();
    const QString shown = lines.join(QLatin1Char('\n'));
    changed = changed || shown != shown_.value(c);
    if (c < shown_.size()) shown_[c] = shown;
  }
  if (changed) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
}

QVariant FigureModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
    if (role == Qt::TextAlignmentRole && orientation == Qt::Vertical)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  // On screen, a long heading takes more lines, leaving the column as wide
  // as its figures.
  if (orientation == Qt::Horizontal)
    return role == Qt::DisplayRole ? shown_.value(section) : ColumnName(columns_.value(section));
  if (section < 0 || section >= rows_.size()) return {};
  return RowHeading(rows_[section]);
}

}  // namespace ui
