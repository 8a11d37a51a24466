// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

// An image drawn unscaled from the top-left corner (what does not fit is cut
// off), the same whether its window is enabled or held disabled: a disabled
// label would draw it greyed.
class Picture : public QLabel {
  Q_OBJECT

 public:
  Picture(const QString& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
