// SPDX-License-Identifier: GPL-3.0-or-later
// What the planner does between two keys: a 50-year plan's rate typed anew on
// the 積立 page, its answer, table, chart and columns worked out and the
// page painted, as the window does it, on Qt's offscreen platform. One
// frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include "ui/planner/convention_group.h"
#include "ui/planner/savings_page.h"
#include "ui/shell/application.h"
#include "ui/widgets/tab_control.h"

namespace {

struct Page {
  ui::TabControl tabs{28};
  ui::SavingsPage* page;
  ui::ConventionGroup* conventions;

  explicit Page(const ui::SavingsStart& start) {
    QWidget* tab = tabs.AddPage(QStringLiteral("積立"));
    conventions = new ui::ConventionGroup([] {}, tab);
    page = new ui::SavingsPage(tab, 28, [] {}, start, conventions);
    page->TakeConventions();
    QObject::connect(page, &ui::SavingsPage::changed, page,
                     [this] { page->Refresh(core::Taxation::AfterTax); });
    tabs.resize(1320, 870);
    tabs.show();
  }
  QLineEdit* Field(const char* name) const { return page->findChild<QLineEdit*>(QString::fromLatin1(name)); }
};

// Each key a new rate, as a user types 3 then 3.5 and back.
void Recalculate(benchmark::State& state, const char* question) {
  Page planner({QStringLiteral("1,000,000"), QStringLiteral("50"), QStringLiteral("3")});
  planner.Field("txtMonthly")->setText(QStringLiteral("30,000"));
  planner.Field("txtTarget")->setText(QStringLiteral("50,000,000"));
  if (question) planner.page->findChild<QWidget*>(QString::fromLatin1(question))->setProperty("checked", true);
  planner.conventions->findChild<QLineEdit*>(QStringLiteral("txtInflation"))->setText(QStringLiteral("1"));
  QLineEdit* rate = planner.Field("txtRate");
  bool half = false;
  for (auto _ : state) {
    rate->setText(half ? QStringLiteral("3.5") : QStringLiteral("3"));
    half = !half;
    planner.tabs.repaint();
  }
}

void BM_RecalculateFiftyYears(benchmark::State& state) { Recalculate(state, nullptr); }
BENCHMARK(BM_RecalculateFiftyYears)->Unit(benchmark::kMillisecond);

// The slowest question: the monthly deposit, a search of some twenty plans
// before the table.
void BM_RecalculateFiftyYearsMonthlySolved(benchmark::State& state) { Recalculate(state, "optMonthly"); }
BENCHMARK(BM_RecalculateFiftyYearsMonthlySolved)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::NameApplication();
  ui::SetUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
