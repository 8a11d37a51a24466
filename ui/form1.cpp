// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "ui/about/form2.h"
#include "ui/colour.h"
#include "ui/own_tooltips.h"
#include "ui/rule_line.h"
#include "ui/tab_control.h"
#include "ui/twips.h"

namespace ui {
namespace {

// Sets up the main window: a menu action that opens the About box, and a tab control with one
// calculator page per TabLook. The constructor builds each page into tabs_, ties its buttons to
// Execute, Clear and the exitRequested signal, which main answers by leaving the event loop, and
// then sets the focus order, which needs both pages built. Later events bring the window onto the
// screen and keep the rule lines as wide as the client area.
const QColor kFormGrey(192, 192, 192);

}  // namespace

Form1::Form1(Desktop desktop, QWidget* parent)
    : QMainWindow(parent), desktop_(std::move(desktop)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ザルミナ"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  QAction* info = menuBar()->addAction(QStringLiteral("バージョン情報"));
  info->setObjectName(QStringLiteral("Info"));
  connect(info, &QAction::triggered, this, &Form1::ShowAbout);

  auto* client = new QWidget(this);
  client->setAutoFillBackground(true);
  SetColour(client, QPalette::Window, kFormGrey);
  client->setFixedSize(Px(11655), Px(6225));
  setCentralWidget(client);
  // The border is fixed: the window takes the size of what it holds.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto* tabs = new TabControl(Px(295), client);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  tabs->setGeometry(TwipRect(0, 30, 11670, 6210));
  tabs->tabBar()->setFont(GothicFont(12));
  const std::array<std::pair<QString, const TabLook*>, 2> pages{
      {{QStringLiteral("元本→元利合計"), &kPrincipalToTotal},
       {QStringLiteral("元利合計→元本"), &kTotalToPrincipal}}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    QWidget* page = tabs->AddPage(pages[i].first);
    SetColour(page, QPalette::Window, kFormGrey);
    tabs_[i] = BuildCalculatorTab(page, *pages[i].second);
    // The button handlers below capture this reference, so it must name the element in tabs_,
    // which lives as long as the window, and not a local copy.
    const CalculatorTab& tab = tabs_[i];
    connect(tab.execute, &QPushButton::clicked, this, [this, &tab] { Execute(tab, desktop_.beep); });
    connect(tab.clear, &QPushButton::clicked, this, [this, &tab] { Clear(tab, desktop_.beep); });
    connect(tab.exit, &QPushButton::clicked, this, &Form1::exitRequested);
  }

  // The etched rule under the menu bar, as wide as the window.
  line1_ = RuleLine(client, "Line1", QRect(0, Px(0), Px(11760), 1), QPalette::Dark);
  line2_ = RuleLine(client, "Line2", QRect(0, Px(15), Px(11760), 1), QPalette::Light);

  SetFocusOrder(tabs->tabBar());
  ShowOwnTooltipsOnly(this);
  move(Px(1995), Px(3105));
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The designed place, moved inward where it would leave part of the window
  // off the screen (a small screen, or a large scale).
  const QRect screen = this->screen()->availableGeometry();
  const QRect frame = frameGeometry();
  // QRect::right() is left + width - 1, hence the + 1: on a screen spanning 0 to 1023, a frame 800
  // wide may start at 224 at most. The max keeps the upper bound from falling below the lower,
  // which std::clamp requires; a window too large for the screen keeps its top left corner
  // visible.
  const QPoint inward(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() - frame.width() + 1)),
                      std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() - frame.height() + 1)));
  if (inward != frame.topLeft()) move(pos() + (inward - frame.topLeft()));
}

void Form1::SetFocusOrder(QWidget* tabStrip) {
  // The six fields right after the tab strip, then every button.
  QWidget* previous = tabStrip;
  // setTabOrder links just two widgets, so each call must start from the one linked last.
  const auto follow = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (const CalculatorTab& tab : tabs_)
    for (QWidget* field : {tab.amount, tab.years, tab.rate}) follow(field);
  for (const CalculatorTab& tab : tabs_)
    for (QWidget* button : {tab.exit, tab.clear, tab.execute}) follow(button);
  tabs_[0].amount->setFocus();
}

void Form1::ShowAbout() {
  // Disabling a widget does not reach child windows, so the About box stays usable while this
  // window takes no input.
  setEnabled(false);
  auto* about = new Form2(desktop_, this);
  // However it is closed: OK, its close box, Alt+F4.
  connect(about, &QDialog::finished, this, [this] { setEnabled(true); });
  about->show();
}

void Form1::resizeEvent(QResizeEvent* event) {
  // The lines follow the central widget's width, and each keeps its own height.
  QMainWindow::resizeEvent(event);
  const int inner = centralWidget()->width();
  for (QWidget* line : {line1_, line2_}) line->resize(inner, line->height());
}

}  // namespace ui
