// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/print.h"

#include <QChart>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <numeric>

#include "ui/planner/export.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/plan_chart.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

constexpr double kTablePoints = 9;

// Points, whatever the fonts' families: the printer's resolution decides
// the pixels.
QFont PrintFont(double points, bool bold = false) {
  QFont font = GothicFont(points);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The printable area page by page: blocks are taken from the top, a new
// page begun where one does not fit, and each page closed with a footer of
// the date and its number of all (1 / 3). Laid out once without a printer
// to count the pages, then printed.
class Page {
 public:
  Page(QRect area, QPainter& painter, std::function<void()> newPage, int pages, QString date)
      : painter_(painter), newPage_(std::move(newPage)), pages_(pages), date_(std::move(date)) {
    footerHeight_ = QFontMetrics(PrintFont(8), painter.device()).height() * 2;
    area_ = QRect(0, 0, area.width(), area.height() - footerHeight_);
  }

  int width() const { return area_.width(); }
  int roomLeft() const { return area_.height() - y_; }
  int number() const { return number_; }

  // Takes a block of this height, on a new page if it does not fit here.
  int Take(int height) {
    if (y_ > 0 && height > roomLeft()) Turn();
    const int top = y_;
    y_ += height;
    return top;
  }
  void Turn() {
    Footer();
    if (newPage_) newPage_();
    ++number_;
    y_ = 0;
  }
  // Broken between phrases only, as on screen: 税率20.315％ stays whole.
  void Lines(const QString& text, const QFont& font) {
    painter_.setFont(font);
    const QFontMetrics metrics(font, painter_.device());
    const QStringList lines = PhraseLines(text, metrics, width());
    const int top = Take(static_cast<int>(lines.size()) * metrics.lineSpacing());
    for (qsizetype i = 0; i < lines.size(); ++i)
      painter_.drawText(QRect(0, top + static_cast<int>(i) * metrics.lineSpacing(), width(), metrics.lineSpacing()),
                        Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
  void Finish() { Footer(); }

 private:
  // In its own font, the page's own drawing going on in its font after it.
  void Footer() {
    painter_.save();
    painter_.setFont(PrintFont(8));
    const QRect line(0, area_.height(), width(), footerHeight_);
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom, date_);
    painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(number_).arg(pages_));
    painter_.restore();
  }

  QPainter& painter_;
  std::function<void()> newPage_;
  int pages_;
  QString date_;
  QRect area_;
  int footerHeight_ = 0;
  int y_ = 0;
  int number_ = 1;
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
    int years = metrics.horizontalAdvance(YearHeading(view));
    for (const FigureRow& row : view.rows) years = std::max(years, metrics.horizontalAdvance(RowHeading(row)));
    layout.widths = {years + 2 * padding};
    for (qsizetype c = 0; c < view.columns.size(); ++c) {
      // A heading's words each whole on a line of their own.
      int widest = 0;
      for (const QString& word : ColumnLines(view.columns[c])) widest = std::max(widest, metrics.horizontalAdvance(word));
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
    painter.drawText(cell.adjusted(padding, 0, -padding, 0), static_cast<int>(alignment), cells[c]);
    x += layout.widths[c];
  }
}

void DrawTable(Page& page, QPainter& painter, const PlanView& view) {
  const Layout layout = TableLayout(view, painter, page.width());
  painter.setFont(layout.font);
  const QFontMetrics metrics(layout.font, painter.device());
  const int rowHeight = metrics.height() * 3 / 2;
  QStringList header{YearHeading(view)};
  qsizetype lines = 1;
  for (const QString& column : view.columns) {
    const QStringList words = ColumnLines(column);
    lines = std::max(lines, words.size());
    header << words.join(QLatin1Char('\n'));
  }
  const int headerHeight = metrics.height() * static_cast<int>(lines) + metrics.height() / 2;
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
    DrawRow(painter, layout, top, rowHeight, QStringList{RowHeading(row)} + row.cells,
            Qt::AlignRight | Qt::AlignVCenter);
  }
}

int ChartHeight(const Page& page) { return page.width() * 3 / 5; }

void DrawChart(Page& page, QPainter& painter, const PlanView& view) {
  const int height = ChartHeight(page);
  const int top = page.Take(height);
  QGraphicsScene scene;
  auto* chart = new PlanChart;
  scene.addItem(chart);
  chart->resize(800, 480);
  chart->Show(&view);
  // A chart lays out its axes and legend from posted events.
  QCoreApplication::sendPostedEvents();
  scene.setSceneRect(chart->rect());
  scene.render(&painter, QRectF(0, top, page.width(), height), chart->rect());
}

// The title, what the figures are of and the notes: at the top, and again
// above a chart that goes to a page of its own.
void Heading(Page& page, const PlanView& view, const QStringList& notes, QPaintDevice* device) {
  page.Lines(QStringLiteral("ザルミナ 推移表"), PrintFont(14, true));
  page.Lines(view.heading, PrintFont(10));
  for (const QString& note : notes) page.Lines(note, PrintFont(10));
  page.Take(QFontMetrics(PrintFont(10), device).height());
}

void Compose(Page& page, QPainter& painter, const PlanView& view, const QStringList& notes) {
  Heading(page, view, notes, painter.device());
  DrawTable(page, painter, view);
  if (view.chart == ChartKind::None) return;
  const int gap = QFontMetrics(PrintFont(10), painter.device()).height();
  // Under the table where it fits, else on a page that says again what it is of.
  if (gap + ChartHeight(page) > page.roomLeft()) {
    page.Turn();
    Heading(page, view, notes, painter.device());
  } else {
    page.Take(gap);
  }
  DrawChart(page, painter, view);
}

// Margins of 15 mm at least, as a printer needs and a reader expects.
void KeepMargins(QPrinter& printer) {
  constexpr double kLeast = 15;
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  printer.setPageMargins(QMarginsF(std::max(margins.left(), kLeast), std::max(margins.top(), kLeast),
                                   std::max(margins.right(), kLeast), std::max(margins.bottom(), kLeast)),
                         QPageLayout::Millimeter);
}

bool Paint(QPrinter& printer, const PlanView& view, const QStringList& notes) {
  KeepMargins(printer);
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const QString date = QLocale(QLocale::Japanese).toString(QDate::currentDate(), QStringLiteral("yyyy年M月d日"));
  // Laid out first on a scratch image of the printer's resolution, to count
  // the pages for the footers.
  QImage scratch(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(printer.resolution() / 0.0254);
  scratch.setDotsPerMeterX(dotsPerMeter);
  scratch.setDotsPerMeterY(dotsPerMeter);
  int pages = 0;
  {
    QPainter counting(&scratch);
    Page page(area, counting, {}, 0, date);
    Compose(page, counting, view, notes);
    pages = page.number();
  }
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  Page page(area, painter, [&printer] { printer.newPage(); }, pages, date);
  Compose(page, painter, view, notes);
  page.Finish();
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
