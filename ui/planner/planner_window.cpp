// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <utility>

#include "core/tax.h"
#include "ui/planner/convention_group.h"
#include "ui/planner/drawdown_page.h"
#include "ui/planner/export.h"
#include "ui/planner/export_actions.h"
#include "ui/planner/factor_page.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/planner_page.h"
#include "ui/planner/planner_state.h"
#include "ui/planner/savings_page.h"
#include "ui/widgets/colour.h"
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
// How long a window newly shown is watched for the window manager to frame
// and place it, in looks and the time between them; past that, a move is the
// user's.
constexpr int kSettlingTurns = 20;
constexpr std::chrono::milliseconds kSettlingWait{50};
enum Page { kGrowth, kSavings, kDrawdown, kFactors };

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

PlannerWindow::PlannerWindow(Beep beep, const SavingsStart& start, const QWidget* mainWindow)
    : beep_(std::move(beep)), placement_(this, mainWindow, [this] { return Unscrolled(false, width()); }) {
  setObjectName(QStringLiteral("Planner"));
  setWindowTitle(QStringLiteral("推移表 - ザルミナ"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(GothicFont(kPoints));

  tabs_ = new TabControl(QFontMetrics(font()).height() + 12, this);
  tabs_->setObjectName(QStringLiteral("PlannerTabs"));
  tabs_->tabBar()->setFont(font());
  tabPages_ = {tabs_->AddPage(QStringLiteral("推移")), tabs_->AddPage(QStringLiteral("積立")),
               tabs_->AddPage(QStringLiteral("取り崩し")), tabs_->AddPage(QStringLiteral("係数表"))};
  // Measured with its captions in it.
  strip_ = tabs_->tabBar()->sizeHint().height();
  conventions_ = new ConventionGroup(beep_, this);
  // The other pages are built when first turned to (Growth, Drawdown, Factors):
  // an opening builds the page it shows and the savings every page uses.
  savings_ = new SavingsPage(tabPages_[kSavings], strip_, beep_, start, conventions_);
  pages_[kSavings] = savings_;
  connect(savings_, &PlannerPage::panelShort, this, [this] { HoldInputs(savings_); });
  tabPages_[kSavings]->setFocusProxy(savings_->firstControl());
  savings_->TakeConventions();
  // The conventions are both pages'.
  connect(conventions_, &ConventionGroup::changed, this, &PlannerWindow::RefreshSavings);
  connect(conventions_, &ConventionGroup::changed, this, &PlannerWindow::RefreshDrawdown);
  connect(savings_, &SavingsPage::changed, this, &PlannerWindow::RefreshSavings);
  // A drawdown that continues the savings follows them as they change.
  connect(savings_, &SavingsPage::changed, this, [this] {
    if (drawdown_ && drawdown_->continues()) RefreshDrawdown();
  });
  connect(tabs_->tabBar(), &QTabBar::currentChanged, this, &PlannerWindow::Turned);

  afterTax_ = new QCheckBox(
      QStringLiteral("税引後(&A) (源泉分離課税 %1 %)").arg(QString::fromStdString(core::TaxPercentText(core::kTaxRate))),
      this);
  afterTax_->setObjectName(QStringLiteral("chkAfterTax"));
  connect(afterTax_, &QCheckBox::toggled, this, [this] {
    RefreshGrowth();
    RefreshSavings();
    RefreshDrawdown();
  });

  QAction* copy = Action(this, "actCopy", {QKeySequence::Copy});
  QAction* save = Action(this, "actSave", {QKeySequence::Save});
  QAction* print = Action(this, "actPrint", {QKeySequence::Print});
  QAction* close = Action(this, "actClose", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
  connect(copy, &QAction::triggered, this, [this] {
    const FigurePane* pane = shown()->pane();
    if (!pane->view()) return beep_();
    CopyFigures(*pane->view(), *pane->table(), shown()->Notes());
  });
  connect(save, &QAction::triggered, this, [this] { Export(SaveFigures); });
  connect(print, &QAction::triggered, this, [this] { Export(PrintFigures); });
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
  bottomControls_ = {afterTax_};
  for (const auto& [text, action] : rows) {
    QPushButton* button = Button(text, action, this);
    button->setObjectName(QStringLiteral("cmd") + action->objectName().mid(3));
    buttons->addWidget(button);
    bottomControls_ << button;
  }
  ChainTabs(bottomControls_);
  bottom_->addLayout(buttons, 1);

  auto* layout = new QVBoxLayout(this);
  // Over and under, no more than between the tabs and the buttons: the
  // height is what a scaled screen is short of.
  QMargins margins = layout->contentsMargins();
  margins.setTop(std::min(margins.top(), layout->spacing()));
  margins.setBottom(std::min(margins.bottom(), layout->spacing()));
  layout->setContentsMargins(margins);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom_);
  wideBottom_ = bottom_->minimumSize().width() + layout->contentsMargins().left() + layout->contentsMargins().right();
  Refresh();
  Restore();
  // The page shown is built now: the first, shown at the start, is never turned to.
  if (tabs_->tabBar()->currentIndex() == kGrowth) Turned(kGrowth);
  // Sized before it is first laid out and shown, so that it is laid out
  // once at its size rather than at another first.
  if (!placed_) FirstSize();
  // Exit ends the program with the planner still open: remembered then too.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (isVisible()) Remember();
  });
}

