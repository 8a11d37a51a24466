// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tab_control.h"

#include <QTabBar>

namespace ui {

TabControl::TabControl(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this)) {
  tabBar_->setDrawBase(false);
  tabBar_->setExpanding(false);
  connect(tabBar_, &QTabBar::currentChanged, this, &TabControl::ShowPage);
}

QWidget* TabControl::AddPage(const QString& caption) {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  page->setAutoFillBackground(true);
  pages_.append(page);
  tabBar_->addTab(caption);
  // The new page is the topmost child and covers the whole control, so it would hide the tabs.
  tabBar_->raise();
  // Only the first tab changes the current index; a later page raises no signal and must be hidden
  // here.
  ShowPage(tabBar_->currentIndex());
  return page;
}

void TabControl::resizeEvent(QResizeEvent*) {
  for (QWidget* page : pages_) page->setGeometry(rect());
  tabBar_->setGeometry(0, 0, width(), tabBar_->sizeHint().height());
}

void TabControl::ShowPage(int index) {
  // An index of -1, meaning no current tab, hides every page.
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
}

}  // namespace ui
