// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/figure_pane.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <numeric>

#include "ui/planner/figure_model.h"
#include "ui/planner/plan_chart.h"
#include "ui/widgets/fonts.h"

namespace ui {

FigurePane::FigurePane(const QString& name, QLabel* heading, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), heading_(heading) {
  setObjectName(name + QStringLiteral("Splitter"));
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
  // and share evenly what the window has over (FitColumns).
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->viewport()->installEventFilter(this);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  chart_ = new QChart;
  chart_->legend()->setFont(font());
  // Below the plot, in one row: the plot keeps the window's height for itself.
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  chart_->setBackgroundBrush(Qt::white);
  chartView_ = new QChartView(chart_, this);
  chartView_->setObjectName(name + QStringLiteral("Chart"));
  chartView_->setAccessibleName(QStringLiteral("推移のグラフ"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  // Room for the axes' labels and titles and the legend, never elided.
  const QFontMetrics metrics(font());
  // As wide as eleven years' labels and the amounts' labels and title
  // beside them need, in the axes' font.
  chartView_->setMinimumSize(QFontMetrics(GothicFont(9)).horizontalAdvance(QString(50, QLatin1Char('0'))),
                             metrics.height() * 13);
  table_->setMinimumHeight(metrics.height() * 5);
  chartView_->setFocusPolicy(Qt::TabFocus);
  setChildrenCollapsible(false);
  setStretchFactor(0, 1);
  setStretchFactor(1, 1);
  connect(this, &QSplitter::splitterMoved, this, [this] { placed_ = true; });
}

void FigurePane::RestorePlace(const QByteArray& state) { placed_ = restoreState(state) || placed_; }

void FigurePane::showEvent(QShowEvent* event) {
  QSplitter::showEvent(event);
  Place();
}

void FigurePane::Place() {
  if (placed_ || !isVisible() || height() <= 0) return;
  // At least half the page for the table, as far as the chart's smallest
  // height leaves it, ended on a whole row.
  const int page = parentWidget() ? parentWidget()->height() : height();
  const int room = height() - handleWidth();
  int wanted = std::min(std::max(page / 2, room / 2), room - chartView_->minimumHeight());
  const int header = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth() +
                     table_->horizontalScrollBar()->sizeHint().height();
  const int row = std::max(model_->rowCount() > 0 ? table_->rowHeight(0) : table_->verticalHeader()->defaultSectionSize(), 1);
  if (wanted > header) wanted = header + (wanted - header) / row * row;
  setSizes({wanted, room - wanted});
  // Placed for good once there are rows to measure, or the user has moved it.
  placed_ = model_->rowCount() > 0;
}

QList<int> FigurePane::ContentWidths() const {
  const QAbstractItemView* view = table_;
  QList<int> widths;
  for (int c = 0; c < model_->columnCount(); ++c)
    widths << std::max(table_->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
  return widths;
}

int FigurePane::TableWidth() const {
  const QList<int> widths = ContentWidths();
  return table_->verticalHeader()->sizeHint().width() + std::accumulate(widths.begin(), widths.end(), 0) +
         table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
}

void FigurePane::FitColumns() {
  const QList<int> widths = ContentWidths();
  if (widths.isEmpty()) return;
  const int spare = std::max(0, table_->viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0));
  const int columns = static_cast<int>(widths.size());
  for (int c = 0; c < columns; ++c)
    table_->horizontalHeader()->resizeSection(c, widths[c] + spare / columns + (c < spare % columns ? 1 : 0));
}

bool FigurePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) FitColumns();
  return QSplitter::eventFilter(watched, event);
}

void FigurePane::Show(const PlanOutcome& outcome) {
  if (const auto* none = std::get_if<NoFigures>(&outcome)) {
    view_.reset();
    heading_->setText(none->reason);
    model_->Clear();
    DrawPlan(*chart_, nullptr);
    chartView_->setAccessibleDescription(QStringLiteral("グラフはありません。"));
    return;
  }
  view_ = std::get<PlanView>(outcome);
  heading_->setText(view_->heading);
  model_->Show(*view_);
  FitColumns();
  Place();
  DrawPlan(*chart_, &*view_);
  chartView_->setAccessibleDescription(ChartDescription(*view_));
  // The plan read from its start.
  table_->scrollToTop();
}

}  // namespace ui