void PlannerWindow::Restore() {
  state_ = LoadPlannerState();
  const std::optional<PlannerState>& state = state_;
  if (!state) return;
  // Worked out once, with everything put back, not at every field.
  restoring_ = true;
  savings_->Restore(state->savings, state->question);
  savings_->RestoreRisk(state->riskOpen, state->risk);
  savings_->RestoreSchedule(state->scheduleOpen, state->schedule);
  conventions_->Restore(state->conventions);
  afterTax_->setChecked(state->afterTax);
  tabs_->tabBar()->setCurrentIndex(state->page);
  placed_ = restoreGeometry(state->geometry);
  ownWidth_ = width();
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i]) pages_[i]->pane()->RestorePlace(state->splitters[i]);
  restoring_ = false;
  Refresh();
}

void PlannerWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Remember();
}

void PlannerWindow::Remember() {
  // A page never turned to keeps what the last run left it.
  PlannerState state = state_.value_or(PlannerState{});
  state.savings = savings_->texts();
  state.riskOpen = savings_->riskOpen();
  state.risk = savings_->riskTexts();
  state.scheduleOpen = savings_->scheduleOpen();
  state.schedule = savings_->scheduleTexts();
  state.question = savings_->question();
  if (drawdown_) {
    state.drawdown = drawdown_->texts();
    state.drawdownQuestion = drawdown_->sought();
    state.drawdownCost = drawdown_->costText();
    state.drawdownChoices = drawdown_->choices();
    state.drawdownRiskOpen = drawdown_->riskOpen();
    state.drawdownRisk = drawdown_->riskTexts();
  }
  if (factors_) state.factors = factors_->state();
  state.conventions = conventions_->values();
  state.afterTax = afterTax_->isChecked();
  state.page = tabs_->tabBar()->currentIndex();
  state.geometry = saveGeometry();
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i]) state.splitters[i] = pages_[i]->pane()->saveState();
  SavePlannerState(state, this);
}

void PlannerWindow::Turned(int page) {
  // The one 計算条件 group goes with the page that uses it.
  if (page == kSavings) savings_->TakeConventions();
  if (page == kDrawdown) Drawdown()->TakeConventions();
  if (page == kGrowth) Growth();
  if (page == kFactors) Factors();
  // A page built after the buttons is yet followed by them, as the others are.
  if (page != kSavings) ChainTabs(QList<QWidget*>{pages_[static_cast<std::size_t>(page)]->pane()->table()} + bottomControls_);
}

void PlannerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepInRoom();
  FitTables();
  settling_ = kSettlingTurns;
  Settle();
}

