// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/export.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace ui {
namespace {

// The year (or the age) as a number a spreadsheet reads; a part year's term as it is.
QString YearCell(const FigureRow& row) {
  if (row.age) return QString::number(*row.age);
  return row.term.isEmpty() ? QString::number(row.year) : row.term;
}

QString Plain(const QString& figure) { return QString(figure).remove(QLatin1Char(',')); }

// Lines of fields: the header, then the rows of the span.
QList<QStringList> Lines(const PlanView& view, const TableSpan& span) {
  QList<QStringList> lines;
  QStringList header{YearHeading(view)};
  for (int c = span.firstColumn; c < span.endColumn; ++c) header << ColumnName(view.columns[c]);
  lines << header;
  for (int r = span.firstRow; r < span.endRow; ++r) {
    const FigureRow& row = view.rows[r];
    QStringList line{YearCell(row)};
    for (int c = span.firstColumn; c < span.endColumn; ++c) line << Plain(row.cells.value(c));
    lines << line;
  }
  return lines;
}

// A text is quoted always, so that a spreadsheet never reads it as a figure.
QString Quoted(const QString& field, bool text = false) {
  if (!text && !field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))) return field;
  return QLatin1Char('"') + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

TableSpan TableSpan::Whole(const PlanView& view) {
  return {0, static_cast<int>(view.rows.size()), 0, static_cast<int>(view.columns.size())};
}

QString TabSeparated(const PlanView& view, const TableSpan& span) {
  QString text;
  for (const QStringList& line : Lines(view, span)) text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
  return text;
}

QString HtmlTable(const PlanView& view, const TableSpan& span, const QStringList& caption) {
  const auto cell = [](const char* tag, const QString& text, bool figure) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), figure ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
  };
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><caption>");
  QStringList lines;
  for (const QString& line : caption) lines << line.toHtmlEscaped();
  html += lines.join(QStringLiteral("<br>")) + QStringLiteral("</caption><tr>") + cell("th", YearHeading(view), false);
  for (int c = span.firstColumn; c < span.endColumn; ++c) html += cell("th", ColumnName(view.columns[c]), false);
  html += QStringLiteral("</tr>");
  for (int r = span.firstRow; r < span.endRow; ++r) {
    const FigureRow& row = view.rows[r];
    html += QStringLiteral("<tr>") + cell("td", YearCell(row), true);
    for (int c = span.firstColumn; c < span.endColumn; ++c) html += cell("td", row.cells.value(c), true);
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

QByteArray Csv(const PlanView& view, const QStringList& notes) {
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& note : QStringList{view.heading} + notes) bytes += Quoted(note, true).toUtf8() + "\r\n";
  bytes += "\r\n";
  for (QStringList line : Lines(view, TableSpan::Whole(view))) {
    for (QString& field : line) field = Quoted(field);
    bytes += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
  }
  return bytes;
}

std::optional<QString> SaveCsv(const PlanView& view, const QStringList& notes, const QString& path) {
  QSaveFile file(path);
  // Unbuffered, so that a write the disk cannot take fails here: Qt 6.4's
  // commit() does not check the last flush of a buffer, and would put a
  // short file in the old one's place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const QByteArray bytes = Csv(view, notes);
  if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
    const QString why = file.error() != QFileDevice::NoError ? file.errorString() : kShortWrite;
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

QString WithCsvSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
}

QString SuggestedName(const QString& pageCaption, int years) {
  return QStringLiteral("zarumina-%1-%2年").arg(pageCaption).arg(years);
}

}  // namespace ui
