// SPDX-License-Identifier: GPL-3.0-or-later
// What the planner does between two keys: a 50-year plan's rate typed anew on
// the 積立 page, its answer, table, chart and columns worked out and the
// page painted, as the window does it, on Qt's offscreen platform; and a
// plan of a life, 50 years of saving continued by 50 of withdrawals on the
// 取り崩し page, both pages worked out again. One frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "ui/planner/convention_group.h"
#include "ui/planner/drawdown_page.h"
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

// The 取り崩し page continuing the savings, shown, as the window wires them:
// a key on the savings page works out both.
struct Life {
  ui::TabControl tabs{28};
  ui::SavingsPage* savings;
  ui::DrawdownPage* drawdown;

  Life() {
    QWidget* saving = tabs.AddPage(QStringLiteral("積立"));
    QWidget* drawing = tabs.AddPage(QStringLiteral("取り崩し"));
    auto* conventions = new ui::ConventionGroup([] {}, saving);
    savings = new ui::SavingsPage(saving, 28, [] {}, {QStringLiteral("1,000,000"), QStringLiteral("50"),
                                                      QStringLiteral("3")}, conventions);
    drawdown = new ui::DrawdownPage(drawing, 28, [] {}, conventions, [this] { return savings->PlanShown(); });
    QObject::connect(savings, &ui::SavingsPage::changed, savings, [this] {
      savings->Refresh(core::Taxation::AfterTax);
      drawdown->Refresh(core::Taxation::AfterTax);
    });
    QObject::connect(drawdown, &ui::DrawdownPage::changed, drawdown,
                     [this] { drawdown->Refresh(core::Taxation::AfterTax); });
    tabs.tabBar()->setCurrentIndex(1);
    drawdown->TakeConventions();
    tabs.resize(1320, 870);
    tabs.show();
  }
  QLineEdit* Field(QWidget* page, const char* name) const {
    return page->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
};

// Each key a new rate of the savings, which the 50 years of withdrawals
// after them follow, after tax, 物価連動 with 2 % inflation, by age: the
// largest first withdrawal those years allow, a search of drawdowns.
void BM_RecalculateHundredYearLife(benchmark::State& state) {
  Life life;
  life.Field(life.savings, "txtMonthly")->setText(QStringLiteral("30,000"));
  life.Field(life.drawdown, "txtDrawRate")->setText(QStringLiteral("2"));
  life.drawdown->findChild<QAbstractButton*>(QStringLiteral("optWithdrawal"))->setChecked(true);
  life.Field(life.drawdown, "txtDrawYears")->setText(QStringLiteral("50"));
  life.Field(life.drawdown, "txtAge")->setText(QStringLiteral("20"));
  life.drawdown->findChild<QComboBox*>(QStringLiteral("cmbWay"))->setCurrentIndex(2);
  life.drawdown->findChild<QLineEdit*>(QStringLiteral("txtInflation"))->setText(QStringLiteral("2"));
  life.drawdown->findChild<QCheckBox*>(QStringLiteral("chkContinue"))->setChecked(true);
  QLineEdit* rate = life.Field(life.savings, "txtRate");
  bool half = false;
  for (auto _ : state) {
    rate->setText(half ? QStringLiteral("3.5") : QStringLiteral("3"));
    half = !half;
    life.tabs.repaint();
  }
  // Saving to the 50th year, withdrawals from the 51st to the 100th.
  if (life.drawdown->findChild<QTableView*>(QStringLiteral("drawdownTable"))->model()->rowCount() != 100)
    state.SkipWithError("not a plan of 100 years");
}
BENCHMARK(BM_RecalculateHundredYearLife)->Unit(benchmark::kMillisecond);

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