void PlannerWindow::FirstSize() {
  // First opened: every page whole where the screen has the room. A
  // dashboard: wide enough for every panel beside its results, every page
  // whole at that width, and no taller than wide, so that the pages stand
  // in two columns where the room allows (KeepInRoom, once shown).
  placed_ = true;
  const QFontMetrics metrics(font());
  const QMargins margins = layout()->contentsMargins();
  int wide = std::max(metrics.averageCharWidth() * 110, Unscrolled(true, width()).width());
  for (const PlannerPage* page : pages_)
    if (page) wide = std::max(wide, page->besideWidth() + margins.left() + margins.right());
  const int high = std::max(metrics.height() * 48, Unscrolled(true, wide).height());
  fitting_ = true;
  resize(std::max(wide, high), high);
  fitting_ = false;
  ownWidth_ = width();
}

void PlannerWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Settle();
}

void PlannerWindow::Settle() {
  // Placed again until the window manager has framed the window and the
  // frame stands in its room: a window placed before Qt has learnt its
  // frame (or the main window's, taken for it) stands with its inside
  // there, its title bar above the screen. A frame may come without a move,
  // so it is looked for a while too.
  if (settling_ <= 0 || !isVisible()) return;
  --settling_;
  if (placement_.Framed() && placement_.InRoom()) {
    settling_ = 0;
    return;
  }
  if (placement_.Framed()) KeepInRoom();
  QTimer::singleShot(kSettlingWait, this, &PlannerWindow::Settle);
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

QSize PlannerWindow::Unscrolled(bool preferred, int width, const PlannerPage* only) const {
  QSize pages;
  const QMargins margins = layout()->contentsMargins();
  for (const PlannerPage* page : pages_) {
    if (!page || (only && page != only)) continue;
    QSize whole = page->minimumSizeHint();
    if (preferred) whole = whole.expandedTo(page->sizeHint());
    // Its lines wrapped at the width it is to have, not at the one it had.
    whole.setHeight(std::max(whole.height(), page->heightForWidth(width - margins.left() - margins.right())));
    pages = pages.expandedTo(whole);
  }
  // Under the tab strip, over the after-tax box and the buttons, within the margins.
  const QSize bottom = preferred ? bottom_->sizeHint() : bottom_->minimumSize();
  return {std::max(pages.width(), bottom.width()) + margins.left() + margins.right(),
          tabs_->tabBar()->sizeHint().height() + pages.height() + layout()->spacing() + bottom.height() +
              margins.top() + margins.bottom()};
}

void PlannerWindow::KeepInRoom() {
  // Never wider or taller than its room, so that the buttons stay in
  // reach, and in it: a place remembered from another screen or scale, or
  // over the main window, is moved back.
  const QRect room = placement_.Room();
  FitBottomRow(std::min(width(), room.width()));
  fitting_ = true;
  placement_.KeepIn(room);
  fitting_ = false;
}

void PlannerWindow::FitTables() {
  // As wide as the widest table where the room allows, so that every
  // column is in sight without scrolling; back to the width the user gave
  // when the figures narrow again.
  int wanted = ownWidth_;
  for (const PlannerPage* page : pages_) {
    // A page not built, or not laid out yet, has no width to go by; the
    // 係数表's grid scrolls within the window's width rather than widen it.
    if (!page || page == factors_ || !page->pane()->testAttribute(Qt::WA_Resized)) continue;
    const FigurePane* pane = page->pane();
    wanted = std::max(wanted, width() - pane->width() + pane->TableWidth());
  }
  fitting_ = true;
  placement_.Widen(wanted);
  fitting_ = false;
}

void PlannerWindow::SetHighContrast(bool on) {
  // Asked at every opening: a palette set anew, even the same one, is
  // handed down to every control, a good part of a first opening's time.
  if (on == highContrast_) return;
  highContrast_ = on;
  // Black on white, as the main window's panels are then.
  QPalette palette = QApplication::palette();
  if (on) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Window, colour::kWhite);
      palette.setColor(group, QPalette::WindowText, colour::kBlack);
      palette.setColor(group, QPalette::Base, colour::kWhite);
      palette.setColor(group, QPalette::Text, colour::kBlack);
      palette.setColor(group, QPalette::Button, colour::kWhite);
      palette.setColor(group, QPalette::ButtonText, colour::kBlack);
      palette.setColor(group, QPalette::Mid, colour::kBlack);
      palette.setColor(group, QPalette::Dark, colour::kBlack);
      palette.setColor(group, QPalette::Shadow, colour::kBlack);
      palette.setColor(group, QPalette::Highlight, colour::kNavy);
      palette.setColor(group, QPalette::HighlightedText, colour::kWhite);
    }
  }
  setPalette(palette);
  for (const PlannerPage* page : pages_)
    if (page) page->pane()->SetHighContrast(on);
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
  RefreshFactors();
}

