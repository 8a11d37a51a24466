// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLegend>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

#include "ui/entry_field.h"
#include "ui/fonts.h"
#include "ui/planner/convention_group.h"
#include "ui/planner/export.h"
#include "ui/planner/figure_model.h"
#include "ui/planner/plan_chart.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/print.h"
#include "ui/tab_control.h"

namespace ui {
namespace {

constexpr double kPoints = 10;
constexpr int kGrowth = 0;
constexpr int kSavings = 1;

// Amounts of a plan, where 0 is an answer and shown as one.
constexpr FieldKind kInitialField{11, false, true, core::kPlanAmountPattern};
constexpr FieldKind kMonthlyField{10, false, true, core::kPlanAmountPattern};

struct SavingsField {
  const char* name;
  const char* label;
  const char* unit;
  const FieldKind* kind;
  core::Input input;
  const char* least;  // the smallest value taken, before the limit
};
constexpr std::array<SavingsField, 5> kSavingsFields{{
    {"txtInitial", "初期元本(&I)", "円", &kInitialField, core::Input::Initial, "0"},
    {"txtMonthly", "毎月の積立額(&M)", "円", &kMonthlyField, core::Input::Monthly, "0"},
    {"txtYears", "期間(&Y)", "年", &kTermField, core::Input::Years, "1"},
    {"txtRate", "年利率(&R)", "％", &kRateField, core::Input::Rate, "0"},
    {"txtTarget", "目標額(&G)", "円（なくても可）", &kTotalField, core::Input::Target, nullptr},
}};

QString ToolTip(const SavingsField& field) {
  if (field.least == nullptr) return QStringLiteral("目標の残高を入れると、それに届く毎月の積立額を求めます。");
  return QStringLiteral("%1〜%2").arg(QString::fromLatin1(field.least), PlanLimit(field.input));
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QPushButton* Button(const QString& text, QAction* action, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

QAction* Action(QWidget* window, const char* name, std::initializer_list<QKeySequence> keys) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(QList<QKeySequence>(keys));
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

}  // namespace

PlannerWindow::PlannerWindow(Beep beep, const SavingsStart& start) : beep_(std::move(beep)) {
  setObjectName(QStringLiteral("Planner"));
  setWindowTitle(QStringLiteral("推移表 - ザルミナ"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(GothicFont(kPoints));

  tabs_ = new TabControl(QFontMetrics(font()).height() + 12, this);
  tabs_->setObjectName(QStringLiteral("PlannerTabs"));
  tabs_->tabBar()->setFont(font());
  QWidget* growth = tabs_->AddPage(QStringLiteral("推移"));
  QWidget* savings = tabs_->AddPage(QStringLiteral("積立"));
  growth->setFocusProxy(BuildGrowthPage(growth));
  savings->setFocusProxy(BuildSavingsPage(savings, start));

  afterTax_ = new QCheckBox(QStringLiteral("税引後(&A) (源泉分離課税 20.315 %)"), this);
  afterTax_->setObjectName(QStringLiteral("chkAfterTax"));
  connect(afterTax_, &QCheckBox::toggled, this, &PlannerWindow::Refresh);

  QAction* copy = Action(this, "actCopy", {QKeySequence::Copy});
  QAction* save = Action(this, "actSave", {QKeySequence::Save});
  QAction* print = Action(this, "actPrint", {QKeySequence::Print});
  QAction* close = Action(this, "actClose", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
  connect(copy, &QAction::triggered, this, &PlannerWindow::Copy);
  connect(save, &QAction::triggered, this, &PlannerWindow::SaveAsCsv);
  connect(print, &QAction::triggered, this, &PlannerWindow::Print);
  connect(close, &QAction::triggered, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(afterTax_);
  buttons->addStretch();
  const std::array<std::pair<QString, QAction*>, 4> rows{{{QStringLiteral("コピー"), copy},
                                                          {QStringLiteral("CSVに保存..."), save},
                                                          {QStringLiteral("印刷..."), print},
                                                          {QStringLiteral("閉じる"), close}}};
  QWidget* previous = afterTax_;
  for (const auto& [text, action] : rows) {
    QPushButton* button = Button(text, action, this);
    button->setObjectName(QStringLiteral("cmd") + action->objectName().mid(3));
    buttons->addWidget(button);
    setTabOrder(previous, button);
    previous = button;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);
  Refresh();
  const QFontMetrics metrics(font());
  resize(sizeHint().expandedTo(QSize(metrics.averageCharWidth() * 110, metrics.height() * 44)));
  Restore();
  // Exit ends the program with the planner still open: remembered then too.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (isVisible()) Remember();
  });
}

void PlannerWindow::Restore() {
  const std::optional<PlannerState> state = LoadPlannerState();
  if (!state) return;
  for (std::size_t i = 0; i < savingsFields_.size(); ++i) RestoreText(savingsFields_[i], state->savings[i]);
  conventions_->Restore(state->convention, state->choices);
  afterTax_->setChecked(state->afterTax);
  tabs_->tabBar()->setCurrentIndex(state->page);
  restoreGeometry(state->geometry);
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i].splitter->restoreState(state->splitters[i]);
}

void PlannerWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Remember();
}

void PlannerWindow::Remember() const {
  PlannerState state;
  for (std::size_t i = 0; i < savingsFields_.size(); ++i) state.savings[i] = savingsFields_[i]->text();
  state.convention = conventions_->texts();
  state.choices = conventions_->choices();
  state.afterTax = afterTax_->isChecked();
  state.page = tabs_->tabBar()->currentIndex();
  state.geometry = saveGeometry();
  for (std::size_t i = 0; i < figures_.size(); ++i) state.splitters[i] = figures_[i].splitter->saveState();
  SavePlannerState(state);
}

QWidget* PlannerWindow::BuildFigures(Figures& figures, const QString& name) {
  auto* splitter = new QSplitter(Qt::Vertical);
  figures.splitter = splitter;
  figures.model = new FigureModel(this);
  figures.table = new QTableView(splitter);
  figures.table->setObjectName(name + QStringLiteral("Table"));
  figures.table->setAccessibleName(QStringLiteral("年ごとの表"));
  figures.table->setModel(figures.model);
  figures.table->setTabKeyNavigation(false);
  figures.table->setWordWrap(false);
  figures.table->setTextElideMode(Qt::ElideNone);
  figures.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every figure whole: the columns take the width of their widest text.
  figures.table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  figures.table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  figures.table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  figures.chart = new QChart;
  figures.chart->legend()->setFont(font());
  // Below the plot, in one row: the plot keeps the window's height for itself.
  figures.chart->legend()->setAlignment(Qt::AlignBottom);
  figures.chart->setMargins(QMargins(4, 4, 4, 4));
  figures.chart->setBackgroundBrush(Qt::white);
  figures.chartView = new QChartView(figures.chart, splitter);
  figures.chartView->setObjectName(name + QStringLiteral("Chart"));
  figures.chartView->setAccessibleName(QStringLiteral("推移のグラフ"));
  figures.chartView->setRenderHint(QPainter::Antialiasing);
  // Room for the axes' labels and titles and the legend, never elided.
  figures.chartView->setMinimumHeight(QFontMetrics(font()).height() * 13);
  figures.table->setMinimumHeight(QFontMetrics(font()).height() * 5);
  figures.chartView->setFocusPolicy(Qt::TabFocus);
  splitter->setChildrenCollapsible(false);
  // Room shared evenly between the table and the chart.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({1, 1});
  return splitter;
}

QVBoxLayout* PlannerWindow::PageLayout(QWidget* page) const {
  // A page covers the whole tab control, its strip included.
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, tabs_->tabBar()->sizeHint().height() + 8, 8, 8);
  return layout;
}

QWidget* PlannerWindow::BuildGrowthPage(QWidget* page) {
  Figures& figures = figures_[kGrowth];
  QVBoxLayout* layout = PageLayout(page);
  figures.heading = Note({}, page);
  figures.heading->setObjectName(QStringLiteral("lblGrowth"));
  layout->addWidget(figures.heading);
  layout->addWidget(BuildFigures(figures, QStringLiteral("growth")), 1);
  return figures.table;
}

QWidget* PlannerWindow::BuildSavingsPage(QWidget* page, const SavingsStart& start) {
  Figures& figures = figures_[kSavings];
  QVBoxLayout* layout = PageLayout(page);
  auto* grid = new QGridLayout;
  const QStringList starts{start.initial, QString(), start.years, start.rate, QString()};
  for (std::size_t i = 0; i < kSavingsFields.size(); ++i) {
    const SavingsField& field = kSavingsFields[i];
    auto* entry = new EntryField(*field.kind, page);
    entry->setObjectName(QString::fromLatin1(field.name));
    entry->setText(starts[static_cast<qsizetype>(i)]);
    entry->setAlignment(Qt::AlignRight);
    entry->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("0,000,000,000,000,000")));
    auto* label = new QLabel(QString::fromUtf8(field.label), page);
    label->setBuddy(entry);
    // Two to a row, so that the page fits a small or scaled screen.
    const int row = static_cast<int>(i) / 2;
    const int column = 4 * (static_cast<int>(i) % 2);
    grid->addWidget(label, row, column);
    grid->addWidget(entry, row, column + 1);
    grid->addWidget(new QLabel(QString::fromUtf8(field.unit), page), row, column + 2);
    // The caption without its key, which a screen reader says apart.
    entry->setAccessibleName(label->text().section(QStringLiteral("(&"), 0, 0));
    entry->setToolTip(ToolTip(field));
    connect(entry, &EntryField::refused, this, [this] { beep_(); });
    connect(entry, &QLineEdit::textChanged, this, &PlannerWindow::RefreshSavings);
    if (i > 0) setTabOrder(savingsFields_[i - 1], entry);
    savingsFields_[i] = entry;
  }
  grid->setColumnMinimumWidth(3, QFontMetrics(font()).averageCharWidth() * 3);
  grid->setColumnStretch(7, 1);
  layout->addLayout(grid);
  conventions_ = new ConventionGroup(beep_, page);
  connect(conventions_, &ConventionGroup::changed, this, &PlannerWindow::RefreshSavings);
  layout->addWidget(conventions_);
  convention_ = Note(Convention(), page);
  convention_->setObjectName(QStringLiteral("lblConvention"));
  layout->addWidget(convention_);
  depositLine_ = Note({}, page);
  depositLine_->setObjectName(QStringLiteral("lblDeposit"));
  layout->addWidget(depositLine_);
  figures.heading = Note({}, page);
  figures.heading->setObjectName(QStringLiteral("lblSavings"));
  layout->addWidget(figures.heading);
  layout->addWidget(BuildFigures(figures, QStringLiteral("savings")), 1);
  QWidget* previous = savingsFields_.back();
  for (QWidget* control : conventions_->controls()) {
    setTabOrder(previous, control);
    previous = control;
  }
  setTabOrder(previous, figures.table);
  return savingsFields_.front();
}

void PlannerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  WidenToTables();
  // Never wider or taller than the screen, so that the buttons stay in
  // reach, and on it: a place remembered from another screen or scale is
  // moved back, its top left corner kept in sight first.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    const QSize border = frameGeometry().size() - size();
    resize(std::max(std::min(width(), area.width() - border.width()), minimumSizeHint().width()),
           std::max(std::min(height(), area.height() - border.height()), minimumSizeHint().height()));
    const QRect frame = frameGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1));
    if (left != frame.left() || top != frame.top()) move(x() + left - frame.left(), y() + top - frame.top());
  }
}

void PlannerWindow::WidenToTables() {
  // As wide as the widest table, where the screen has the room, so that
  // every column is in sight without scrolling.
  int wanted = width();
  for (Figures& figures : figures_) {
    QTableView* table = figures.table;
    // The columns sized now: they may not have been laid out yet.
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    const int tableWidth = table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() +
                           table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
    wanted = std::max(wanted, width() - table->width() + tableWidth);
  }
  const QScreen* screen = this->screen();
  if (screen == nullptr || wanted <= width()) return;
  const QRect room = screen->availableGeometry();
  const int border = frameGeometry().width() - width();
  resize(std::min(wanted, room.width() - border), height());
  // Grown to the right, it moves back in where it would leave the screen.
  const int over = frameGeometry().right() - room.right();
  if (over > 0) move(std::max(room.left(), x() - over), y());
}

