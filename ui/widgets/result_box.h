// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace ui {

// A read-only box for one figure: light yellow, a sunken single border, the
// figure right-aligned. A click never takes the keyboard focus from a field.
// The whole figure is copied by the context menu's "コピー", or by Ctrl+C
// once Tab has brought the focus here. A figure whose inputs have changed
// since it was shown is drawn grey, and says so to a screen reader.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent = nullptr);

  void setStale(bool stale);
  bool isStale() const { return stale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool stale_ = false;
};

}  // namespace ui
