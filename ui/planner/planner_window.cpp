// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <algorithm>
#include <climits>

#include "ui/planner/convention_group.h"
#include "ui/planner/drawdown_page.h"
#include "ui/planner/export.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/print.h"
#include "ui/planner/savings_page.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tab_control.h"

namespace ui {

// 推移: the main window's last figures, year by year.
class GrowthPage : public PlannerPage {
 public:
  GrowthPage(QWidget* page, int stripHeight) : PlannerPage(page, stripHeight) {
    AddFigures("lblGrowth", QStringLiteral("growth"));
  }
};

namespace {

constexpr double kPoints = 10;
enum Page { kGrowth, kSavings, kDrawdown };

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

// The main window, where it is shown.
const QWidget* MainWindow() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Form1") && window->isVisible()) return window;
  return nullptr;
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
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
  std::array<QWidget*, 3> tabPages{tabs_->AddPage(QStringLiteral("推移")), tabs_->AddPage(QStringLiteral("積立")),
                                   tabs_->AddPage(QStringLiteral("取り崩し"))};
  // Measured with its captions in it.
  const int strip = tabs_->tabBar()->sizeHint().height();
  conventions_ = new ConventionGroup(beep_, this);
  growth_ = new GrowthPage(tabPages[kGrowth], strip);
  savings_ = new SavingsPage(tabPages[kSavings], strip, beep_, start, conventions_);
  drawdown_ = new DrawdownPage(tabPages[kDrawdown], strip, beep_, conventions_,
                               [this] { return savings_->FinalForDrawdown(); });
  pages_ = {growth_, savings_, drawdown_};
  tabPages[kGrowth]->setFocusProxy(growth_->pane()->table());
  tabPages[kSavings]->setFocusProxy(savings_->firstControl());
  tabPages[kDrawdown]->setFocusProxy(drawdown_->firstControl());
  savings_->TakeConventions();
  // The conventions are both pages'.
  connect(conventions_, &ConventionGroup::changed, this, &PlannerWindow::RefreshSavings);
  connect(conventions_, &ConventionGroup::changed, this, &PlannerWindow::RefreshDrawdown);
  connect(savings_, &SavingsPage::changed, this, &PlannerWindow::RefreshSavings);
  connect(drawdown_, &DrawdownPage::changed, this, &PlannerWindow::RefreshDrawdown);
  connect(tabs_->tabBar(), &QTabBar::currentChanged, this, &PlannerWindow::Turned);

  afterTax_ = new QCheckBox(QStringLiteral("税引後(&A) (源泉分離課税 20.315 %)"), this);
  afterTax_->setObjectName(QStringLiteral("chkAfterTax"));
  // A drawdown is before tax whatever the box says.
  connect(afterTax_, &QCheckBox::toggled, this, [this] {
    RefreshGrowth();
    RefreshSavings();
  });

  QAction* copy = Action(this, "actCopy", {QKeySequence::Copy});
  QAction* save = Action(this, "actSave", {QKeySequence::Save});
  QAction* print = Action(this, "actPrint", {QKeySequence::Print});
  QAction* close = Action(this, "actClose", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
  connect(copy, &QAction::triggered, this, &PlannerWindow::Copy);
  connect(save, &QAction::triggered, this, &PlannerWindow::SaveAsCsv);
  connect(print, &QAction::triggered, this, &PlannerWindow::Print);
  connect(close, &QAction::triggered, this, &QWidget::close);

  // The after-tax box beside the buttons, or over them in a narrow window.
  bottom_ = new QBoxLayout(QBoxLayout::LeftToRight);
  bottom_->addWidget(afterTax_);
  auto* buttons = new QHBoxLayout;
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
  bottom_->addLayout(buttons, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom_);
  wideBottom_ = bottom_->minimumSize().width() + layout->contentsMargins().left() + layout->contentsMargins().right();
  Refresh();
  Restore();
  // Exit ends the program with the planner still open: remembered then too.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (isVisible()) Remember();
  });
}

void PlannerWindow::Restore() {
  const std::optional<PlannerState> state = LoadPlannerState();
  if (!state) return;
  // Worked out once, with everything put back, not at every field.
  restoring_ = true;
  savings_->Restore(state->savings, state->question);
  drawdown_->Restore(state->drawdown, state->termGiven);
  conventions_->Restore(state->convention, state->choices);
  afterTax_->setChecked(state->afterTax);
  tabs_->tabBar()->setCurrentIndex(state->page);
  placed_ = restoreGeometry(state->geometry);
  ownWidth_ = width();
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->pane()->RestorePlace(state->splitters[i]);
  restoring_ = false;
  Refresh();
}

void PlannerWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Remember();
}

