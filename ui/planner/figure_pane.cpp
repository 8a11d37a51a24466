// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/figure_pane.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/planner/chart_legend.h"
#include "ui/planner/figure_model.h"
#include "ui/planner/plan_chart.h"
#include "ui/planner/plan_chart_view.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"

namespace ui {

FigurePane::FigurePane(const QString& name, QLabel* heading, QWidget* parent, bool charted)
    : QSplitter(Qt::Vertical, parent), heading_(heading), charted_(charted) {
  setObjectName(name + QStringLiteral("Splitter"));
  chartBox_ = new QWidget(this);
  chartBox_->setAutoFillBackground(true);
  SetColour(chartBox_, QPalette::Window, colour::kWhite);
  auto* chartLayout = new QVBoxLayout(chartBox_);
  chartLayout->setContentsMargins(0, 0, 0, 4);
  chartLayout->setSpacing(0);
  legend_ = new ChartLegend(chartBox_);
  legend_->setObjectName(name + QStringLiteral("Legend"));
  legend_->setFont(GothicFont(9));
  SetColour(legend_, QPalette::WindowText, colour::kBlack);
  chartLayout->addWidget(legend_);
  name_ = name;
  model_ = new FigureModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(name + QStringLiteral("Table"));
  table_->setAccessibleName(QStringLiteral("年ごとの表"));
  table_->setModel(model_);
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideNone);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every figure whole: the columns take the width of their widest text,
  // and share evenly what the window has over (FitColumns). Rows are one
  // line of the font, bold or not, so none is measured.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->installEventFilter(this);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SetTableFont(font());

  // Room for the axes' labels and titles and the legend, never elided: as
  // wide as eleven years' labels and the amounts' labels and title beside
  // them need, in the axes' font, and as tall as six amounts' labels and
  // the years' under them; a few rows under the table's header.
  const QFontMetrics metrics(font());
  chartLeast_ = QSize(QFontMetrics(GothicFont(9)).horizontalAdvance(QString(50, QLatin1Char('0'))),
                      PlanChart::LeastHeight());
  chartBox_->setMinimumSize(chartLeast_);
  table_->setMinimumHeight(metrics.height() * 4);
  setChildrenCollapsible(false);
  setStretchFactor(0, 1);
  setStretchFactor(1, 1);
  // Its handle goes with it.
  if (!charted_) chartBox_->hide();
  connect(this, &QSplitter::splitterMoved, this, [this] {
    const QList<int> parts = sizes();
    const int whole = parts.value(0) + parts.value(1);
    if (whole > 0) chartShare_ = std::max(kLeastChartShare, static_cast<double>(parts[0]) / whole);
    Share();
  });
}

QSize FigurePane::sizeHint() const { return {QSplitter::sizeHint().width(), minimumSizeHint().height()}; }

PlanChartView* FigurePane::Chart() const {
  // Made when first wanted, so that a page not yet turned to costs the
  // planner's opening no chart.
  if (!chartView_) {
    chartView_ = new PlanChartView(new PlanChart, chartBox_);
    chartView_->setObjectName(name_ + QStringLiteral("Chart"));
    chartView_->setAccessibleName(QStringLiteral("推移のグラフ"));
    chartView_->chart()->legend()->hide();
    chartView_->setMinimumSize(chartLeast_);
    chartView_->planChart()->SetHighContrast(highContrast_);
    static_cast<QVBoxLayout*>(chartBox_->layout())->insertWidget(0, chartView_, 1);
    // Now, not at the layout's next turn, so that Tab finds it at once.
    chartView_->show();
    ShowChart();
  }
  return chartView_;
}

void FigurePane::HoldLegend() const {
  // The chart at its least and the legend's rows under it, never squeezed out.
  const int width = chartBox_->width() > chartLeast_.width() ? chartBox_->width() : legend_->sizeHint().width();
  chartBox_->setMinimumHeight(chartLeast_.height() + legend_->heightForWidth(width) +
                              chartBox_->layout()->contentsMargins().bottom());
}

void FigurePane::ShowChart() const {
  chartView_->Show(view_ ? &*view_ : nullptr);
  legend_->Take(*chartView_->chart());
  HoldLegend();
  chartView_->setAccessibleDescription(view_ ? ChartDescription(*view_) : QStringLiteral("グラフはありません。"));
}

QChartView* FigurePane::chartView() const { return charted_ ? Chart() : nullptr; }

PlanChart* FigurePane::chart() const { return Chart()->planChart(); }

void FigurePane::showEvent(QShowEvent* event) {
  QSplitter::showEvent(event);
  if (charted_) Chart();
}

void FigurePane::SetHighContrast(bool on) {
  highContrast_ = on;
  if (!chartView_) return;
  chartView_->planChart()->SetHighContrast(on);
  ShowChart();
}

