// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/desktop.h"

#include <QApplication>
#include <QDesktopServices>

namespace ui {

Desktop Desktop::System() {
  return {&QApplication::beep, &QDesktopServices::openUrl};
}

}  // namespace ui
