// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/form1.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QScreen>
#include <algorithm>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>

#include "ui/about/form2.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/high_contrast.h"
#include "ui/widgets/settings_saved.h"
#include "ui/widgets/own_tooltips.h"
#include "ui/widgets/rule_line.h"
#include "ui/widgets/tab_control.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

const QString kHighContrastKey = QStringLiteral("view/highContrast");

void LookTheSameWhenDisabled(QWidget* window) {
  // Held disabled while the About box is open, the window is only waiting:
  // it keeps its colours.
  QPalette palette = window->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
  }
  window->setPalette(palette);
}

}  // namespace

Form1::Form1(Desktop desktop, PlannerFactory openPlanner)
    : desktop_(std::move(desktop)), openPlanner_(std::move(openPlanner)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ザルミナ"));
  // Customised, so that the window manager offers no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  QAction* info = menuBar()->addAction(QStringLiteral("バージョン情報"));
  info->setObjectName(QStringLiteral("Info"));
  info->setShortcut(QKeySequence(Qt::Key_F1));
  connect(info, &QAction::triggered, this, &Form1::ShowAbout);
  QAction* planner = menuBar()->addAction(QStringLiteral("推移表"));
  planner->setObjectName(QStringLiteral("PlannerMenu"));
  planner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(planner, &QAction::triggered, this, &Form1::OpenPlanner);
  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  view->setObjectName(QStringLiteral("ViewMenu"));
  QAction* contrast = view->addAction(QStringLiteral("ハイコントラスト(&H)"));
  contrast->setObjectName(QStringLiteral("HighContrast"));
  contrast->setCheckable(true);

  auto* client = new QWidget(this);
  client->setAutoFillBackground(true);
  SetColour(client, QPalette::Window, colour::kFormGrey);
  client->setFixedSize(Px(11655), Px(6225));
  setCentralWidget(client);
  // The border is fixed: the window takes the size of what it holds.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto* tabs = new TabControl(Px(295), client);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  tabs->setGeometry(TwipRect(0, 30, 11670, 6210));
  tabs->tabBar()->setFont(GothicFont(12));
  const std::array<const TabLook*, 2> looks{&kPrincipalToTotal, &kTotalToPrincipal};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    QWidget* page = tabs->AddPage(looks[i]->caption);
    SetColour(page, QPalette::Window, colour::kFormGrey);
    tabs_[i] = BuildCalculatorTab(page, *looks[i]);
    // Turned to from the keyboard, a page puts the caret in its amount.
    page->setFocusProxy(tabs_[i].amount);
    const CalculatorTab& tab = tabs_[i];
    connect(tab.execute, &QPushButton::clicked, this, [this, &tab, caption = looks[i]->caption] {
      if (!Execute(tab, desktop_.beep)) return;
      lastFigures_ = PageInputs{tab.page, caption, tab.amount->text(), tab.years->text(), tab.rate->text()};
      if (planner_) planner_->ShowFigures(*lastFigures_);
    });
    connect(tab.clear, &QPushButton::clicked, this, [this, &tab] { Clear(tab, desktop_.beep); });
    connect(tab.exit, &QPushButton::clicked, this, &Form1::exitRequested);
    for (EntryField* field : tab.fields())
      connect(field, &EntryField::refused, this, [this] { desktop_.beep(); });
    // Only the shown page's button is visible, so only its shortcut is live.
    tab.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  }

  // The etched rule under the menu bar, as wide as the window.
  line1_ = RuleLine(client, "Line1", QRect(0, Px(0), Px(11760), 1), QPalette::Dark);
  line2_ = RuleLine(client, "Line2", QRect(0, Px(15), Px(11760), 1), QPalette::Light);

  SetFocusOrder(tabs->tabBar());
  LookTheSameWhenDisabled(this);
  ShowOwnTooltipsOnly(this);

  // Remembered between runs; the first time, as the desktop asks.
  contrast->setChecked(QSettings().value(kHighContrastKey, DesktopAsksForHighContrast()).toBool());
  ShowInContrast(contrast->isChecked());
  connect(contrast, &QAction::toggled, this, [this](bool on) {
    QSettings settings;
    settings.setValue(kHighContrastKey, on);
    SaveSettings(settings, this);
    ShowInContrast(on);
  });
  move(Px(1995), Px(3105));
}

void Form1::ShowInContrast(bool on) {
  SetHighContrast(this, on);
  if (planner_) planner_->SetHighContrast(on);
  for (const CalculatorTab& tab : tabs_)
    for (ResultBox* box : tab.resultBoxes()) box->setStale(box->isStale());
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The designed place, moved inward where it would leave part of the window
  // off the screen (a small screen, or a large scale). Before the window
  // manager has framed the window, its border is reckoned as a title bar and
  // a few pixels around.
  QRect frame = frameGeometry();
  if (frame == geometry()) {
    const int border = 4;
    frame = geometry().marginsAdded(
        QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border));
  }
  const QRect screen = this->screen()->availableGeometry();
  const auto inward = [](int start, int length, int first, int last) {
    return std::clamp(start, first, std::max(first, last - length + 1));
  };
  const QPoint place(inward(frame.left(), frame.width(), screen.left(), screen.right()),
                     inward(frame.top(), frame.height(), screen.top(), screen.bottom()));
  if (place != frame.topLeft()) move(pos() + (place - frame.topLeft()));
}

void Form1::SetFocusOrder(QWidget* tabStrip) {
  // The six fields right after the tab strip; then, page by page, Execute,
  // Clear and Exit, and the result boxes to copy a figure from. Tab skips the
  // controls of the page not shown.
  QWidget* previous = tabStrip;
  const auto follow = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (const CalculatorTab& tab : tabs_)
    for (QWidget* field : tab.fields()) follow(field);
  for (const CalculatorTab& tab : tabs_) {
    for (QWidget* button : {tab.execute, tab.clear, tab.exit}) follow(button);
    for (QWidget* box : tab.resultBoxes()) follow(box);
  }
  tabs_[0].amount->setFocus();
}

void Form1::ShowAbout() {
  // Disabling the window moves the focus off it; it comes back on closing.
  const QPointer<QWidget> hadFocus = focusWidget();
  setEnabled(false);
  auto* about = new Form2(desktop_, this);
  // However it is closed: OK, its close box, Alt+F4.
  connect(about, &QDialog::finished, this, [this, hadFocus] {
    setEnabled(true);
    if (hadFocus) hadFocus->setFocus(Qt::OtherFocusReason);
  });
  about->show();
}

Form1::~Form1() = default;

void Form1::OpenPlanner() {
  if (!planner_) {
    const CalculatorTab& first = tabs_[0];
    QString why;
    planner_ =
        openPlanner_(desktop_.beep, {first.amount->text(), first.years->text(), first.rate->text()}, this, why);
    if (!planner_) {
      QMessageBox::warning(this, QStringLiteral("推移表"),
                           QStringLiteral("推移表を開けませんでした。\n%1").arg(why));
      return;
    }
    planner_->SetHighContrast(IsHighContrast());
    if (lastFigures_) planner_->ShowFigures(*lastFigures_);
  }
  QWidget* window = planner_->widget();
  window->show();
  window->raise();
  window->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event) {
  // While the About box holds it disabled, the window takes no input: its
  // close box and Alt+F4 included. Exit still ends the program at once.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  // The planner goes with the program.
  if (event->isAccepted() && planner_) planner_->widget()->close();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const int inner = centralWidget()->width();
  for (QWidget* line : {line1_, line2_}) line->resize(inner, line->height());
}

}  // namespace ui
