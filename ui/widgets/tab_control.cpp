// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tab_control.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <utility>

namespace ui {
namespace {

// Tabs of the strip's height, whatever the style would make them.
class StripTabBar : public QTabBar {
 public:
  StripTabBar(int height, QWidget* parent) : QTabBar(parent), height_(height) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return {QTabBar::tabSizeHint(index).width(), height_};
  }
  QSize minimumTabSizeHint(int index) const override {
    return {QTabBar::minimumTabSizeHint(index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

TabControl::TabControl(int stripHeight, QWidget* parent)
    : QWidget(parent), tabBar_(new StripTabBar(stripHeight, this)) {
  tabBar_->setDrawBase(false);
  tabBar_->setExpanding(false);
  // Both captions always fit: no scroll buttons to meet.
  tabBar_->setUsesScrollButtons(false);
  connect(tabBar_, &QTabBar::currentChanged, this, &TabControl::ShowPage);

  const std::pair<QKeySequence, int> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      // Registered as Tab: an X server sends the key as Backtab with Ctrl
      // and Shift, which Qt matches to this and to nothing else, alone.
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& [key, step] : keys) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this, step = step] { Turn(step); });
  }
  // Page tabs have no key binding of their own to show these in.
  tabBar_->setAccessibleDescription(
      QStringLiteral("Ctrl+Tab, Ctrl+PageDown: 次のページ; Ctrl+Shift+Tab, Ctrl+PageUp: 前のページ"));
}

QWidget* TabControl::AddPage(const QString& caption) {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  page->setAutoFillBackground(true);
  pages_.append(page);
  tabBar_->addTab(caption);
  tabBar_->raise();
  ShowPage(tabBar_->currentIndex());
  return page;
}

QSize TabControl::sizeHint() const {
  QSize size;
  for (const QWidget* page : pages_) size = size.expandedTo(page->sizeHint());
  return size;
}

QSize TabControl::minimumSizeHint() const {
  QSize size;
  for (const QWidget* page : pages_) size = size.expandedTo(page->minimumSizeHint());
  return size;
}

void TabControl::resizeEvent(QResizeEvent*) {
  for (QWidget* page : pages_) page->setGeometry(rect());
  tabBar_->setGeometry(0, 0, width(), tabBar_->sizeHint().height());
}

void TabControl::Turn(int step) {
  const int count = tabBar_->count();
  const int page = (tabBar_->currentIndex() + step + count) % count;
  tabBar_->setCurrentIndex(page);
  if (QWidget* proxy = pages_[page]->focusProxy()) proxy->setFocus(Qt::TabFocusReason);
}

void TabControl::ShowPage(int index) {
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
}

}  // namespace ui
