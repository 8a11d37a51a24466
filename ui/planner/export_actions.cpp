// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/export_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <algorithm>
#include <climits>

#include "ui/planner/export.h"
#include "ui/planner/print.h"

namespace ui {
namespace {

// A save that failed: where, that a file there before is untouched (only
// when there was one), and why.
QString NotSaved(const QString& path, bool existed, const QString& why) {
  return QStringLiteral("%1 に保存できませんでした。%2\n%3")
      .arg(QDir::toNativeSeparators(path), existed ? QStringLiteral("元のファイルはそのままです。") : QString(), why);
}

}  // namespace

void CopyFigures(const PlanView& view, const QTableView& table, const QStringList& notes) {
  // One cell selected is where a click left the caret, not a choice: the
  // whole table is copied unless a range is selected.
  TableSpan span = TableSpan::Whole(view);
  const QModelIndexList selected = table.selectionModel()->selectedIndexes();
  if (selected.size() > 1) {
    span = {INT_MAX, -1, INT_MAX, -1};
    for (const QModelIndex& index : selected) {
      span.firstRow = std::min(span.firstRow, index.row());
      span.endRow = std::max(span.endRow, index.row() + 1);
      span.firstColumn = std::min(span.firstColumn, index.column());
      span.endColumn = std::max(span.endColumn, index.column() + 1);
    }
  }
  // Tab-separated for a spreadsheet's cells; HTML, with what the figures are
  // of, for a document.
  auto* data = new QMimeData;
  data->setText(TabSeparated(view, span));
  data->setHtml(HtmlTable(view, span, QStringList{view.heading} + notes));
  QApplication::clipboard()->setMimeData(data);
}

void SaveFigures(QWidget* parent, const PlanView& view, const QStringList& notes, const QString& name) {
  const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("CSVに保存"),
                                                    QDir::home().filePath(name + ".csv"),
                                                    QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const QString named = WithCsvSuffix(path);
  const bool existed = QFileInfo::exists(named);
  if (const std::optional<QString> why = SaveCsv(view, notes, named))
    QMessageBox::warning(parent, QStringLiteral("CSVに保存"), NotSaved(named, existed, *why));
}

void PrintFigures(QWidget* parent, const PlanView& view, const QStringList& notes, const QString& name) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // The name the print dialog offers for a PDF file.
  printer.setDocName(name);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString file = printer.outputFileName();
  const bool existed = !file.isEmpty() && QFileInfo::exists(file);
  if (const std::optional<QString> why = PrintPlan(printer, view, notes))
    QMessageBox::warning(parent, QStringLiteral("印刷"), file.isEmpty() ? *why : NotSaved(file, existed, *why));
}

}  // namespace ui
