// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the planner's first opening: the bare main window, and on
// Ctrl+T a bare window as large as the planner opens, holding a QTableView
// and a QChartView of the rows the planner's 積立 page shows for 30,000 yen
// a month over 20 years (three grouped figures a year, a stacked chart).
#include <QAreaSeries>
#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QLineSeries>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <cmath>

#include "bare_main_window.h"

namespace {

QWidget* Figures() {
  auto* window = new QWidget;
  auto* model = new QStandardItemModel(20, 3, window);
  model->setHorizontalHeaderLabels({QStringLiteral("払込額(円)"), QStringLiteral("残高(円)"), QStringLiteral("利息(円)")});
  auto* deposited = new QLineSeries;
  auto* balance = new QLineSeries;
  deposited->append(0, 0);
  balance->append(0, 0);
  const double h = 1 + 0.05 / 12;
  for (int year = 1; year <= 20; ++year) {
    const double paid = 360'000.0 * year;
    const double grown = 30'000 * (std::pow(h, 12 * year) - 1) / (h - 1);
    for (const auto& [column, yen] : {std::pair{0, paid}, {1, grown}, {2, grown - paid}})
      model->setItem(year - 1, column, new QStandardItem(QLocale(QLocale::Japanese).toString(std::round(yen), 'f', 0)));
    deposited->append(year, paid / 1e4);
    balance->append(year, grown / 1e4);
  }
  auto* table = new QTableView(window);
  table->setModel(model);
  auto* chart = new QChart;
  auto* band = new QAreaSeries(balance, deposited);
  chart->addSeries(band);
  chart->createDefaultAxes();
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(table);
  layout->addWidget(new QChartView(chart, window));
  const QFontMetrics metrics(window->font());
  window->resize(metrics.averageCharWidth() * 110, metrics.height() * 64);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  QWidget* figures = nullptr;
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &window), &QShortcut::activated, [&figures] {
    if (!figures) figures = Figures();
    figures->show();
  });
  ShowBareMainWindow(window);
  return QApplication::exec();
}