void FigurePane::RestorePlace(const QByteArray& state) {
  if (!restoreState(state)) return;
  const QList<int> parts = sizes();
  const int whole = parts.value(0) + parts.value(1);
  if (whole > 0) chartShare_ = std::max(kLeastChartShare, static_cast<double>(parts[0]) / whole);
}

void FigurePane::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  Share();
}

void FigurePane::Share() {
  if (!charted_) return;
  if (chartView_) HoldLegend();
  const int room = height() - handleWidth();
  if (room <= 0) return;
  // Of the results' height, the answer and its lines included.
  const int results = parentWidget() ? parentWidget()->height() : height();
  const int least = static_cast<int>(std::ceil(results * kLeastChartShare));
  const int chart = std::min(std::max(static_cast<int>(room * chartShare_ + 0.5), least),
                             room - table_->minimumHeight());
  if (sizes() != QList<int>{chart, room - chart}) setSizes({chart, room - chart});
}

void FigurePane::SetTableFont(const QFont& font) {
  table_->setFont(font);
  // A row is one line of the font, bold or not: none is measured.
  QFont bold = font;
  bold.setBold(true);
  const int row = QFontMetrics(bold).height() + 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameVMargin) + 1);
  table_->verticalHeader()->setMinimumSectionSize(row);
  table_->verticalHeader()->setDefaultSectionSize(row);
}

QList<int> FigurePane::ContentWidths(const QFont& font) const {
  // The widest text of a column, from the font's metrics: figures are
  // digits and group marks of one width, so the longest is the widest.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) +
                      metrics.averageCharWidth();
  QList<int> widths;
  if (!view_) return widths;
  for (qsizetype c = 0; c < view_->columns.size(); ++c) {
    QString widest;
    for (const FigureRow& row : view_->rows)
      if (row.cells.value(c).size() > widest.size()) widest = row.cells.value(c);
    widths << std::max(model_->HeadingWidth(static_cast<int>(c), table_->horizontalHeader(), font),
                       metrics.horizontalAdvance(widest) + padding);
  }
  return widths;
}

int FigurePane::YearWidth(const QFont& font) const {
  // Bold, as the year that reaches the target is.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widest = metrics.horizontalAdvance(view_ ? YearHeading(*view_) : kYearHeading);
  if (view_)
    for (const FigureRow& row : view_->rows) widest = std::max(widest, metrics.horizontalAdvance(RowHeading(row)));
  return widest + 2 * table_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table_) + 2;
}

int FigurePane::TableWidth() const {
  const QList<int> widths = ContentWidths(font());
  return YearWidth(font()) + std::accumulate(widths.begin(), widths.end(), 0) +
         table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
}

void FigurePane::FitColumns() {
  // A table not laid out yet has no room to go by: fitted to it, the font
  // would shrink size by size down to the least, each size loaded in turn.
  if (!view_ || !table_->testAttribute(Qt::WA_Resized)) return;
  // The room beside the years, a vertical scroll bar's width kept for it
  // whether or not it shows, so that its coming never cuts a column.
  const int room = table_->width() - 2 * table_->frameWidth() - table_->verticalScrollBar()->sizeHint().width();
  // The designed size where the columns fit, else the largest that fits;
  // the fonts are sized in pixels (GothicFont).
  QFont font = this->font();
  QList<int> widths = ContentWidths(font);
  const auto total = [&] { return YearWidth(font) + std::accumulate(widths.begin(), widths.end(), 0); };
  const int least = qRound(kLeastTablePoints * 96.0 / 72.0);
  while (font.pixelSize() > least && total() > room) {
    font.setPixelSize(font.pixelSize() - 1);
    widths = ContentWidths(font);
  }
  if (font != table_->font()) SetTableFont(font);
  // The years as wide as reckoned, not as the style would size them, so
  // that the columns' room is the room they get.
  table_->verticalHeader()->setFixedWidth(YearWidth(font));
  const int spare = std::max(0, room - total());
  const int columns = static_cast<int>(widths.size());
  QList<int> fitted;
  for (int c = 0; c < columns; ++c) fitted << widths[c] + spare / columns + (c < spare % columns ? 1 : 0);
  // A heading on one line where its column is wide enough, else a line a word.
  model_->FitHeadings(fitted, table_->horizontalHeader());
  for (int c = 0; c < columns; ++c) table_->horizontalHeader()->resizeSection(c, fitted[c]);
}

bool FigurePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::Resize) FitColumns();
  return QSplitter::eventFilter(watched, event);
}

void FigurePane::Show(const PlanOutcome& outcome) {
  if (const auto* none = std::get_if<NoFigures>(&outcome)) {
    view_.reset();
    heading_->setText(none->reason);
    model_->Clear();
    if (chartView_) ShowChart();
    return;
  }
  view_ = std::get<PlanView>(outcome);
  heading_->setText(view_->heading);
  model_->Show(*view_);
  FitColumns();
  if (chartView_) ShowChart();
  // The plan read from its start.
  table_->scrollToTop();
}

}  // namespace ui
