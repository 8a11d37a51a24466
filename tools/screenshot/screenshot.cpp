// SPDX-License-Identifier: GPL-3.0-or-later
// Renders both pages of the main window to PNG files, the About box and the
// planner: `screenshot DIR` fills them with worked examples for the README;
// `screenshot DIR widest NAME` with the widest figures each box can show,
// into NAME-principal-to-total.png, NAME-total-to-principal.png and
// NAME-planner.png (the largest totals year by year).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "ui/about/form2.h"
#include "ui/main_window/form1.h"
#include "ui/shell/application.h"

namespace {

void Type(ui::Form1& form, const char* field, const char* keys) {
  QTest::keyClicks(form.findChild<QLineEdit*>(QString::fromLatin1(field)), QString::fromLatin1(keys));
}

void Press(ui::Form1& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

bool Save(QWidget& window, const QDir& folder, const char* name) {
  // Charts lay out their axes and legends from posted events and timers,
  // and an axis that fits its labels to the plot lays out once more.
  QTest::qWait(100);
  return window.grab().save(folder.filePath(QString::fromLatin1(name)));
}

QWidget* OpenPlanner(ui::Form1& form) {
  form.findChild<QAction*>(QStringLiteral("PlannerMenu"))->trigger();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Planner")) return window;
  return nullptr;
}

void Enter(QWidget& planner, const char* field, const char* keys) {
  auto* edit = planner.findChild<QLineEdit*>(QString::fromLatin1(field));
  edit->clear();
  QTest::keyClicks(edit, QString::fromLatin1(keys));
}

void Click(QWidget& planner, const char* button) {
  planner.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ui::NameApplication();
  ui::SetUpApplication();
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool widest = argc > 3 && QByteArray(argv[2]) == "widest";

  ui::Form1 form({[] {}, [](const QUrl&, const std::function<void()>&) {}});
  form.show();
  if (widest) {
    // The largest total; the longest yields come with a principal of 1 yen
    // on the second page, its largest amounts at no interest.
    const QString name = QString::fromLocal8Bit(argv[3]);
    Type(form, "txtMoney", "100000000");
    Type(form, "txtYear", "30");
    Type(form, "txtRate", "50");
    Press(form, "Command1");
    if (!Save(form, folder, qPrintable(name + QStringLiteral("-principal-to-total.png")))) return 1;
    form.findChild<QTabBar*>()->setCurrentIndex(1);
    Type(form, "txtMoney_g", "241188227426903");
    Type(form, "txtYear_g", "30");
    Type(form, "txtRate_g", "0");
    Press(form, "Command7");
    if (!Save(form, folder, qPrintable(name + QStringLiteral("-total-to-principal.png")))) return 1;
    form.findChild<QTabBar*>()->setCurrentIndex(0);
    Press(form, "Command1");
    QWidget* planner = OpenPlanner(form);
    if (!planner) return 1;
    return Save(*planner, folder, qPrintable(name + QStringLiteral("-planner.png"))) ? 0 : 1;
  }

  Type(form, "txtMoney", "1000000");
  Type(form, "txtYear", "10");
  Type(form, "txtRate", "3.5");
  Press(form, "Command1");
  if (!Save(form, folder, "principal-to-total.png")) return 1;

  form.findChild<QTabBar*>()->setCurrentIndex(1);
  Type(form, "txtMoney_g", "10000000");
  Type(form, "txtYear_g", "20");
  Type(form, "txtRate_g", "2.5");
  Press(form, "Command7");
  if (!Save(form, folder, "total-to-principal.png")) return 1;

  form.findChild<QAction*>(QStringLiteral("Info"))->trigger();
  QWidget* about = form.findChild<ui::Form2*>();
  if (!about || !Save(*about, folder, "about.png")) return 1;
  about->close();

  // The planner: the first page's figures year by year, then a plan of
  // regular savings, each before and after tax.
  form.findChild<QTabBar*>()->setCurrentIndex(0);
  Press(form, "Command1");
  QWidget* planner = OpenPlanner(form);
  if (!planner) return 1;
  auto* afterTax = planner->findChild<QCheckBox*>(QStringLiteral("chkAfterTax"));
  auto* pages = planner->findChild<QTabBar*>();
  if (!Save(*planner, folder, "planner-growth.png")) return 1;
  afterTax->setChecked(true);
  if (!Save(*planner, folder, "planner-growth-after-tax.png")) return 1;
  afterTax->setChecked(false);
  pages->setCurrentIndex(1);
  Enter(*planner, "txtInitial", "0");
  Enter(*planner, "txtMonthly", "30000");
  Enter(*planner, "txtYears", "20");
  Enter(*planner, "txtRate", "5");
  Enter(*planner, "txtTarget", "20000000");
  if (!Save(*planner, folder, "planner-savings.png")) return 1;
  afterTax->setChecked(true);
  if (!Save(*planner, folder, "planner-savings-after-tax.png")) return 1;
  afterTax->setChecked(false);
  // How sure the plan is: the ranges of 10,000 paths at a risk of 15 %, their
  // bands and median over the plan.
  auto* risk = planner->findChild<QGroupBox*>(QStringLiteral("grpRisk"));
  risk->setChecked(true);
  Enter(*planner, "txtRisk", "15");
  const auto* ranges = planner->findChild<QLabel*>(QStringLiteral("lblRanges"));
  if (!QTest::qWaitFor([ranges] { return ranges->text().endsWith(QStringLiteral("（10,000回の試算）")); }, 120'000))
    return 1;
  if (!Save(*planner, folder, "planner-savings-ranges.png")) return 1;
  risk->setChecked(false);
  // The term that reaches the target, in NISA beside a taxable account.
  Click(*planner, "optTerm");
  planner->findChild<QComboBox*>(QStringLiteral("cmbAccount"))->setCurrentIndex(1);
  if (!Save(*planner, folder, "planner-savings-term-nisa.png")) return 1;
  planner->findChild<QComboBox*>(QStringLiteral("cmbAccount"))->setCurrentIndex(0);
  Click(*planner, "optBalance");
  // 取り崩し: the savings' result drawn down by 100,000 yen a month.
  pages->setCurrentIndex(2);
  planner->findChild<QCheckBox*>(QStringLiteral("chkContinue"))->setChecked(true);
  Enter(*planner, "txtDrawRate", "2");
  Enter(*planner, "txtWithdrawal", "100000");
  return Save(*planner, folder, "planner-drawdown.png") ? 0 : 1;
}
