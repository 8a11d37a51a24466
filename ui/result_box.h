// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace ui {

// A read-only box for one figure: light yellow, a sunken single border, the
// figure right-aligned and always whole. A click never takes the keyboard
// focus from a field. The whole figure is copied by the context menu's
// "コピー", or by Ctrl+C once Tab has brought the focus here.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace ui
