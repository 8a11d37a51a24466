// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/colour.h"

namespace ui {

// A one-pixel line in a colour of the system palette: the etched rules of
// both windows.
inline QWidget* RuleLine(QWidget* parent, const char* name, QRect place, QPalette::ColorRole role) {
  auto* line = new QWidget(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(place);
  line->setAutoFillBackground(true);
  SetColour(line, QPalette::Window, line->palette().color(role));
  return line;
}

}  // namespace ui
