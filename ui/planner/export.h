// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlanView's table taken out of the program: as tab-separated text for the
// clipboard and as a CSV file, both with the figures' group marks left out,
// so that a spreadsheet reads them as numbers.

#include <QByteArray>
#include <QString>
#include <optional>

#include "ui/planner/plan_view.h"

namespace ui {

// The rows and figure columns to take, each a half-open range.
struct TableSpan {
  int firstRow, endRow;
  int firstColumn, endColumn;

  static TableSpan Whole(const PlanView& view);
};

// A header row, then a row per year; the year comes first on every row.
QString TabSeparated(const PlanView& view, const TableSpan& span);

// The same as an HTML table, its caption the lines given (the inputs and the
// convention), the figures as shown.
QString HtmlTable(const PlanView& view, const TableSpan& span, const QStringList& caption);

// The same as CSV: UTF-8 with a byte-order mark, so that spreadsheets set to
// Japanese read it as UTF-8, lines ended by CR LF. What the figures are of
// comes first, their heading and then `notes` (the inputs' convention), a
// quoted text a line, which a spreadsheet reads as text, and an empty line
// after them; then the columns as copied.
QByteArray Csv(const PlanView& view, const QStringList& notes);

// Writes the CSV through a temporary file beside `path`, renamed over it
// only once every byte is on the disk: why it failed, or nothing. A failure
// leaves the old file as it was.
std::optional<QString> SaveCsv(const PlanView& view, const QStringList& notes, const QString& path);

// The name typed in the save dialog with the ".csv" its filter promises,
// when it has no suffix of its own.
QString WithCsvSuffix(const QString& path);

// Why a write failed when the system gave no reason of its own.
inline const QString kShortWrite =
    QStringLiteral("ファイルを最後まで書き込めませんでした。ディスクの空きを確かめてください。");

// A name to offer for what is saved or printed, such as zarumina-積立-20年.
QString SuggestedName(const QString& pageCaption, int years);

}  // namespace ui