void PlannerWindow::ShowFigures(const PageInputs& inputs) {
  growthInputs_ = inputs;
  Refresh();
}

core::Taxation PlannerWindow::taxation() const {
  return afterTax_->isChecked() ? core::Taxation::AfterTax : core::Taxation::BeforeTax;
}

SavingsInputs PlannerWindow::savingsInputs() const {
  // No initial sum is none at all: only the term, the rate and the deposit are needed.
  const QString initial = savingsFields_[0]->text();
  return {initial.isEmpty() ? QStringLiteral("0") : initial,
          savingsFields_[1]->text(),
          savingsFields_[2]->text(),
          savingsFields_[3]->text(),
          savingsFields_[4]->text(),
          conventions_->inputs()};
}

void PlannerWindow::Refresh() {
  if (growthInputs_) {
    Show(figures_[kGrowth], GrowthView(*growthInputs_, taxation()));
  } else {
    Show(figures_[kGrowth],
         NoFigures{QStringLiteral("メインウィンドウで「実行」すると、そのページの入力で年ごとの推移を示します。")});
  }
  RefreshSavings();
}

void PlannerWindow::RefreshSavings() {
  const SavingsInputs inputs = savingsInputs();
  convention_->setText(Convention(inputs.convention));
  Show(figures_[kSavings], SavingsView(inputs, taxation()));
  depositLine_->setText(DepositLine(inputs, taxation()));
  depositLine_->setVisible(!depositLine_->text().isEmpty());
}

