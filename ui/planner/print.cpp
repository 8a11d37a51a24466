// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/print.h"

#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <numeric>

#include "ui/fonts.h"
#include "ui/planner/export.h"
#include "ui/planner/plan_chart.h"

namespace ui {
namespace {

constexpr double kTablePoints = 9;
constexpr int kHeaderLines = 3;

// Points, whatever the fonts' families: the printer's resolution decides
// the pixels.
QFont PrintFont(double points, bool bold = false) {
  QFont font = GothicFont(points);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

class Page {
 public:
  Page(QPrinter& printer, QPainter& painter)
      : printer_(printer), painter_(painter), area_(printer.pageLayout().paintRectPixels(printer.resolution())) {
    area_.moveTo(0, 0);
  }

  int width() const { return area_.width(); }
  int roomLeft() const { return area_.height() - y_; }

  // Takes a block of this height, on a new page if it does not fit here.
  int Take(int height) {
    if (y_ > 0 && height > roomLeft()) {
      printer_.newPage();
      y_ = 0;
    }
    const int top = y_;
    y_ += height;
    return top;
  }
  void Lines(const QString& text, const QFont& font) {
    painter_.setFont(font);
    const QRect room(0, 0, width(), area_.height());
    const QRect used = painter_.boundingRect(room, Qt::TextWordWrap, text);
    const int top = Take(used.height());
    painter_.drawText(QRect(0, top, width(), used.height()), Qt::TextWordWrap, text);
  }

 private:
  QPrinter& printer_;
  QPainter& painter_;
  QRect area_;
  int y_ = 0;
};

struct Layout {
  QFont font;
  QList<int> widths;  // the year's column first
};

// Columns as wide as their widest figure, the font made smaller where the
// whole table would not fit across the page: a figure is never cut.
Layout TableLayout(const PlanView& view, QPainter& painter, int pageWidth) {
  Layout layout{PrintFont(kTablePoints), {}};
  for (;;) {
    const QFontMetrics metrics(layout.font, painter.device());
    const int padding = metrics.averageCharWidth();
    layout.widths = {metrics.horizontalAdvance(QStringLiteral("50年")) + 2 * padding};
    for (qsizetype c = 0; c < view.columns.size(); ++c) {
      int widest = metrics.horizontalAdvance(QStringLiteral("利回り(％)"));
      for (const FigureRow& row : view.rows) widest = std::max(widest, metrics.horizontalAdvance(row.cells.value(c)));
      layout.widths << widest + 2 * padding;
    }
    const int total = std::accumulate(layout.widths.begin(), layout.widths.end(), 0);
    if (total <= pageWidth || layout.font.pointSizeF() <= 4) {
      // What is left over goes to the figure columns evenly.
      const int spare = std::max(0, pageWidth - total) / static_cast<int>(layout.widths.size());
      for (int& width : layout.widths) width += spare;
      return layout;
    }
    layout.font.setPointSizeF(layout.font.pointSizeF() * pageWidth / total * 0.98);
  }
}

void DrawRow(QPainter& painter, const Layout& layout, int top, int height, const QStringList& cells,
             Qt::Alignment alignment) {
  int x = 0;
  const QFontMetrics metrics(painter.font(), painter.device());
  const int padding = metrics.averageCharWidth();
  for (qsizetype c = 0; c < cells.size(); ++c) {
    const QRect cell(x, top, layout.widths[c], height);
    painter.drawRect(cell);
    painter.drawText(cell.adjusted(padding, 0, -padding, 0), static_cast<int>(alignment) | Qt::TextWordWrap,
                     cells[c]);
    x += layout.widths[c];
  }
}

void DrawTable(Page& page, QPainter& painter, const PlanView& view) {
  const Layout layout = TableLayout(view, painter, page.width());
  painter.setFont(layout.font);
  const QFontMetrics metrics(layout.font, painter.device());
  const int rowHeight = metrics.height() * 3 / 2;
  const int headerHeight = metrics.height() * kHeaderLines + metrics.height() / 2;
  const QStringList header = QStringList{kYearHeading} + view.columns;
  const auto drawHeader = [&](int top) { DrawRow(painter, layout, top, headerHeight, header, Qt::AlignCenter); };

  for (qsizetype r = 0; r < view.rows.size(); ++r) {
    int top;
    if (r == 0 || rowHeight > page.roomLeft()) {
      // The header on every page, never without a row under it.
      top = page.Take(headerHeight + rowHeight);
      drawHeader(top);
      top += headerHeight;
    } else {
      top = page.Take(rowHeight);
    }
    const FigureRow& row = view.rows[r];
    DrawRow(painter, layout, top, rowHeight, QStringList{QStringLiteral("%1年").arg(row.year)} + row.cells,
            Qt::AlignRight | Qt::AlignVCenter);
  }
}

void DrawChart(Page& page, QPainter& painter, const PlanView& view) {
  const int height = page.width() * 3 / 5;
  const int top = page.Take(height);
  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);
  chart->resize(800, 480);
  chart->legend()->setFont(GothicFont(9));
  DrawPlan(*chart, &view);
  // A chart lays out its axes and legend from posted events.
  QCoreApplication::sendPostedEvents();
  scene.setSceneRect(chart->rect());
  scene.render(&painter, QRectF(0, top, page.width(), height), chart->rect());
}

bool Paint(QPrinter& printer, const PlanView& view, const QStringList& notes) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  Page page(printer, painter);
  page.Lines(QStringLiteral("ザルミナ 推移表"), PrintFont(14, true));
  page.Lines(view.heading, PrintFont(10));
  for (const QString& note : notes) page.Lines(note, PrintFont(10));
  page.Take(QFontMetrics(PrintFont(10), &printer).height());
  DrawTable(page, painter, view);
  page.Take(QFontMetrics(PrintFont(10), &printer).height());
  DrawChart(page, painter, view);
  return painter.end();
}

// A PDF file ends with its end-of-file marker; one cut short does not.
bool IsWholePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
  file.seek(file.size() - 16);
  return file.read(16).trimmed().endsWith("%%EOF");
}

const QString kNotStarted = QStringLiteral("印刷を始められませんでした。");

std::optional<QString> PrintPdf(QPrinter& printer, const PlanView& view, const QStringList& notes) {
  const QString target = printer.outputFileName();
  // Beside the target, so that the rename stays on one file system.
  QTemporaryFile written(target + QStringLiteral(".XXXXXX"));
  if (!written.open()) return written.errorString();
  written.close();
  printer.setOutputFileName(written.fileName());
  const bool painted = Paint(printer, view, notes);
  printer.setOutputFileName(target);
  if (!painted) return kNotStarted;
  if (!IsWholePdf(written.fileName())) return kShortWrite;
  const QFile::Permissions kept = QFile::exists(target) ? QFile::permissions(target)
                                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                              QFile::ReadOther;
  QFile::setPermissions(written.fileName(), kept);
  if (std::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
    return qt_error_string(errno);
  written.setAutoRemove(false);
  return std::nullopt;
}

}  // namespace

std::optional<QString> PrintPlan(QPrinter& printer, const PlanView& view, const QStringList& notes) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintPdf(printer, view, notes);
  if (!Paint(printer, view, notes)) return kNotStarted;
  return std::nullopt;
}

}  // namespace ui
