#pragma once

#include <QPalette>
#include <QWidget>

namespace ui {

// A one-pixel line in a colour of the system palette: the etched rules of
// both windows.
inline QWidget* RuleLine(QWidget* parent, const char* name, QRect place, QPalette::ColorRole role) {
  auto* line = new QWidget(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(place);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, palette.color(role));
  line->setPalette(palette);
  return line;
}

}  // namespace ui
