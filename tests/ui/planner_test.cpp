// SPDX-License-Identifier: GPL-3.0-or-later
// The planner window, opened from the built module as the program opens it.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <csignal>

#include <sys/resource.h>

#include "core/savings.h"
#include "ui/planner/export.h"
#include "ui/planner/print.h"
#include "ui_test.h"

namespace {

QWidget* OpenPlanners() {
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Planner") && window->isVisible()) {
      if (found) qFatal("two planners");
      found = window;
    }
  return found;
}

struct Planner {
  QWidget* window;

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no planner control named %s", name);
    return widget;
  }
  QStringList Row(const char* table, int row) const {
    const QAbstractItemModel* model = Find<QTableView>(table)->model();
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c) cells << model->index(row, c).data().toString();
    return cells;
  }
  int Rows(const char* table) const { return Find<QTableView>(table)->model()->rowCount(); }
  QString Heading(const char* table, int column) const {
    return Find<QTableView>(table)->model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
  }
  void Enter(const char* field, const QString& text) const {
    QLineEdit* edit = Find<QLineEdit>(field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  void Plan(const QString& initial, const QString& monthly, const QString& years, const QString& rate) const {
    Enter("txtInitial", initial);
    Enter("txtMonthly", monthly);
    Enter("txtYears", years);
    Enter("txtRate", rate);
  }
  void SetAfterTax(bool on) const { Find<QCheckBox>("chkAfterTax")->setChecked(on); }
  void Close() const { window->close(); }
};

Planner Open(test::Window& window) {
  window.Activate();
  QTest::keyClick(window.form.get(), Qt::Key_T, Qt::ControlModifier);
  QWidget* planner = OpenPlanners();
  if (!planner) qFatal("the planner did not open");
  return {planner};
}

// The core's schedule as the savings table should show it.
QList<QStringList> Schedule(const char* initial, const char* monthly, const char* years, const char* rate,
                            bool afterTax) {
  const auto schedule = core::SavingsByYear(initial, monthly, years, rate);
  QList<QStringList> rows;
  for (const core::SavingsFigures& plan : std::get<std::vector<core::SavingsFigures>>(schedule)) {
    QStringList row{QString::fromStdString(core::PlanAmountText(plan.deposited)),
                    QString::fromStdString(plan.balanceText),
                    QString::fromStdString(core::PlanAmountText(plan.interest))};
    if (afterTax)
      row << QString::fromStdString(core::PlanAmountText(plan.tax)) << QString::fromStdString(plan.afterTaxText);
    rows << row;
  }
  return rows;
}

// The savings page's view for the worked plan.
ui::PlanView WorkedPlan(const char* years, core::Taxation taxation) {
  return std::get<ui::PlanView>(ui::SavingsView({"0", "30,000", years, "5", "", {}}, taxation));
}

}  // namespace

class PlannerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }
  // Each test opens a planner that remembers nothing of the last.
  void init() { QSettings().clear(); }

  void inputs_page_and_size_are_remembered_for_the_next_run() {
    QSize size;
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Plan("1000", "30000", "20", "5");
      planner.Enter("txtTarget", "20000000");
      planner.Enter("txtFee", "0.5");
      planner.Find<QComboBox>("cmbTiming")->setCurrentIndex(1);
      planner.SetAfterTax(true);
      planner.window->resize(planner.window->width() - 40, planner.window->height() - 20);
      size = planner.window->size();
      planner.Close();
    }
    test::Window window;  // the next run
    const Planner planner = Open(window);
    QCOMPARE(planner.Find("PlannerTabs")->findChild<QTabBar*>()->currentIndex(), 1);
    QCOMPARE(planner.Find<QLineEdit>("txtInitial")->text(), QStringLiteral("1,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("30,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtTarget")->text(), QStringLiteral("20,000,000"));
    QVERIFY(planner.Find<QCheckBox>("chkAfterTax")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtFee")->text(), QStringLiteral("0.5"));
    QCOMPARE(planner.Find<QComboBox>("cmbTiming")->currentIndex(), 1);
    QCOMPARE(planner.window->size(), size);
    planner.Close();
  }

  void a_damaged_or_foreign_settings_file_starts_clean() {
    const QString path = QSettings().fileName();
    for (const QByteArray& garbage :
         {QByteArray("\x00\xff[planner\npage=\x01\x02\ngeometry=@ByteArray(zz)\n", 40),
          QByteArray("[planner]\npage=1\ninitial=12a\nyears=@Variant(\\0\\0\\0\\x7f)\nrate=99999999\n"
                     "savingsSplitter=@ByteArray(\\x1\\x2)\ngeometry=@ByteArray(\\xff)\n")}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(garbage) == garbage.size());
      file.close();
      test::Window window;
      const Planner planner = Open(window);
      QCOMPARE(planner.Find<QLineEdit>("txtInitial")->text(), QString());
      QCOMPARE(planner.Find<QLineEdit>("txtRate")->text(), QString());
      QVERIFY(planner.window->isVisible());
      planner.Close();
    }
  }

  void growth_ends_on_the_main_windows_figures_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("rate");
    QTest::newRow("principal to total") << 0 << "1000000" << "10" << "3.5";
    QTest::newRow("largest total") << 0 << "100000000" << "30" << "50";
    QTest::newRow("total to principal") << 1 << "10000000" << "20" << "2.5";
    QTest::newRow("largest target, no interest") << 1 << "241188227426903" << "30" << "0";
  }
  void growth_ends_on_the_main_windows_figures() {
    QFETCH(int, page);
    QFETCH(QString, amount);
    QFETCH(QString, years);
    QFETCH(QString, rate);
    test::Window window;
    window.ShowPage(page);
    window.Fill(page == 0 ? "" : "_g", amount, years, rate);
    window.Press(page == 0 ? "Command1" : "Command7");
    const Planner planner = Open(window);

    const QStringList boxes = window.Texts(page == 0 ? test::kTotalBoxes : test::kPrincipalBoxes);
    // The table goes scheme by scheme: an amount, then its yield.
    const QStringList expected{boxes[0], boxes[1], boxes[4], boxes[2], boxes[5], boxes[3], boxes[6]};
    QCOMPARE(planner.Rows("growthTable"), years.toInt());
    QCOMPARE(planner.Row("growthTable", years.toInt() - 1), expected);
    QVERIFY(planner.Find<QLabel>("lblGrowth")->text().contains(window.Text(page == 0 ? "txtMoney" : "txtMoney_g")));
    planner.Close();
  }

  void growth_follows_each_execute() {
    test::Window window;
    window.Fill("", "1000000", "10", "3.5");
    window.Press("Command1");
    const Planner planner = Open(window);
    window.Type("txtYear", QStringLiteral("\b5"));
    window.Press("Command1");
    QCOMPARE(planner.Rows("growthTable"), 5);
    planner.Close();
  }

  void savings_starts_from_the_first_page_and_takes_input_as_it_does() {
    test::Window window;
    window.Fill("", "1000000", "10", "3.5");
    const Planner planner = Open(window);
    QCOMPARE(planner.Find<QLineEdit>("txtInitial")->text(), QStringLiteral("1,000,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtYears")->text(), QStringLiteral("10"));
    QCOMPARE(planner.Find<QLineEdit>("txtRate")->text(), QStringLiteral("3.5"));
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QString());
    // Each field says its range, from the core's limits.
    QCOMPARE(planner.Find<QLineEdit>("txtInitial")->toolTip(), QStringLiteral("0〜100,000,000円"));
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->toolTip(), QStringLiteral("0〜10,000,000円"));
    QCOMPARE(planner.Find<QLineEdit>("txtYears")->toolTip(), QStringLiteral("1〜50年"));
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("毎月の積立額")));

    // Regrouped as typed; a refused paste is one beep and no change.
    planner.Enter("txtMonthly", "1234567");
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("1,234,567"));
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QTest::keyClick(planner.Find<QLineEdit>("txtMonthly"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("1,234,567"));
    QCOMPARE(window.beeps, 1);
    planner.Close();
  }

  void savings_rows_are_the_cores_schedule() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    const QList<QStringList> expected = Schedule("0", "30000", "20", "5", false);
    QCOMPARE(planner.Rows("savingsTable"), expected.size());
    for (int year = 0; year < expected.size(); ++year) QCOMPARE(planner.Row("savingsTable", year), expected[year]);
    QCOMPARE(planner.Row("savingsTable", 19)[1], QStringLiteral("12,331,010"));
    QVERIFY(planner.Find<QLabel>("lblConvention")->text() == QStringLiteral("毎月末に積立、月利＝年利÷12、税率20.315％"));
    QVERIFY(planner.Find<QChartView>("savingsChart")->accessibleDescription().contains(QStringLiteral("残高 12,331,010円")));

    planner.Enter("txtTarget", "20000000");
    QVERIFY(planner.Find<QLabel>("lblDeposit")->text().contains(QStringLiteral("48,658円")));
    // An empty initial sum is none.
    planner.Enter("txtInitial", "");
    QCOMPARE(planner.Row("savingsTable", 19)[1], QStringLiteral("12,331,010"));
    planner.Enter("txtYears", "51");
    QCOMPARE(planner.Rows("savingsTable"), 0);
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("50年")));
    planner.Close();
  }

  // The 計算条件 as a saver sets them: the last row is the core's plan under
  // that convention, and the line above the table names it.
  void conventions_give_each_simulator_s_figures_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");  // an item's index, or the text typed
    QTest::addColumn<QString>("convention");
    QTest::newRow("at the start of the month") << "cmbTiming" << "1" << "毎月初に積立、月利＝年利÷12、税率20.315％";
    QTest::newRow("twelfth root") << "cmbRateBasis" << "1" << "毎月末に積立、月利＝年利の12乗根、税率20.315％";
    QTest::newRow("a fee") << "txtFee" << "1" << "毎月末に積立、月利＝年利÷12、手数料年1％、税率20.315％";
    QTest::newRow("NISA") << "cmbAccount" << "1" << "毎月末に積立、月利＝年利÷12、NISA";
    QTest::newRow("bonus months") << "txtBonus" << "100000"
                                  << "毎月末に積立、月利＝年利÷12、ボーナス月6月・12月に100,000円、税率20.315％";
  }
  void conventions_give_each_simulator_s_figures() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, convention);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    if (auto* box = qobject_cast<QComboBox*>(planner.Find(control.toLatin1().constData()))) {
      box->setCurrentIndex(value.toInt());
    } else {
      planner.Enter(control.toLatin1().constData(), value);
    }
    // The core's plan under the same convention.
    core::Convention same;
    if (control == u"cmbTiming") same.timing = core::Timing::Start;
    if (control == u"cmbRateBasis") same.basis = core::RateBasis::Effective;
    if (control == u"cmbAccount") same.account = core::Account::Nisa;
    const std::string typed = value.toStdString();
    if (control == u"txtFee") same.fee = typed;
    if (control == u"txtBonus") same.bonus = typed;
    const auto plan = std::get<core::SavingsFigures>(core::Savings("0", "30000", "20", "5", same));
    QCOMPARE(planner.Row("savingsTable", 19)[1], QString::fromStdString(plan.balanceText));
    QCOMPARE(planner.Find<QLabel>("lblConvention")->text(), convention);
    planner.Close();
  }

  // A target is a dashed line in the chart, and the first year that reaches
  // it is bold in the table and said so; today's yen is a dashed line too.
  void the_target_and_today_s_yen_are_drawn_and_marked() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    planner.Enter("txtTarget", "5000000");
    planner.Enter("txtInflation", "2");
    const QList<QStringList> rows = Schedule("0", "30000", "20", "5", false);
    const auto first = std::find_if(rows.begin(), rows.end(), [](const QStringList& row) {
      return QString(row[1]).remove(QLatin1Char(',')).toLongLong() >= 5'000'000;
    });
    const int reached = static_cast<int>(first - rows.begin());
    const QAbstractItemModel* model = planner.Find<QTableView>("savingsTable")->model();
    for (int row = reached - 1; row <= reached + 1; ++row) {
      const bool bold = model->index(row, 1).data(Qt::FontRole).value<QFont>().bold();
      QCOMPARE(bold, row == reached);
      QCOMPARE(model->index(row, 1).data(Qt::AccessibleDescriptionRole).toString(),
               row == reached ? ui::kReachesTarget : QString());
    }
    const QChart* chart = planner.Find<QChartView>("savingsChart")->chart();
    QStringList dashed;
    for (QAbstractSeries* series : chart->series())
      if (auto* line = qobject_cast<QLineSeries*>(series); line && line->pen().style() == Qt::DashLine)
        dashed << line->name();
    QCOMPARE(dashed, (QStringList{"目標額", "実質残高"}));
    QVERIFY(planner.Find<QChartView>("savingsChart")->accessibleDescription().contains(
        QStringLiteral("目標額 5,000,000円（破線）")));
    planner.Close();
  }

  void inflation_adds_today_s_yen_and_nisa_says_where_it_stops() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "100000", "20", "5");
    planner.Enter("txtInflation", "2");
    QCOMPARE(planner.Heading("savingsTable", 3), QStringLiteral("実質残高（今日の円）"));
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("180ヶ月目に積立停止")));
    QCOMPARE(planner.Row("savingsTable", 19)[1], QStringLiteral("34,302,759"));
    // Over NISA's yearly limit, the page says so.
    planner.Enter("txtMonthly", "300001");
    QCOMPARE(planner.Rows("savingsTable"), 0);
    QVERIFY2(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("1年目")),
             qPrintable(planner.Find<QLabel>("lblSavings")->text()));
    planner.Close();
  }

  void after_tax_switches_every_figure() {
    test::Window window;
    window.Fill("", "1000000", "10", "3.5");
    window.Press("Command1");
    const Planner planner = Open(window);
    planner.Plan("0", "30000", "20", "5");
    const QStringList before = planner.Row("growthTable", 9);
    planner.SetAfterTax(true);

    const QStringList after = planner.Row("growthTable", 9);
    QCOMPARE(after, (QStringList{"1,278,898", "1,327,187", "3.27", "1,330,517", "3.31", "1,333,359", "3.33"}));
    for (int column = 0; column < after.size(); ++column) {
      QVERIFY(after[column] != before[column]);
      QVERIFY(planner.Heading("growthTable", column).contains(QStringLiteral("税引後")));
    }
    const QList<QStringList> expected = Schedule("0", "30000", "20", "5", true);
    for (int year = 0; year < expected.size(); ++year) QCOMPARE(planner.Row("savingsTable", year), expected[year]);
    QCOMPARE(planner.Heading("savingsTable", 4), QStringLiteral("税引後残高(円)"));
    QVERIFY(planner.Find<QChartView>("savingsChart")->accessibleDescription().contains(QStringLiteral("税引後残高 11,288,646円")));
    QVERIFY(planner.Find<QChartView>("growthChart")->accessibleDescription().contains(QStringLiteral("一ヶ月複利 税引後 1,333,359円")));

    // The deposit a target needs, after tax too.
    planner.Plan("0", "", "20", "4");
    planner.Enter("txtTarget", "20000000");
    QVERIFY2(planner.Find<QLabel>("lblDeposit")->text().contains(QStringLiteral("：58,648円")),
             qPrintable(planner.Find<QLabel>("lblDeposit")->text()));

    planner.SetAfterTax(false);
    QVERIFY(planner.Find<QLabel>("lblDeposit")->text().contains(QStringLiteral("：54,530円")));
    QCOMPARE(planner.Row("growthTable", 9), before);
    planner.Close();
  }

  // Typed to the edge, each amount stops at its limit's digits.
  void amounts_stop_at_their_limits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("monthly deposit") << "txtMonthly" << "10,000,000";
    QTest::newRow("initial sum") << "txtInitial" << "100,000,000";
  }
  void amounts_stop_at_their_limits() {
    QFETCH(QString, field);
    QFETCH(QString, shown);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Enter(field.toLatin1().constData(), QStringLiteral("1") + QString(12, u'0'));
    QCOMPARE(planner.Find<QLineEdit>(field.toLatin1().constData())->text(), shown);
    planner.Close();
  }

  void csv_is_exactly_these_bytes() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zarumina-積立-2年.csv"));
    QCOMPARE(ui::SaveCsv(WorkedPlan("2", core::Taxation::AfterTax), path), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "年,払込額(円),残高(円),利息(円),税額(円),税引後残高(円)\r\n"
                                        "1,360000,368366,8366,1699,366667\r\n"
                                        "2,720000,755578,35578,7226,748352\r\n"));
    QCOMPARE(ui::SuggestedName(QStringLiteral("積立"), 20), QStringLiteral("zarumina-積立-20年"));
  }

  void a_failed_save_says_why_and_leaves_no_file() {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::optional<QString> why =
        ui::SaveCsv(WorkedPlan("2", core::Taxation::BeforeTax), blocker.fileName() + QStringLiteral("/plan.csv"));
    QVERIFY(why && !why->isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"not-a-folder"});
  }

  // A file-size limit stands in for a full disk: a write past it fails
  // (EFBIG). Saving and printing over a file then keep it as it was, say
  // why, and leave nothing beside it.
  void a_save_or_print_the_disk_cannot_take_keeps_the_old_file() {
    QTemporaryDir folder;
    const QByteArray old("the old file\n");
    for (const QString& name : {QStringLiteral("plan.csv"), QStringLiteral("plan.pdf")}) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const ui::PlanView plan = WorkedPlan("50", core::Taxation::AfterTax);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("plan.pdf")));

    rlimit unlimited{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1024, unlimited.rlim_max};
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const std::optional<QString> saved = ui::SaveCsv(plan, folder.filePath(QStringLiteral("plan.csv")));
    const std::optional<QString> printed = ui::PrintPlan(printer, plan, {ui::Convention()});
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, previous);

    QVERIFY(saved && !saved->isEmpty());
    QVERIFY(printed && !printed->isEmpty());
    QCOMPARE(printer.outputFileName(), folder.filePath(QStringLiteral("plan.pdf")));
    for (const QString& name : {QStringLiteral("plan.csv"), QStringLiteral("plan.pdf")}) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{"plan.csv", "plan.pdf"}));
    QCOMPARE(ui::WithCsvSuffix(QStringLiteral("/tmp/plan")), QStringLiteral("/tmp/plan.csv"));
    QCOMPARE(ui::WithCsvSuffix(QStringLiteral("/tmp/plan.txt")), QStringLiteral("/tmp/plan.txt"));
  }

  void copy_takes_the_selection_or_all_without_group_marks() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "2", "5");
    auto* table = planner.Find<QTableView>("savingsTable");
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    table->setFocus();
    const auto copy = [&] {
      QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
      return QApplication::clipboard()->text();
    };
    const QString whole = QStringLiteral("年\t払込額(円)\t残高(円)\t利息(円)\n"
                                         "1\t360000\t368366\t8366\n2\t720000\t755578\t35578\n");
    QCOMPARE(copy(), whole);
    // A click leaves one cell selected: still the whole table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(copy(), whole);
    table->selectionModel()->select(QItemSelection(table->model()->index(1, 1), table->model()->index(1, 2)),
                                    QItemSelectionModel::ClearAndSelect);
    QCOMPARE(copy(), QStringLiteral("年\t残高(円)\t利息(円)\n2\t755578\t35578\n"));
    // For a document, the same as HTML, under the inputs and the convention.
    const QString html = QApplication::clipboard()->mimeData()->html();
    QVERIFY2(html.contains(QStringLiteral("<caption>初期元本 0円、毎月の積立額 30,000円、期間 2年、年利率 5％<br>") +
                           ui::Convention() + QStringLiteral("</caption>")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<td align=\"right\">755,578</td>")));
    planner.Close();
  }

  void printing_to_a_pdf_holds_the_inputs_and_the_last_row() {
    // tools/install-deps test installs poppler-utils.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY(!pdftotext.isEmpty());
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("plan.pdf")));
    // Small paper, so that the table runs over pages.
    printer.setPageSize(QPageSize(QPageSize::A6));
    QCOMPARE(ui::PrintPlan(printer, WorkedPlan("50", core::Taxation::AfterTax), {ui::Convention()}), std::nullopt);

    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("毎月の積立額 30,000円")), qPrintable(text.left(400)));
    QVERIFY(text.contains(ui::Convention()));
    QVERIFY(text.contains(QStringLiteral("50年")));
    // Over pages, the header on each.
    QVERIFY(text.count(QStringLiteral("払込額(円)")) >= 2);
    const ui::FigureRow last = WorkedPlan("50", core::Taxation::AfterTax).rows.last();
    for (const QString& figure : last.cells) QVERIFY2(text.contains(figure), qPrintable(figure));
    // Every page says the date and its number of all; pdftotext ends each
    // page with a form feed.
    const qsizetype pages = text.count(QChar(u'\f'));
    QVERIFY(pages >= 3);
    for (qsizetype page = 1; page <= pages; ++page)
      QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1 ?/ ?%2\\b").arg(page).arg(pages))),
               qPrintable(QString::number(page)));
    QVERIFY(text.contains(QLocale(QLocale::Japanese).toString(QDate::currentDate(), QStringLiteral("yyyy年M月d日"))));
    // Margins of 15 mm at least, whatever the printer offered.
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter).left() >= 15, true);
    // The chart on a page of its own says again what it is of.
    const QString chartPage = text.section(QChar(u'\f'), pages - 1, pages - 1);
    QVERIFY2(chartPage.contains(QStringLiteral("毎月の積立額 30,000円")) || !chartPage.contains(QStringLiteral("払込額(円)")),
             qPrintable(chartPage.left(300)));
  }

  void tab_runs_through_the_page_then_the_buttons() {
    test::Window window;
    const Planner planner = Open(window);
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    QTest::keyClick(planner.window, Qt::Key_Tab, Qt::ControlModifier);
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
      QWidget* focus = QApplication::focusWidget();
      visited << (focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                : focus->objectName());
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"txtInitial", "txtMonthly", "txtYears", "txtRate", "txtTarget", "cmbRateBasis",
                                   "cmbTiming", "cmbAccount", "txtBonus", "txtBonusMonths", "txtFee", "txtInflation",
                                   "savingsTable", "savingsChart", "chkAfterTax", "cmdCopy", "cmdSave", "cmdPrint",
                                   "cmdClose", "QTabBar"}));
    planner.Close();
  }

  void opens_once_and_closes_by_its_keys() {
    test::Window window;
    Planner planner = Open(window);
    window.Activate();
    QTest::keyClick(window.form.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(OpenPlanners(), planner.window);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      planner.window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(planner.window));
      QTest::keySequence(planner.window, key);
      QVERIFY2(!planner.window->isVisible(), qPrintable(key.toString()));
      planner = Open(window);
    }

    // The About box holds the main window, not the planner.
    window.form->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QVERIFY(!window.form->isEnabled());
    QVERIFY(planner.window->isEnabled());
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (shown->objectName() == QLatin1String("Form2")) shown->close();

    // And it goes with the main window.
    window.form->close();
    QVERIFY(!planner.window->isVisible());
  }
};

ZARUMINA_UI_TEST_MAIN(PlannerTest)
#include "planner_test.moc"
