// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a bare Qt window as large as the main window,
// with a one-item menu bar and Qt's default font, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addAction(QStringLiteral("Menu"));
  auto* client = new QWidget(&window);
  // The main window's client area at 96 dots per inch.
  client->setFixedSize(777, 415);
  window.setCentralWidget(client);
  window.show();
  return QApplication::exec();
}