void PlannerWindow::Show(Figures& figures, const PlanOutcome& outcome) {
  if (const auto* none = std::get_if<NoFigures>(&outcome)) {
    figures.view.reset();
    figures.heading->setText(none->reason);
    figures.model->Clear();
    DrawPlan(*figures.chart, nullptr);
    figures.chartView->setAccessibleDescription(QStringLiteral("グラフはありません。"));
    return;
  }
  figures.view = std::get<PlanView>(outcome);
  figures.heading->setText(figures.view->heading);
  figures.model->Show(*figures.view);
  DrawPlan(*figures.chart, &*figures.view);
  figures.chartView->setAccessibleDescription(ChartDescription(*figures.view));
  figures.table->scrollToBottom();
  // New figures or headings may be wider than the columns were.
  if (isVisible()) WidenToTables();
}

QString PlannerWindow::SuggestedName() const {
  const int page = tabs_->tabBar()->currentIndex();
  return ui::SuggestedName(tabs_->tabBar()->tabText(page), figures_[page].view->rows.last().year);
}

PlannerWindow::Figures& PlannerWindow::shown() { return figures_[tabs_->tabBar()->currentIndex()]; }

void PlannerWindow::Copy() {
  const Figures& figures = shown();
  if (!figures.view) {
    beep_();
    return;
  }
  // One cell selected is where a click left the caret, not a choice: the
  // whole table is copied unless a range is selected.
  TableSpan span = TableSpan::Whole(*figures.view);
  const QModelIndexList selected = figures.table->selectionModel()->selectedIndexes();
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
  data->setText(TabSeparated(*figures.view, span));
  data->setHtml(HtmlTable(*figures.view, span, QStringList{figures.view->heading} + Notes()));
  QApplication::clipboard()->setMimeData(data);
}

void PlannerWindow::SaveAsCsv() {
  const Figures& figures = shown();
  if (!figures.view) {
    beep_();
    return;
  }
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("CSVに保存"),
                                                    QDir::home().filePath(SuggestedName() + ".csv"),
                                                    QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const QString named = WithCsvSuffix(path);
  if (const std::optional<QString> why = SaveCsv(*figures.view, named))
    QMessageBox::warning(this, QStringLiteral("CSVに保存"),
                         QStringLiteral("%1 に保存できませんでした。元のファイルはそのままです。\n%2")
                             .arg(QDir::toNativeSeparators(named), *why));
}

QStringList PlannerWindow::Notes() const {
  if (tabs_->tabBar()->currentIndex() != kSavings) return {};
  QStringList notes{Convention(savingsInputs().convention)};
  if (!depositLine_->text().isEmpty()) notes << depositLine_->text();
  return notes;
}

void PlannerWindow::Print() {
  const Figures& figures = shown();
  if (!figures.view) {
    beep_();
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // The name the print dialog offers for a PDF file.
  printer.setDocName(SuggestedName());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const std::optional<QString> why = PrintPlan(printer, *figures.view, Notes())) {
    const QString file = printer.outputFileName();
    QMessageBox::warning(this, QStringLiteral("印刷"),
                         file.isEmpty() ? *why
                                        : QStringLiteral("%1 に保存できませんでした。元のファイルはそのままです。\n%2")
                                              .arg(QDir::toNativeSeparators(file), *why));
  }
}

}  // namespace ui

extern "C" __attribute__((visibility("default"))) ui::Planner* zarumina_create_planner(
    const ui::Beep& beep, const ui::SavingsStart& start) {
  return new ui::PlannerWindow(beep, start);
}