void PlannerWindow::Remember() const {
  PlannerState state;
  state.savings = savings_->texts();
  state.question = savings_->question();
  state.drawdown = drawdown_->texts();
  state.termGiven = drawdown_->termGiven();
  state.convention = conventions_->texts();
  state.choices = conventions_->choices();
  state.afterTax = afterTax_->isChecked();
  state.page = tabs_->tabBar()->currentIndex();
  state.geometry = saveGeometry();
  for (std::size_t i = 0; i < pages_.size(); ++i) state.splitters[i] = pages_[i]->pane()->saveState();
  SavePlannerState(state);
}

void PlannerWindow::Turned(int page) {
  // The one 計算条件 group goes with the page that uses it.
  if (page == kSavings) savings_->TakeConventions();
  if (page == kDrawdown) drawdown_->TakeConventions();
  // A drawdown is worked out before tax.
  afterTax_->setEnabled(page != kDrawdown);
}

void PlannerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    // First opened: every page whole where the screen has the room.
    placed_ = true;
    const QFontMetrics metrics(font());
    fitting_ = true;
    resize(QSize(metrics.averageCharWidth() * 110, metrics.height() * 64).expandedTo(Unscrolled(true)));
    fitting_ = false;
    ownWidth_ = width();
  }
  KeepInRoom();
  FitTables();
}

void PlannerWindow::FitBottomRow(int width) {
  const auto direction = width >= wideBottom_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (bottom_->direction() == direction) return;
  bottom_->setDirection(direction);
  // The window's smallest size follows now, not at the next layout.
  layout()->activate();
}

void PlannerWindow::resizeEvent(QResizeEvent* event) {
  FitBottomRow(width());
  QWidget::resizeEvent(event);
  if (!fitting_ && isVisible()) ownWidth_ = width();
}

QSize PlannerWindow::Unscrolled(bool preferred) const {
  QSize pages;
  for (const PlannerPage* page : pages_)
    pages = pages.expandedTo(preferred ? page->sizeHint() : page->minimumSizeHint());
  // Under the tab strip, over the after-tax box and the buttons, within the margins.
  const QMargins margins = layout()->contentsMargins();
  const QSize bottom = preferred ? bottom_->sizeHint() : bottom_->minimumSize();
  return {std::max(pages.width(), bottom.width()) + margins.left() + margins.right(),
          tabs_->tabBar()->sizeHint().height() + pages.height() + layout()->spacing() + bottom.height() +
              margins.top() + margins.bottom()};
}

QRect PlannerWindow::Room() const {
  const QScreen* screen = this->screen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  const QWidget* mainWindow = MainWindow();
  const std::optional<QRect> main = mainWindow ? std::optional(mainWindow->frameGeometry()) : std::nullopt;
  if (!main || !main->intersects(area)) return area;
  // The largest part of the screen beside the main window that holds the
  // window with its pages whole, unscrolled; the whole screen where none does.
  const QRect inside = main->intersected(area);
  const std::array<QRect, 4> sides{QRect(QPoint(inside.right() + 1, area.top()), area.bottomRight()),
                                   QRect(area.topLeft(), QPoint(inside.left() - 1, area.bottom())),
                                   QRect(QPoint(area.left(), inside.bottom() + 1), area.bottomRight()),
                                   QRect(area.topLeft(), QPoint(area.right(), inside.top() - 1))};
  const QMargins border = Border();
  const QSize least = Unscrolled(false) + QSize(border.left() + border.right(), border.top() + border.bottom());
  QRect best;
  for (const QRect& side : sides)
    if (side.width() >= least.width() && side.height() >= least.height() &&
        side.width() * side.height() > best.width() * best.height())
      best = side;
  return best.isValid() ? best : area;
}

QMargins PlannerWindow::Border() const {
  const QMargins own = FrameMargins(*this);
  if (!own.isNull()) return own;
  // Not yet framed by the window manager: as it frames the main window.
  const QWidget* main = MainWindow();
  return main ? FrameMargins(*main) : QMargins();
}

QRect PlannerWindow::Frame() const { return geometry().marginsAdded(Border()); }

void PlannerWindow::MoveFrameTo(QPoint corner) {
  // Qt places a window's frame where it knows the frame, else the window
  // itself, whose title bar would then stand above the screen.
  if (FrameMargins(*this).isNull()) corner += QPoint(Border().left(), Border().top());
  move(corner);
}