void PlannerWindow::RefreshGrowth() {
  if (restoring_ || !growth_) return;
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
  if (restoring_ || !drawdown_) return;
  drawdown_->Refresh(taxation());
  FitFigures();
}

void PlannerWindow::RefreshFactors() {
  if (restoring_ || !factors_) return;
  factors_->Refresh();
  FitFigures();
}

GrowthPage* PlannerWindow::Growth() {
  if (growth_) return growth_;
  growth_ = new GrowthPage(tabPages_[kGrowth], strip_);
  Adopt(kGrowth, growth_, growth_->pane()->table());
  RefreshGrowth();
  FitFigures();
  return growth_;
}

DrawdownPage* PlannerWindow::Drawdown() {
  if (drawdown_) return drawdown_;
  drawdown_ = new DrawdownPage(tabPages_[kDrawdown], strip_, beep_, conventions_,
                               [this] { return savings_->PlanShown(); });
  connect(drawdown_, &DrawdownPage::changed, this, &PlannerWindow::RefreshDrawdown);
  if (state_) {
    const bool restoring = std::exchange(restoring_, true);
    drawdown_->Restore(state_->drawdown, state_->drawdownQuestion);
    drawdown_->RestoreCost(state_->drawdownCost);
    drawdown_->RestoreChoices(state_->drawdownChoices);
    drawdown_->RestoreRisk(state_->drawdownRiskOpen, state_->drawdownRisk);
    restoring_ = restoring;
  }
  Adopt(kDrawdown, drawdown_, drawdown_->firstControl());
  RefreshDrawdown();
  return drawdown_;
}

FactorPage* PlannerWindow::Factors() {
  if (factors_) return factors_;
  factors_ = new FactorPage(tabPages_[kFactors], strip_, beep_);
  connect(factors_, &FactorPage::changed, this, &PlannerWindow::RefreshFactors);
  if (state_) {
    const bool restoring = std::exchange(restoring_, true);
    factors_->Restore(state_->factors);
    restoring_ = restoring;
  }
  Adopt(kFactors, factors_, factors_->first());
  RefreshFactors();
  return factors_;
}

void PlannerWindow::HoldInputs(const PlannerPage* page) {
  if (!isVisible() || page != shown()) return;
  fitting_ = true;
  resize(width(), std::max(height(), Unscrolled(true, width(), page).height()));
  fitting_ = false;
  KeepInRoom();
}

void PlannerWindow::Adopt(int index, PlannerPage* page, QWidget* focus) {
  pages_[static_cast<std::size_t>(index)] = page;
  connect(page, &PlannerPage::panelShort, this, [this, page] { HoldInputs(page); });
  tabPages_[static_cast<std::size_t>(index)]->setFocusProxy(focus);
  if (state_) page->pane()->RestorePlace(state_->splitters[static_cast<std::size_t>(index)]);
  page->pane()->SetHighContrast(highContrast_);
  if (!isVisible()) return;
  // Laid out and shown now, not at the layout's next turn, in a window as
  // large as the page needs.
  tabPages_[static_cast<std::size_t>(index)]->layout()->activate();
  page->scrollArea()->show();
  fitting_ = true;
  resize(size().expandedTo(Unscrolled(false, width(), page)));
  fitting_ = false;
  KeepInRoom();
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

void PlannerWindow::Export(void (*action)(QWidget*, const PlanView&, const QStringList&, const QString&)) {
  const FigurePane* pane = shown()->pane();
  if (!pane->view()) return beep_();
  action(this, *pane->view(), shown()->Notes(), SuggestedName());
}

}  // namespace ui

extern "C" __attribute__((visibility("default"))) ui::Planner* zarumina_create_planner(
    const ui::Beep& beep, const ui::SavingsStart& start, const QWidget* mainWindow) {
  return new ui::PlannerWindow(beep, start, mainWindow);
}
