// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picture.h"

#include <QPainter>

namespace ui {

Picture::Picture(const QString& image, QWidget* parent) : QLabel(parent) {
  setPixmap(QPixmap(image));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap());
}

}  // namespace ui
