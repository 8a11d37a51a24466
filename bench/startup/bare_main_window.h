// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The yardstick's main window: as large as the program's, with a one-item
// menu bar and Qt's default font, nothing else.

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

inline void ShowBareMainWindow(QMainWindow& window) {
  window.menuBar()->addAction(QStringLiteral("Menu"));
  auto* client = new QWidget(&window);
  // The main window's client area at 96 dots per inch.
  client->setFixedSize(777, 415);
  window.setCentralWidget(client);
  window.show();
}
