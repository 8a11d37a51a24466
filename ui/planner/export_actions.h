// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the planner's コピー, CSVに保存 and 印刷 do with the figures of the page
// shown, each with what the figures are of (their heading and the notes): to the clipboard, to
// a file the user names, to the printer. A failure is said in a message box
// over `parent`, and the old file is kept.

#include <QStringList>

class QTableView;
class QWidget;

namespace ui {

struct PlanView;

// The range selected in `table`, or the whole table for a single cell.
void CopyFigures(const PlanView& view, const QTableView& table, const QStringList& notes);
// `name` is offered for the file, without its suffix.
void SaveFigures(QWidget* parent, const PlanView& view, const QStringList& notes, const QString& name);
void PrintFigures(QWidget* parent, const PlanView& view, const QStringList& notes, const QString& name);

}  // namespace ui
