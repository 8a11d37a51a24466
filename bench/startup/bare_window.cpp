// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a bare Qt window as large as the main window.
#include <QApplication>

#include "bare_main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  ShowBareMainWindow(window);
  return QApplication::exec();
}