void PlannerWindow::KeepInRoom() {
  // Never wider or taller than its room, so that the buttons stay in
  // reach, and in it: a place remembered from another screen or scale, or
  // over the main window, is moved back, its top left corner first.
  const QRect room = Room();
  if (room.isEmpty()) return;
  const QMargins border = Border();
  const int borderWidth = border.left() + border.right(), borderHeight = border.top() + border.bottom();
  FitBottomRow(std::min(width(), room.width() - borderWidth));
  fitting_ = true;
  resize(std::max(std::min(width(), room.width() - borderWidth), minimumSizeHint().width()),
         std::max(std::min(height(), room.height() - borderHeight), minimumSizeHint().height()));
  fitting_ = false;
  const QRect frame = Frame();
  const int left = std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1));
  const int top = std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1));
  if (left != frame.left() || top != frame.top()) MoveFrameTo({left, top});
}

void PlannerWindow::FitTables() {
  // As wide as the widest table where the room allows, so that every
  // column is in sight without scrolling; back to the width the user gave
  // when the figures narrow again.
  int wanted = ownWidth_;
  for (const PlannerPage* page : pages_) {
    const FigurePane* pane = page->pane();
    wanted = std::max(wanted, width() - pane->width() + pane->TableWidth());
  }
  const QRect room = Room();
  if (room.isEmpty()) return;
  const QMargins border = Border();
  wanted = std::max(std::min(wanted, room.width() - border.left() - border.right()), minimumSizeHint().width());
  if (wanted == width()) return;
  fitting_ = true;
  resize(wanted, height());
  fitting_ = false;
  // Grown to the right, it moves back in where it would leave its room.
  const QRect frame = Frame();
  const int over = frame.right() - room.right();
  if (over > 0) MoveFrameTo({std::max(room.left(), frame.left() - over), frame.top()});
}

void PlannerWindow::ShowFigures(const PageInputs& inputs) {
  growthInputs_ = inputs;
  RefreshGrowth();
  FitFigures();
}

core::Taxation PlannerWindow::taxation() const {
  return afterTax_->isChecked() ? core::Taxation::AfterTax : core::Taxation::BeforeTax;
}

void PlannerWindow::Refresh() {
  RefreshGrowth();
  RefreshSavings();
  RefreshDrawdown();
}

void PlannerWindow::RefreshGrowth() {
  if (restoring_) return;
  if (growthInputs_) {
    growth_->pane()->Show(GrowthView(*growthInputs_, taxation()));
  } else {
    growth_->pane()->Show(
        NoFigures{QStringLiteral("メインウィンドウで「実行」すると、そのページの入力で年ごとの推移を示します。")});
  }
}

void PlannerWindow::RefreshSavings() {
  if (restoring_) return;
  savings_->Refresh(taxation());
  FitFigures();
}

void PlannerWindow::RefreshDrawdown() {
  if (restoring_) return;
  drawdown_->Refresh();
  FitFigures();
}

void PlannerWindow::FitFigures() {
  // New figures or headings may be wider or narrower than the columns were.
  if (isVisible()) FitTables();
}

PlannerPage* PlannerWindow::shown() const { return pages_[static_cast<std::size_t>(tabs_->tabBar()->currentIndex())]; }

QString PlannerWindow::SuggestedName() const {
  const int page = tabs_->tabBar()->currentIndex();
  return ui::SuggestedName(tabs_->tabBar()->tabText(page), shown()->pane()->view()->rows.last().year);
}

void PlannerWindow::Copy() {
  const FigurePane* pane = shown()->pane();
  if (!pane->view()) {
    beep_();
    return;
  }
  const PlanView& view = *pane->view();
  // One cell selected is where a click left the caret, not a choice: the
  // whole table is copied unless a range is selected.
  TableSpan span = TableSpan::Whole(view);
  const QModelIndexList selected = pane->table()->selectionModel()->selectedIndexes();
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
  data->setHtml(HtmlTable(view, span, QStringList{view.heading} + shown()->Notes()));
  QApplication::clipboard()->setMimeData(data);
}

void PlannerWindow::SaveAsCsv() {
  const FigurePane* pane = shown()->pane();
  if (!pane->view()) {
    beep_();
    return;
  }
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("CSVに保存"),
                                                    QDir::home().filePath(SuggestedName() + ".csv"),
                                                    QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const QString named = WithCsvSuffix(path);
  if (const std::optional<QString> why = SaveCsv(*pane->view(), named))
    QMessageBox::warning(this, QStringLiteral("CSVに保存"),
                         QStringLiteral("%1 に保存できませんでした。元のファイルはそのままです。\n%2")
                             .arg(QDir::toNativeSeparators(named), *why));
}

void PlannerWindow::Print() {
  const FigurePane* pane = shown()->pane();
  if (!pane->view()) {
    beep_();
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // The name the print dialog offers for a PDF file.
  printer.setDocName(SuggestedName());
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (const std::optional<QString> why = PrintPlan(printer, *pane->view(), shown()->Notes())) {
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
