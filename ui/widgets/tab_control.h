// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two or more captioned pages under a tab strip. Each page covers the whole
// control, so its children are placed in the control's own coordinates (the
// strip takes the top), and a hidden page keeps its controls and their texts.
// Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp to the one before, as in a QTabWidget; a page so turned to
// hands the keyboard focus to its focus proxy.

#include <QWidget>

class QTabBar;

namespace ui {

class TabControl : public QWidget {
  Q_OBJECT

 public:
  // The strip is `stripHeight` pixels high.
  explicit TabControl(int stripHeight, QWidget* parent = nullptr);

  // A new page with this caption; the first one added is in front.
  QWidget* AddPage(const QString& caption);
  QTabBar* tabBar() const { return tabBar_; }

  // As large as the largest page asks, for pages laid out.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowPage(int index);
  void Turn(int step);

  QTabBar* tabBar_;
  QList<QWidget*> pages_;
};

}  // namespace ui
