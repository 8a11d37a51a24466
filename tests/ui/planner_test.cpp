// SPDX-License-Identifier: GPL-3.0-or-later
// The planner window, opened from the built module as the program opens it.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QAreaSeries>
#include <QLineSeries>
#include <QValueAxis>
#include <QToolTip>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <csignal>

#include <sys/resource.h>

#include "core/savings.h"
#include "ui/planner/drawdown_view.h"
#include "ui/planner/export.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/plan_chart.h"
#include "ui/planner/plan_field.h"
#include "ui/planner/print.h"
#include "ui/widgets/high_contrast.h"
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
  // A page turned to, as a click on its tab turns; the 取り崩し page's
  // controls are there once it has been.
  void Turn(int page) const { Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(page); }
  // A control's Alt key, pressed in the planner as the user presses it.
  void Alt(int key) const {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qFatal("the planner is not active");
    QTest::keyClick(window, static_cast<Qt::Key>(key), Qt::AltModifier);
    // A button's key clicks it as a mouse would, a moment later.
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    const bool released = QTest::qWaitFor([&buttons] {
      return std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    });
    if (!released) qFatal("a button the key pressed stays down");
  }
  void Close() const { window->close(); }
};

Planner Open(test::Window& window) {
  window.Activate();
  QTest::keyClick(window.form.get(), Qt::Key_T, Qt::ControlModifier);
  QWidget* planner = OpenPlanners();
  if (!planner) qFatal("the planner did not open");
  return {planner};
}

// A plan of 30,000 yen a month for 20 years at 5 %, year by year, as the
// savings table shows it: deposited, balance, interest, and after tax the
// tax and the balance after it. Worked out apart from the program, by
// B = 30,000 × ((1 + i)^m − 1) / i, i = 0.05 / 12, and each part of the tax
// rounded down.
const QList<QStringList> kWorkedYears{
    {"360,000", "368,366", "8,366", "1,699", "366,667"},
    {"720,000", "755,578", "35,578", "7,226", "748,352"},
    {"1,080,000", "1,162,600", "82,600", "16,780", "1,145,820"},
    {"1,440,000", "1,590,447", "150,447", "30,562", "1,559,885"},
    {"1,800,000", "2,040,182", "240,182", "48,792", "1,991,390"},
    {"2,160,000", "2,512,928", "352,928", "71,696", "2,441,232"},
    {"2,520,000", "3,009,860", "489,860", "99,515", "2,910,345"},
    {"2,880,000", "3,532,215", "652,215", "132,496", "3,399,719"},
    {"3,240,000", "4,081,296", "841,296", "170,908", "3,910,388"},
    {"3,600,000", "4,658,468", "1,058,468", "215,027", "4,443,441"},
    {"3,960,000", "5,265,170", "1,305,170", "265,144", "5,000,026"},
    {"4,320,000", "5,902,912", "1,582,912", "321,567", "5,581,345"},
    {"4,680,000", "6,573,282", "1,893,282", "384,620", "6,188,662"},
    {"5,040,000", "7,277,949", "2,237,949", "454,638", "6,823,311"},
    {"5,400,000", "8,018,668", "2,618,668", "531,982", "7,486,686"},
    {"5,760,000", "8,797,284", "3,037,284", "617,024", "8,180,260"},
    {"6,120,000", "9,615,736", "3,495,736", "710,157", "8,905,579"},
    {"6,480,000", "10,476,061", "3,996,061", "811,799", "9,664,262"},
    {"6,840,000", "11,380,401", "4,540,401", "922,382", "10,458,019"},
    {"7,200,000", "12,331,010", "5,131,010", "1,042,364", "11,288,646"},
};

QList<QStringList> Schedule(bool afterTax) {
  QList<QStringList> rows;
  for (const QStringList& year : kWorkedYears) rows << (afterTax ? year : year.mid(0, 3));
  return rows;
}

// The page a control stands on, scrolled within its tab.
const QScrollArea* PageOf(const QWidget* control) {
  for (const QObject* up = control; up; up = up->parent())
    if (const auto* page = qobject_cast<const QScrollArea*>(up)) return page;
  qFatal("not on a page");
}

QString Rect(const QRect& r) { return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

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
      planner.Alt(Qt::Key_P);  // 期間 solved for
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
      planner.Enter("txtStart", "50000000");
      planner.Alt(Qt::Key_J);  // the monthly withdrawal solved for
      planner.Enter("txtDrawYears", "30");
      // Narrower than its tables it would grow again: a lower window.
      planner.window->resize(planner.window->width(), planner.window->height() - 40);
      size = planner.window->size();
      planner.Close();
    }
    test::Window window;  // the next run
    const Planner planner = Open(window);
    QCOMPARE(planner.Find("PlannerTabs")->findChild<QTabBar*>()->currentIndex(), 2);
    QCOMPARE(planner.Find<QLineEdit>("txtStart")->text(), QStringLiteral("50,000,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYears")->text(), QStringLiteral("30"));
    QVERIFY(planner.Find<QAbstractButton>("optWithdrawal")->isChecked());
    QVERIFY(planner.Find<QLineEdit>("txtWithdrawalAnswer")->isVisibleTo(planner.window));
    QVERIFY(planner.Find<QAbstractButton>("optTerm")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtInitial")->text(), QStringLiteral("1,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("30,000"));
    QCOMPARE(planner.Find<QLineEdit>("txtTarget")->text(), QStringLiteral("20,000,000"));
    QVERIFY(planner.Find<QCheckBox>("chkAfterTax")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtFee")->text(), QStringLiteral("0.5"));
    QCOMPARE(planner.Find<QComboBox>("cmbTiming")->currentIndex(), 1);
    QCOMPARE(planner.window->size(), size);
    planner.Close();
  }

  // Each choice from its own key: values that differ from each other's, so
  // that one read from another's key shows.
  void each_choice_is_remembered_under_its_own_key() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
      planner.Alt(Qt::Key_J);  // the withdrawal solved for: its term given
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Alt(Qt::Key_U);  // the rate solved for
      planner.Find<QComboBox>("cmbRateBasis")->setCurrentIndex(1);
      planner.Close();
    }
    test::Window window;
    const Planner planner = Open(window);
    QCOMPARE(planner.Find("PlannerTabs")->findChild<QTabBar*>()->currentIndex(), 1);
    QVERIFY(planner.Find<QAbstractButton>("optRate")->isChecked());
    planner.Turn(2);
    QVERIFY(planner.Find<QAbstractButton>("optWithdrawal")->isChecked());
    QVERIFY(!planner.Find<QCheckBox>("chkAfterTax")->isChecked());
    QCOMPARE(planner.Find<QComboBox>("cmbRateBasis")->currentIndex(), 1);
    QCOMPARE(planner.Find<QComboBox>("cmbTiming")->currentIndex(), 0);
    QCOMPARE(planner.Find<QComboBox>("cmbAccount")->currentIndex(), 0);
    planner.Close();
  }

  // The 取り崩し page is built when first turned to: a run that never turns
  // to it remembers what the run before left on it.
  void a_page_never_turned_to_keeps_what_was_remembered() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Turn(2);
      planner.Enter("txtStart", "30000000");
      planner.Turn(1);
      planner.Close();
    }
    {
      test::Window window;  // a run on the 積立 page alone
      const Planner planner = Open(window);
      QVERIFY(!planner.window->findChild<QWidget*>(QStringLiteral("txtStart")));
      planner.Close();
    }
    test::Window window;
    const Planner planner = Open(window);
    planner.Turn(2);
    QCOMPARE(planner.Find<QLineEdit>("txtStart")->text(), QStringLiteral("30,000,000"));
    planner.Close();
  }

  // The answer's sentence gives the balance the question was asked of:
  // before tax unless 税引後 is ticked.
  void the_answer_s_sentence_gives_the_figure_of_its_taxation() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Alt(Qt::Key_P);
    planner.Enter("txtInitial", "0");
    planner.Enter("txtTarget", "20000000");
    planner.Enter("txtMonthly", "30000");
    planner.Enter("txtRate", "3");
    const auto sentence = [&planner] {
      QString all;
      for (const QLabel* label : planner.window->findChildren<QLabel*>()) all += label->text() + QLatin1Char('\n');
      return all;
    };
    QVERIFY2(sentence().contains(QStringLiteral("期間：32年9ヶ月（そのときの残高 20,014,232円）")), qPrintable(sentence()));
    planner.SetAfterTax(true);
    QVERIFY2(sentence().contains(QStringLiteral("期間：34年9ヶ月（そのときの残高 20,065,205円）")), qPrintable(sentence()));
    planner.Close();
  }

  // A screen reader names each of 計算条件's choices by its caption, not by
  // the item chosen, which it reads as the value, and finds the items.
  void each_choice_is_read_by_its_caption() {
    struct Choice {
      int page;
      const char* name;
      const char* caption;
    };
    const Choice choices[] = {{0, "cmbRateBasis", "月利"}, {0, "cmbFrequency", "頻度"}, {0, "cmbTiming", "タイミング"},
                              {0, "cmbAccount", "口座"},   {2, "cmbWay", "取り崩し方"},  {3, "cmbFactor", "係数"}};
    test::Window window;
    const Planner planner = Open(window);
    QCOMPARE(planner.Find<QGroupBox>("grpConventions")->findChildren<QComboBox*>().size(), qsizetype{4});
    for (const auto& [page, name, caption] : choices) {
      planner.Turn(page);
      auto* box = planner.Find<QComboBox>(name);
      box->setCurrentIndex(1);
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
      QCOMPARE(read->role(), QAccessible::ComboBox);
      QCOMPARE(read->text(QAccessible::Name), QString::fromUtf8(caption));
      QCOMPARE(read->text(QAccessible::Value), box->itemText(1));
      QAccessibleTextInterface* shown = read->textInterface();
      QVERIFY(shown);
      QCOMPARE(shown->text(0, shown->characterCount()), box->itemText(1));
      QCOMPARE(read->childCount(), 1);
      QCOMPARE(read->child(0)->childCount(), box->count());
    }
    planner.Close();
  }

  // Each 計算条件 control under its own key, as earlier runs wrote them: a
  // key or member mixed up with another's restores the wrong control.
  void every_convention_is_remembered_under_its_own_key() {
    struct Remembered {
      const char* control;
      const char* key;
      const char* value;  // in the file; a choice's index
    };
    const Remembered conventions[] = {
        {"cmbRateBasis", "rateBasis", "1"}, {"cmbTiming", "timing", "1"},   {"cmbAccount", "account", "1"},
        {"txtBonus", "bonus", "100,000"},   {"txtBonusMonths", "bonusMonths", "7"},
        {"txtFee", "fee", "0.25"},          {"txtInflation", "inflation", "1.5"},
        // Last: yearly deposits dim the bonus, which is then typed no more.
        {"cmbFrequency", "frequency", "1"}};
    {
      test::Window window;
      const Planner planner = Open(window);
      for (const Remembered& c : conventions) {
        if (auto* box = qobject_cast<QComboBox*>(planner.Find(c.control)))
          box->setCurrentIndex(QByteArray(c.value).toInt());
        else
          planner.Enter(c.control, QString::fromLatin1(c.value).remove(u','));
      }
      planner.Close();
    }
    QSettings settings;
    for (const Remembered& c : conventions)
      QCOMPARE(settings.value(QStringLiteral("planner/") + QLatin1String(c.key)).toString(), QLatin1String(c.value));
    // A choice the control lacks is passed over; an old file without bonus
    // months keeps their default.
    settings.setValue(QStringLiteral("planner/timing"), QStringLiteral("2"));
    settings.remove(QStringLiteral("planner/bonusMonths"));
    settings.sync();
    test::Window window;
    const Planner planner = Open(window);
    for (const Remembered& c : conventions) {
      QWidget* control = planner.Find(c.control);
      if (auto* box = qobject_cast<QComboBox*>(control))
        QCOMPARE(box->currentIndex(), c.control == QByteArray("cmbTiming") ? 0 : 1);
      else
        QCOMPARE(static_cast<QLineEdit*>(control)->text(),
                 c.control == QByteArray("txtBonusMonths") ? QStringLiteral("6,12") : QLatin1String(c.value));
    }
    planner.Close();
  }

  void a_damaged_or_foreign_settings_file_starts_clean() {
    const QString path = QSettings().fileName();
    for (const QByteArray& garbage :
         {QByteArray("\x00\xff[planner\npage=\x01\x02\ngeometry=@ByteArray(zz)\n", 40),
          QByteArray("[planner]\npage=7\nquestion=-3\ninitial=12a\nyears=@Variant(\\0\\0\\0\\x7f)\nrate=99999999\n"
                     "savingsSplitter=@ByteArray(\\x1\\x2)\ngeometry=@ByteArray(\\xff)\ndrawdownStart=1x\n")}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(garbage) == garbage.size());
      file.close();
      test::Window window;
      const Planner planner = Open(window);
      QCOMPARE(planner.Find<QLineEdit>("txtInitial")->text(), QString());
      QCOMPARE(planner.Find<QLineEdit>("txtRate")->text(), QString());
      QCOMPARE(planner.Find("PlannerTabs")->findChild<QTabBar*>()->currentIndex(), 0);
      QVERIFY(planner.Find<QAbstractButton>("optBalance")->isChecked());
      planner.Turn(2);
      QCOMPARE(planner.Find<QLineEdit>("txtStart")->text(), QString());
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

  // A narrow window wraps the summary only after 、 or a space, and a
  // heading only between its words.
  void lines_break_only_between_phrases_and_words() {
    test::Window window;
    window.Fill("", "1000000", "10", "3.5");
    window.Press("Command1");
    const Planner planner = Open(window);
    // The window's summary in a label of the same kind, apart.
    const auto* shown = planner.Find<QLabel>("lblGrowth");
    const QString text = shown->text();
    ui::PhraseLabel summary(nullptr);
    summary.setFont(shown->font());
    summary.setText(text);
    for (const int width : {summary.minimumSizeHint().width(), 200, 320}) {
      const QStringList lines = summary.Lines(width);
      QCOMPARE(lines.join(QString()), text);
      for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QChar end = lines[i].back();
        QVERIFY2(end == QChar(0x3001) || end == QChar(0xFF1A) || end == QLatin1Char(' ') || end == QChar(0x3000), qPrintable(lines[i]));
      }
    }
    // On paper as on screen: 税率20.315％ is never parted, at any width.
    const QFontMetrics metrics(shown->font());
    for (int width = metrics.averageCharWidth() * 4; width < metrics.averageCharWidth() * 60; width += 7)
      for (const QString& line : ui::PhraseLines(ui::Convention(), metrics, width))
        QVERIFY2(!line.endsWith(QStringLiteral("税率")), qPrintable(line));
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    planner.SetAfterTax(true);
    planner.Enter("txtInflation", "2");
    const QAbstractItemModel* model = planner.Find<QTableView>("savingsTable")->model();
    // A heading breaks only between its words, and only where its column
    // is narrower than the heading on one line.
    QVERIFY((QStringList{"税引後\n残高(円)", "税引後残高(円)"}.contains(model->headerData(4, Qt::Horizontal).toString())));
    QVERIFY((QStringList{"実質税引後残高\n(今日の円)", "実質税引後残高(今日の円)"}.contains(
        model->headerData(5, Qt::Horizontal).toString())));
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Enter("txtStart", "10000000");
    planner.Enter("txtDrawRate", "3");
    planner.Enter("txtWithdrawal", "100000");
    const QAbstractItemModel* drawdown = planner.Find<QTableView>("drawdownTable")->model();
    QVERIFY2((QStringList{"受取額\n累計(円)", "受取額累計(円)"}.contains(
                 drawdown->headerData(3, Qt::Horizontal).toString())),
             qPrintable(drawdown->headerData(3, Qt::Horizontal).toString()));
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
    QCOMPARE(planner.Find<QLineEdit>("txtYears")->toolTip(), QStringLiteral("1ヶ月〜50年（600ヶ月）"));
    QCOMPARE(planner.Find<QLineEdit>("txtReturn")->toolTip(), QStringLiteral("一年の収益の期待値（0〜50％）。空欄なら年利率"));
    QCOMPARE(planner.Find<QLineEdit>("txtRuns")->toolTip(), QStringLiteral("引く経路の数（1〜100,000回）。空欄なら10,000回"));
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("毎月の積立額")));

    // Regrouped as typed; a refused paste is one beep and no change.
    planner.Enter("txtMonthly", "1234567");
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("1,234,567"));
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QTest::keyClick(planner.Find<QLineEdit>("txtMonthly"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("1,234,567"));
    QCOMPARE(window.beeps, 1);
    planner.Turn(2);
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYears")->toolTip(), QStringLiteral("1ヶ月〜100年（1,200ヶ月）"));
    QCOMPARE(planner.Find<QLineEdit>("txtDrawRisk")->toolTip(),
             QStringLiteral("一年の収益の標準偏差（0〜100％）。空欄ならリスクを考えない"));
    planner.Close();
  }

  // リスク: the plan's ranges come in the background, first as a quick
  // estimate, then from the full runs, beside its figures: percentile
  // columns in the table, the bands and the median in the chart (said to a
  // screen reader), the chance of the target in a sentence.
  void savings_ranges_come_beside_the_plan() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "10", "5");
    planner.Enter("txtTarget", "4700000");
    const int columns = planner.Find<QTableView>("savingsTable")->model()->columnCount();
    planner.Find<QGroupBox>("grpRisk")->setChecked(true);
    planner.Enter("txtRisk", "15");
    auto* line = planner.Find<QLabel>("lblRanges");
    // The figures of the default seed's 10,000 paths, as zarumina-calc gives them.
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("目標額に届く確率 42.5％（10,000回の試算）"), 60000);
    QCOMPARE(planner.Find<QTableView>("savingsTable")->model()->columnCount(), columns + 3);
    QCOMPARE(planner.Heading("savingsTable", columns + 1), QStringLiteral("中央値(円)"));
    QCOMPARE(planner.Row("savingsTable", 9).mid(columns), (QStringList{"2,894,195", "4,467,926", "7,061,447"}));
    const QString description = planner.Find<QChartView>("savingsChart")->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("5〜95％の幅 2,894,195円〜7,061,447円")), qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("中央値 4,467,926円")));

    // Fewer runs than the quick estimate's are the full runs at once.
    planner.Enter("txtRuns", "500");
    QTRY_VERIFY_WITH_TIMEOUT(line->text().endsWith(QStringLiteral("（500回の試算）")), 60000);
    // A risk the core refuses is said; closing the group takes the ranges away.
    planner.Enter("txtRisk", "101");
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("リスクは100％までです。"), 60000);
    planner.Find<QGroupBox>("grpRisk")->setChecked(false);
    QVERIFY(!line->isVisible());
    QCOMPARE(planner.Find<QTableView>("savingsTable")->model()->columnCount(), columns);
    planner.Close();
  }

  // A drawdown's ranges: how sure it is to last its term, and when the
  // paths run out, as zarumina-calc gives them for the same inputs.
  void drawdown_ranges_say_how_sure_it_lasts() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "4");
    planner.Enter("txtWithdrawal", "150000");
    const int columns = planner.Find<QTableView>("drawdownTable")->model()->columnCount();
    planner.Find<QGroupBox>("grpDrawRisk")->setChecked(true);
    planner.Enter("txtDrawRisk", "15");
    QTRY_COMPARE_WITH_TIMEOUT(planner.Find<QLabel>("lblDrawRanges")->text(),
                              QStringLiteral("27年6ヶ月もつ確率 35.1％、経路の10％が14年目・25％が17年目・50％が23年目までに"
                                             "尽きる（10,000回の試算）"),
                              60000);
    QCOMPARE(planner.Find<QTableView>("drawdownTable")->model()->columnCount(), columns + 3);
    QVERIFY(planner.Find<QChartView>("drawdownChart")->accessibleDescription().contains(QStringLiteral("中央値 0円")));
    // Of a drawdown alone: not of savings continued, whose years are theirs.
    QTabBar* tabs = planner.Find("PlannerTabs")->findChild<QTabBar*>();
    tabs->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    tabs->setCurrentIndex(2);
    planner.Alt(Qt::Key_K);
    QCOMPARE(planner.Find<QLabel>("lblDrawRanges")->text(), QStringLiteral("幅は積立から続けない取り崩しに示します"));
    QCOMPARE(planner.Find<QTableView>("drawdownTable")->model()->columnCount(), 4);
    planner.Close();
  }

  // The ranges are copied with the table, their sentence under the inputs,
  // and the リスク group is remembered for the next run.
  void ranges_are_copied_and_remembered() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Plan("0", "30000", "2", "5");
      planner.Find<QGroupBox>("grpRisk")->setChecked(true);
      planner.Enter("txtRuns", "500");
      planner.Enter("txtRisk", "15");
      QTRY_VERIFY_WITH_TIMEOUT(planner.Find<QLabel>("lblRanges")->text().endsWith(QStringLiteral("（500回の試算）")),
                               60000);
      auto* table = planner.Find<QTableView>("savingsTable");
      planner.window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(planner.window));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(),
               QStringLiteral("年\t払込額(円)\t残高(円)\t利息(円)\t下位5％(円)\t中央値(円)\t上位5％(円)\n"
                              "1\t360000\t368366\t8366\t325926\t367151\t413383\n"
                              "2\t720000\t755578\t35578\t623731\t740313\t901259\n"));
      const QString html = QApplication::clipboard()->mimeData()->html();
      QVERIFY2(html.contains(QStringLiteral("中央値 740,313円、5〜95％の幅 623,731円〜901,259円（500回の試算）")),
               qPrintable(html));
      planner.Close();
    }
    test::Window window;  // the next run
    const Planner planner = Open(window);
    QVERIFY(planner.Find<QGroupBox>("grpRisk")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtRisk")->text(), QStringLiteral("15"));
    QCOMPARE(planner.Find<QLineEdit>("txtRuns")->text(), QStringLiteral("500"));
    planner.Turn(2);
    QVERIFY(!planner.Find<QGroupBox>("grpDrawRisk")->isChecked());
    planner.Close();
  }

  // Typing never waits on the runs: a keystroke while 100,000 paths of 50
  // years are drawn is answered at once, before any run is done, and the
  // runs start again for it. Shown by what the key leaves behind rather than
  // by a clock, which a loaded machine makes lie.
  void typing_never_waits_on_the_runs() {
    // Valgrind runs one thread at a time, the runs' threads taking turns with
    // the window's: there what this shows cannot hold, and it only runs long.
    if (qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("vgpreload")))
      QSKIP("under valgrind, threads take turns");
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "50", "5");
    planner.Find<QGroupBox>("grpRisk")->setChecked(true);
    planner.Enter("txtRuns", "100000");
    planner.Enter("txtRisk", "20");
    auto* line = planner.Find<QLabel>("lblRanges");
    // The quick estimate first, the full runs still going.
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("速報")), 60000);
    QLineEdit* monthly = planner.Find<QLineEdit>("txtMonthly");
    QTest::keyClick(monthly, Qt::Key_1);
    // Answered before any run for the new inputs is done: the key did not
    // wait for the old runs, nor for the new.
    QCOMPARE(line->text(), QStringLiteral("幅を試算中…"));
    QCOMPARE(monthly->text(), QStringLiteral("300,001"));
    planner.Close();
  }

  void savings_rows_are_the_cores_schedule() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    const QList<QStringList> expected = Schedule(false);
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
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("初期元本 0円")));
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
    QTest::addColumn<QString>("balance");  // in the 20th year
    QTest::newRow("at the start of the month") << "cmbTiming" << "1" << "毎月初に積立、月利＝年利÷12、税率20.315％"
                                               << "12,382,389";
    QTest::newRow("twelfth root") << "cmbRateBasis" << "1" << "毎月末に積立、月利＝年利の12乗根、税率20.315％"
                                  << "12,174,135";
    QTest::newRow("a fee") << "txtFee" << "1" << "毎月末に積立、月利＝年利÷12、手数料年1％、税率20.315％"
                           << "11,003,239";
    QTest::newRow("NISA") << "cmbAccount" << "1" << "毎月末に積立、月利＝年利÷12、NISA" << "12,331,010";
    // 30,000 a year: 30,000 × 年金終価係数 33.0660.
    QTest::newRow("yearly") << "cmbFrequency" << "1" << "毎年末に積立、年複利、税率20.315％" << "991,979";
    QTest::newRow("bonus months") << "txtBonus" << "100000"
                                  << "毎月末に積立、月利＝年利÷12、ボーナス月6月・12月に100,000円、税率20.315％"
                                  << "19,110,557";
  }
  void conventions_give_each_simulator_s_figures() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, convention);
    QFETCH(QString, balance);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    if (auto* box = qobject_cast<QComboBox*>(planner.Find(control.toLatin1().constData()))) {
      box->setCurrentIndex(value.toInt());
    } else {
      planner.Enter(control.toLatin1().constData(), value);
    }
    QCOMPARE(planner.Row("savingsTable", 19)[1], balance);
    QCOMPARE(planner.Find<QLabel>("lblConvention")->text(), convention);
    planner.Close();
  }

  // One deposit a year: the deposit and its question are named so, in the
  // figures' heading, the answer's sentence and a refusal too; the monthly
  // rate and the bonus, which it has no use for, are dimmed and say why, and
  // the timing is the plan year's. The drawdown shares 頻度: its yearly
  // withdrawals dim the monthly rate, saying why. Monthly again, all is as
  // it was.
  void yearly_deposits_are_named_so_and_dim_what_they_do_not_use() {
    test::Window window;
    const Planner planner = Open(window);
    auto* tabs = planner.Find("PlannerTabs")->findChild<QTabBar*>();
    tabs->setCurrentIndex(1);
    planner.Plan("0", "", "20", "5");
    planner.Enter("txtBonus", "100000");
    auto* frequency = planner.Find<QComboBox>("cmbFrequency");
    auto* basis = planner.Find<QComboBox>("cmbRateBasis");
    auto* monthly = planner.Find<QLineEdit>("txtMonthly");
    const auto caption = [&planner](const QWidget* buddy) {
      for (const QLabel* label : planner.window->findChildren<QLabel*>())
        if (label->buddy() == buddy) return label->text();
      return QString();
    };
    const auto deposit = [&](bool yearly) {
      const QString name = yearly ? QStringLiteral("毎年の積立額") : QStringLiteral("毎月の積立額");
      QCOMPARE(caption(monthly), name + QStringLiteral("(&M)"));
      QCOMPARE(monthly->accessibleName(), name);
      QCOMPARE(planner.Find<QAbstractButton>("optMonthly")->text(), name + QStringLiteral("(&D)"));
      QCOMPARE(basis->isEnabled(), !yearly);
      QCOMPARE(planner.Find("txtBonus")->isEnabled(), !yearly);
      QCOMPARE(planner.Find("txtBonusMonths")->isEnabled(), !yearly);
      QCOMPARE(planner.Find<QComboBox>("cmbTiming")->itemText(1), yearly ? QStringLiteral("年初") : QStringLiteral("月初"));
    };
    frequency->setCurrentIndex(1);
    deposit(true);
    QCOMPARE(planner.Find<QLabel>("lblSavings")->text(), QStringLiteral("毎年の積立額を入力してください。"));
    QCOMPARE(basis->accessibleDescription(), QStringLiteral("毎年の積立は年利率で年に一度複利になり、月利を使いません"));
    QCOMPARE(basis->toolTip(), basis->accessibleDescription());
    // The bonus typed is kept for monthly deposits, and not taken here.
    planner.Enter("txtMonthly", "30000");
    QCOMPARE(planner.Row("savingsTable", 19)[1], QStringLiteral("991,979"));
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().startsWith(
        QStringLiteral("初期元本 0円、毎年の積立額 30,000円、期間 20年")));
    planner.Alt('D');
    planner.Enter("txtTarget", "999999999999");
    QCOMPARE(planner.Find<QLabel>("lblSavings")->text(),
             QStringLiteral("毎年10,000,000円を積み立てても目標額に届きません。"));
    planner.Enter("txtTarget", "991979");
    QVERIFY2(planner.Find<QLabel>("lblDeposit")->text().contains(QStringLiteral("毎年の積立額：30,000円")),
             qPrintable(planner.Find<QLabel>("lblDeposit")->text()));
    tabs->setCurrentIndex(2);
    QVERIFY(!basis->isEnabled());
    QCOMPARE(basis->accessibleDescription(), QStringLiteral("毎年の取り崩しは年利率で年に一度複利になり、月利を使いません"));
    tabs->setCurrentIndex(1);
    planner.Alt('E');
    frequency->setCurrentIndex(0);
    deposit(false);
    QCOMPARE(basis->accessibleDescription(), QString());
    QCOMPARE(planner.Find<QLineEdit>("txtBonus")->text(), QStringLiteral("100,000"));
    planner.Close();
  }

  // 期間 in years and months: the table ends on the part year, months past
  // 11 are carried into the years, and a yearly plan, whose term is whole
  // years, dims the months and goes without them. Remembered as typed.
  void the_term_takes_years_and_months() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Plan("0", "30000", "2", "5");
      planner.Enter("txtYearsMonths", "6");
      QCOMPARE(planner.Rows("savingsTable"), 3);
      const QAbstractItemModel* model = planner.Find<QTableView>("savingsTable")->model();
      QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("2年6ヶ月"));
      // 30 deposits of 30,000 yen.
      QCOMPARE(planner.Row("savingsTable", 2)[0], QStringLiteral("900,000"));
      QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("期間 2年6ヶ月")));
      planner.Enter("txtYears", "1");
      planner.Enter("txtYearsMonths", "18");
      QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("2年6ヶ月"));
      planner.Enter("txtYears", "");
      planner.Enter("txtYearsMonths", "9");
      QCOMPARE(planner.Rows("savingsTable"), 1);
      QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("9ヶ月"));
      planner.Enter("txtYears", "2");
      planner.Enter("txtYearsMonths", "6");
      auto* months = planner.Find<QLineEdit>("txtYearsMonths");
      planner.Find<QComboBox>("cmbFrequency")->setCurrentIndex(1);
      QVERIFY(!months->isEnabled());
      QCOMPARE(months->accessibleDescription(), QStringLiteral("毎年の積立の期間は年だけです"));
      // The term's limit in years alone while its months do not count.
      QCOMPARE(planner.Find<QLineEdit>("txtYears")->toolTip(), QStringLiteral("1〜50年"));
      QCOMPARE(planner.Rows("savingsTable"), 2);
      planner.Find<QComboBox>("cmbFrequency")->setCurrentIndex(0);
      QCOMPARE(planner.Rows("savingsTable"), 3);
      planner.Close();
    }
    test::Window window;
    const Planner planner = Open(window);
    QCOMPARE(planner.Find<QLineEdit>("txtYears")->text(), QStringLiteral("2"));
    QCOMPARE(planner.Find<QLineEdit>("txtYearsMonths")->text(), QStringLiteral("6"));
    planner.Close();
  }

  // 積立の変更, by keyboard alone: a yearly raise, a row of the table added
  // with Insert and typed in (a new deposit from a plan year, a lump sum
  // at its start), removed with Delete; the table shows each year's
  // deposit, and the line above it the changes in the core's words. A
  // change the core refuses is said; all of it remembered.
  void deposits_that_change_are_typed_in_the_group() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Plan("0", "30000", "3", "0");
      planner.Alt('H');
      QVERIFY(planner.Find<QGroupBox>("grpSchedule")->isChecked());
      planner.Enter("txtRaise", "10");
      QCOMPARE(planner.Heading("savingsTable", 0), QStringLiteral("毎月の積立額(円)"));
      QCOMPARE(planner.Row("savingsTable", 2).mid(0, 2), (QStringList{"36,300", "1,191,600"}));
      auto* table = planner.Find<QTableView>("tblSchedule");
      planner.window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(planner.window));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_Insert);
      QCOMPARE(table->model()->rowCount(), 1);
      QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("2"));
      QPointer<QLineEdit> last;
      const auto type = [&](int column, const QString& text) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, column));
        QTest::keyClick(table, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        // The cell's own editor, not the last one's on its way out.
        QVERIFY(QTest::qWaitFor([&] {
          editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
          return editor && editor != last && editor->parentWidget() == table->viewport();
        }));
        last = editor;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter commits once the event loop turns.
        QVERIFY(QTest::qWaitFor([&] { return table->model()->index(0, column).data().toString() == text; }));
      };
      type(1, "50000");
      type(2, "1000000");
      // From plan year 2, 50,000 a month, and 1,000,000 at its start.
      QCOMPARE(planner.Row("savingsTable", 2).mid(0, 2), (QStringList{"50,000", "2,560,000"}));
      QVERIFY2(planner.Find<QLabel>("lblConvention")->text().contains(QStringLiteral("2年目")),
               qPrintable(planner.Find<QLabel>("lblConvention")->text()));
      type(0, "1");
      QCOMPARE(planner.Find<QLabel>("lblSavings")->text(),
               QStringLiteral("積立額の変更は2年目からです。1年目は毎月の積立額です。"));
      type(0, "2");
      planner.Close();
    }
    {
      test::Window window;
      const Planner planner = Open(window);
      QVERIFY(planner.Find<QGroupBox>("grpSchedule")->isChecked());
      QCOMPARE(planner.Find<QLineEdit>("txtRaise")->text(), QStringLiteral("10"));
      auto* table = planner.Find<QTableView>("tblSchedule");
      QCOMPARE(table->model()->rowCount(), 1);
      QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("50000"));
      QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("1000000"));
      planner.window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(planner.window));
      table->setFocus();
      table->setCurrentIndex(table->model()->index(0, 1));
      QTest::keyClick(table, Qt::Key_Delete);
      QCOMPARE(table->model()->rowCount(), 0);
      QCOMPARE(planner.Row("savingsTable", 2).mid(0, 2), (QStringList{"36,300", "1,191,600"}));
      // Closed, the group changes nothing, and the table has no deposit column.
      planner.Find<QGroupBox>("grpSchedule")->setChecked(false);
      QCOMPARE(planner.Heading("savingsTable", 0), QStringLiteral("払込額(円)"));
      planner.Close();
    }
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
    const QList<QStringList> rows = Schedule(false);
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
    // Each line over the bands in a dash of its own.
    QMap<QString, Qt::PenStyle> dashes;
    for (QAbstractSeries* series : chart->series())
      if (auto* line = qobject_cast<QLineSeries*>(series); line && line->pen().style() != Qt::SolidLine)
        dashes.insert(line->name(), line->pen().style());
    QCOMPARE(dashes, (QMap<QString, Qt::PenStyle>{{"目標額", Qt::DashLine}, {"実質残高", Qt::DotLine}}));
    QVERIFY(planner.Find<QChartView>("savingsChart")->accessibleDescription().contains(
        QStringLiteral("目標額 5,000,000円（破線）")));
    planner.Close();
  }

  // A refusal of the plan is said once, over the figures, not again in the
  // line of the deposit a target needs; one of the target's own is said there.
  void a_refusal_is_said_once() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "");
    planner.Enter("txtTarget", "5000000");
    const auto* heading = planner.Find<QLabel>("lblSavings");
    const auto* deposit = planner.Find<QLabel>("lblDeposit");
    QCOMPARE(heading->text(), QStringLiteral("年利率を入力してください。"));
    QCOMPARE(deposit->text(), QString());
    planner.Enter("txtRate", "5");
    planner.Enter("txtTarget", "999999999999999");
    QVERIFY2(deposit->text().startsWith(QStringLiteral("目標額 999,999,999,999,999円：")), qPrintable(deposit->text()));
    QVERIFY(!heading->text().contains(QStringLiteral("目標額")));
    planner.Close();
  }

  // The amount axis: round steps, four to six ticks, the highest figure
  // (a target included) inside the frame rather than on it.
  void the_amount_axis_takes_four_to_six_round_ticks_data() {
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("largest");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::newRow("a plan of 5,881万") << 0.0 << 58'810'934.0 << "万円" << 0.0 << 6000.0 << 2000.0;
    QTest::newRow("a target on a round figure") << 0.0 << 20'000'000.0 << "万円" << 0.0 << 2500.0 << 500.0;
    QTest::newRow("億円 from a hundred million") << 0.0 << 150'000'000.0 << "億円" << 0.0 << 2.0 << 0.5;
    QTest::newRow("lines from their smallest") << 1'000'000.0 << 4'321'942.0 << "万円" << 100.0 << 500.0 << 100.0;
  }
  void the_amount_axis_takes_four_to_six_round_ticks() {
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(QString, unit);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    const ui::AmountScale scale = ui::ScaleFor(smallest, largest);
    QCOMPARE(scale.unitName, unit);
    QCOMPARE(scale.low, low);
    QCOMPARE(scale.high, high);
    QCOMPARE(scale.step, step);
  }
  // Over every magnitude a plan reaches, and just below, on and above each
  // round figure.
  void every_amount_axis_is_round_and_holds_its_figures() {
    for (double round = 1e4; round <= 1e15; round *= 10)
      for (const double times : {1.0, 1.2, 2.0, 2.5, 3.0, 4.99, 5.0, 7.5, 9.99})
        for (const double nudge : {-1.0, 0.0, 1.0}) {
          const double largest = round * times + nudge;
          const ui::AmountScale scale = ui::ScaleFor(0, largest);
          const QString row = QString::number(largest, 'f', 0);
          QVERIFY2(scale.ticks() >= 4 && scale.ticks() <= 6, qPrintable(row));
          QVERIFY2(scale.high * scale.unitYen > largest && scale.low == 0, qPrintable(row));
          const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step) + 1e-9));
          QVERIFY2((QList<double>{1, 2, 2.5, 5}.contains(std::round(mantissa * 10) / 10)), qPrintable(row));
        }
  }

  // A keystroke moves the chart's series in place; another shape of plan
  // (inflation added) builds them anew. The chart's year under the arrow
  // keys or the mouse shows its figures in a tooltip.
  void the_chart_moves_in_place_and_tells_each_year() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "3000", "20", "5");
    auto* view = planner.Find<QChartView>("savingsChart");
    const QList<QAbstractSeries*> before = view->chart()->series();
    const auto balance = [&] { return qobject_cast<QLineSeries*>(view->chart()->series()[3])->points().last().y(); };
    const double shown = balance();
    // 3,000 becomes 30,000 at a keystroke.
    QTest::keyClick(planner.Find<QLineEdit>("txtMonthly"), Qt::Key_End);
    QTest::keyClick(planner.Find<QLineEdit>("txtMonthly"), Qt::Key_0);
    QCOMPARE(planner.Find<QLineEdit>("txtMonthly")->text(), QStringLiteral("30,000"));
    QVERIFY(view->chart()->series() == before);
    QVERIFY2(balance() > shown, qPrintable(QStringLiteral("%1 after %2").arg(balance()).arg(shown)));
    planner.Enter("txtMonthly", "40000");
    planner.Enter("txtInflation", "2");
    QVERIFY(view->chart()->series() != before);

    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    view->setFocus();
    ui::ConventionInputs inflation;
    inflation.inflation = QStringLiteral("2");
    const ui::PlanView plan =
        std::get<ui::PlanView>(ui::SavingsView({"0", "40,000", "20", "5", "", inflation}, core::Taxation::BeforeTax));
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(QToolTip::text(), ui::PointFigures(plan, 20));
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("20年\n払込額(円) 9,600,000\n")));
    QTest::keyClick(view, Qt::Key_Home);
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("0年\n払込額 0円")));
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->accessibleDescription(), ui::PointFigures(plan, 1));
    // The mouse over the middle of the plot: the middle year.
    const QPoint middle = view->mapFromScene(view->chart()->plotArea().center());
    QMouseEvent move(QEvent::MouseMove, middle, view->viewport()->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("10年\n")), qPrintable(QToolTip::text()));
    planner.Close();
  }

  // The main window's ハイコントラスト reaches the planner, opened before or
  // after it is chosen: black on white, thicker lines, bordered bands.
  void the_planner_follows_high_contrast() {
    test::Window window;
    window.Find<QAction>("HighContrast")->trigger();
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    const auto look = [&] {
      const QChart* chart = planner.Find<QChartView>("savingsChart")->chart();
      const auto* band = qobject_cast<QAreaSeries*>(chart->series().first());
      const auto* top = qobject_cast<QLineSeries*>(chart->series().last());
      return QStringList{planner.window->palette().color(QPalette::Window).name(), band->pen().color().name(),
                         QString::number(top->pen().widthF())};
    };
    QCOMPARE(look(), (QStringList{"#ffffff", "#000000", "3.5"}));
    window.Find<QAction>("HighContrast")->trigger();
    QVERIFY(look() != (QStringList{"#ffffff", "#000000", "3.5"}));
    QCOMPARE(look().last(), QStringLiteral("2.5"));
    planner.Close();
  }

  // In high contrast the ranges stand out by WCAG's ratio for graphics,
  // 3:1: each band as it is drawn on the plot, the bands' black borders on
  // either band, and the median on the inner band it runs through.
  void the_ranges_stand_out_in_high_contrast() {
    test::Window window;
    window.Find<QAction>("HighContrast")->trigger();
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "5", "5");
    planner.Find<QGroupBox>("grpRisk")->setChecked(true);
    planner.Enter("txtRuns", "500");
    planner.Enter("txtRisk", "15");
    QTRY_VERIFY_WITH_TIMEOUT(planner.Find<QLabel>("lblRanges")->text().endsWith(QStringLiteral("（500回の試算）")),
                             60000);
    const QChart* chart = planner.Find<QChartView>("savingsChart")->chart();
    const auto named = [chart](const QString& name) -> QAbstractSeries* {
      for (QAbstractSeries* series : chart->series())
        if (series->name() == name) return series;
      return nullptr;
    };
    const auto* outer = qobject_cast<QAreaSeries*>(named(QStringLiteral("5〜95％")));
    const auto* inner = qobject_cast<QAreaSeries*>(named(QStringLiteral("25〜75％")));
    const auto* median = qobject_cast<QLineSeries*>(named(QStringLiteral("中央値")));
    QVERIFY(outer && inner && median);
    QVERIFY(!chart->isPlotAreaBackgroundVisible());
    const QColor plot = chart->backgroundBrush().color();
    // A see-through fill as it is drawn over what is under it.
    const auto over = [](const QColor& fill, const QColor& under) {
      const double a = fill.alphaF();
      return QColor::fromRgbF(static_cast<float>(fill.redF() * a + under.redF() * (1 - a)),
                              static_cast<float>(fill.greenF() * a + under.greenF() * (1 - a)),
                              static_cast<float>(fill.blueF() * a + under.blueF() * (1 - a)));
    };
    const QColor outerShown = over(outer->color(), plot), innerShown = over(inner->color(), outerShown);
    QCOMPARE_GE(ui::ContrastRatio(outerShown, plot), 3.0);
    QCOMPARE_GE(ui::ContrastRatio(innerShown, plot), 3.0);
    for (const QAreaSeries* band : {outer, inner}) {
      QCOMPARE_GE(ui::ContrastRatio(band->pen().color(), outerShown), 3.0);
      QCOMPARE_GE(ui::ContrastRatio(band->pen().color(), innerShown), 3.0);
    }
    QCOMPARE_GE(ui::ContrastRatio(median->pen().color(), innerShown), 3.0);
    planner.Close();
  }

  // The planner's settings that cannot be written are said once, beside
  // it, and the file saved before stays as it was. Each write stops at a
  // size limit here, as on a full disk, which stops root as it stops anyone.
  void unsaved_planner_settings_keep_the_saved_file_and_say_so() {
    const QString file = QSettings().fileName();
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
      planner.Enter("txtMonthly", "30000");
      planner.Close();
    }
    const auto saved = [&file] {
      QFile read(file);
      return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray before = saved();
    QVERIFY(before.contains("monthly=\"30,000\""));
    qApp->setProperty("zaruminaSettingsNotSavedTold", false);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Enter("txtMonthly", "45000");
    {
      const test::FileSizeLimit full(16);
      planner.Close();
    }
    QCOMPARE(saved(), before);
    QMessageBox* notice = nullptr;
    QTRY_VERIFY(notice = planner.window->findChild<QMessageBox*>(QStringLiteral("SettingsNotSaved")));
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("設定を保存できませんでした")));
    QVERIFY(notice->text().contains(QDir::toNativeSeparators(file)));
    // Once a run: the next save that fails says nothing more.
    const Planner again = Open(window);
    {
      const test::FileSizeLimit full(16);
      again.Close();
    }
    QCOMPARE(planner.window->findChildren<QMessageBox*>(QStringLiteral("SettingsNotSaved")).size(), 1);
    notice->close();
  }

  // Each question chosen by its Alt key, its inputs typed: the answer field
  // shows the core's answer, said to be the answer, and the table ends on
  // the plan with it.
  void each_question_is_answered_as_the_core_answers_it_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("typed");  // initial, monthly, years, rate, target; "-" for the answer's own field
    QTest::addColumn<bool>("afterTax");
    QTest::addColumn<QString>("answerField");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lastRow");  // its heading
    QTest::addColumn<QString>("lastBalance");
    QTest::newRow("final balance") << 'E' << QStringList{"0", "30000", "20", "5", ""} << false << "txtFinal"
                                   << "12,331,010" << "20年" << "12,331,010";
    QTest::newRow("monthly deposit after tax")
        << 'D' << QStringList{"0", "-", "20", "4", "20000000"} << true << "txtMonthlyAnswer" << "58,648"
        << "20年" << "20,000,163";
    QTest::newRow("term in years and months") << 'P' << QStringList{"0", "30000", "-", "3", "20000000"} << false
                                              << "txtYearsAnswer" << "32年9ヶ月" << "32年9ヶ月" << "20,014,232";
    QTest::newRow("term under a year") << 'P' << QStringList{"0", "30000", "-", "0", "90000"} << false
                                       << "txtYearsAnswer" << "3ヶ月" << "3ヶ月" << "90,000";
    QTest::newRow("rate") << 'U' << QStringList{"0", "30000", "20", "-", "12331010"} << false << "txtRateAnswer"
                          << "5.00" << "20年" << "12,331,010";
  }
  void each_question_is_answered_as_the_core_answers_it() {
    QFETCH(char, key);
    QFETCH(QStringList, typed);
    QFETCH(bool, afterTax);
    QFETCH(QString, answerField);
    QFETCH(QString, answer);
    QFETCH(QString, lastRow);
    QFETCH(QString, lastBalance);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.SetAfterTax(afterTax);
    planner.Alt(key);
    const std::array<const char*, 5> fields{"txtInitial", "txtMonthly", "txtYears", "txtRate", "txtTarget"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const bool solved = typed[static_cast<qsizetype>(i)] == u"-";
      // The solved quantity cannot be typed: its answer stands in its place.
      QCOMPARE(planner.Find<QLineEdit>(fields[i])->isVisibleTo(planner.window), !solved);
      if (!solved) planner.Enter(fields[i], typed[static_cast<qsizetype>(i)]);
    }
    const auto* shown = planner.Find<QLineEdit>(answerField.toLatin1().constData());
    QVERIFY(shown->isVisibleTo(planner.window) && shown->isReadOnly());
    QCOMPARE(shown->text(), answer);
    QCOMPARE(shown->accessibleDescription(), ui::kAnswer);
    const QAbstractItemModel* model = planner.Find<QTableView>("savingsTable")->model();
    const int last = model->rowCount() - 1;
    QCOMPARE(model->headerData(last, Qt::Vertical).toString(), lastRow);
    QCOMPARE(planner.Row("savingsTable", last)[afterTax ? 4 : 1], lastBalance);
    QCOMPARE(planner.Find<QLineEdit>("txtFinal")->text(), lastBalance);
    planner.Close();
  }

  // A question that needs a target says so, and one beyond reach says what
  // was tried.
  void a_question_without_an_answer_says_why_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no target") << 'D' << "" << "目標額を入力してください。";
    QTest::newRow("term beyond 50 years") << 'P' << "999999999999" << "50年積み立てても目標額に届きません。";
    QTest::newRow("rate beyond 50 %") << 'U' << "999999999999" << "年利率50％でも目標額に届きません。";
  }
  void a_question_without_an_answer_says_why() {
    QFETCH(char, key);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Alt(key);
    planner.Enter("txtInitial", "0");
    planner.Enter("txtTarget", target);
    for (const char* field : {"txtMonthly", "txtYears", "txtRate"})
      if (planner.Find<QLineEdit>(field)->isVisibleTo(planner.window)) planner.Enter(field, "1");
    QCOMPARE(planner.Rows("savingsTable"), 0);
    QCOMPARE(planner.Find<QLabel>("lblSavings")->text(), reason);
    planner.Close();
  }

  // In NISA a deposit is bounded by NISA's limits, said so; a bonus month
  // refused names its fault and leaves the rest of the convention standing,
  // and 12 is a month like any other.
  void nisa_names_its_limits_and_a_refused_month_keeps_the_convention() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    planner.Find<QComboBox>("cmbTiming")->setCurrentIndex(1);
    planner.Alt('D');
    planner.Enter("txtInitial", "0");
    planner.Enter("txtTarget", "50000000");
    planner.Enter("txtYears", "20");
    planner.Enter("txtRate", "5");
    QCOMPARE(planner.Find<QLabel>("lblSavings")->text(),
             QStringLiteral("NISAの上限（年3,600,000円、生涯18,000,000円）まで積み立てても目標額に届きません。"));
    planner.Enter("txtTarget", "1000000");
    planner.Enter("txtBonus", "100000");
    planner.Enter("txtBonusMonths", "6,6");
    QCOMPARE(planner.Rows("savingsTable"), 0);
    QCOMPARE(planner.Find<QLabel>("lblSavings")->text(), QStringLiteral("ボーナス月に同じ月が二度あります。"));
    QCOMPARE(planner.Find<QLabel>("lblConvention")->text(), QStringLiteral("毎月初に積立、月利＝年利÷12、NISA"));
    planner.Enter("txtBonusMonths", "12");
    QCOMPARE(planner.Find<QLineEdit>("txtBonusMonths")->text(), QStringLiteral("12"));
    QCOMPARE(planner.Find<QLabel>("lblConvention")->text(),
             QStringLiteral("毎月初に積立、月利＝年利÷12、ボーナス月12月に100,000円、NISA"));
    QVERIFY(planner.Rows("savingsTable") > 0);
    planner.Close();
  }

  // 取り崩し: how long a withdrawal lasts, or how much a month for a term;
  // the start can be the savings page's result.
  void a_drawdown_lasts_or_pays_as_the_core_says_data() {
    QTest::addColumn<bool>("termGiven");
    QTest::addColumn<QString>("given");  // the withdrawal, or the years
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<QString>("lastBalance");
    QTest::newRow("lasts 53 years 11 months") << false << "100000" << "1" << "53年11ヶ月" << "53年11ヶ月" << "6,523";
    QTest::newRow("pays for 30 years") << true << "30" << "1" << "160,819" << "30年" << "319";
    QTest::newRow("beyond 200 years") << false << "100000" << "3" << "200年以上" << "200年" << "4,044,193,915";
  }
  void a_drawdown_lasts_or_pays_as_the_core_says() {
    QFETCH(bool, termGiven);
    QFETCH(QString, given);
    QFETCH(QString, rate);
    QFETCH(QString, answer);
    QFETCH(QString, lastRow);
    QFETCH(QString, lastBalance);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Alt(termGiven ? Qt::Key_J : Qt::Key_H);
    planner.Enter("txtStart", "50000000");
    planner.Enter("txtDrawRate", rate);
    planner.Enter(termGiven ? "txtDrawYears" : "txtWithdrawal", given);
    const auto* shown = planner.Find<QLineEdit>(termGiven ? "txtWithdrawalAnswer" : "txtDrawYearsAnswer");
    QCOMPARE(shown->text(), answer);
    QCOMPARE(shown->accessibleDescription(), ui::kAnswer);
    const QAbstractItemModel* model = planner.Find<QTableView>("drawdownTable")->model();
    const int last = model->rowCount() - 1;
    QCOMPARE(model->headerData(last, Qt::Vertical).toString(), lastRow);
    QCOMPARE(planner.Row("drawdownTable", last).last(), lastBalance);
    // The month it runs out is marked in the table and across the chart.
    const bool runsOut = answer != u"200年以上";
    QCOMPARE(!model->index(last, 2).data(Qt::AccessibleDescriptionRole).toString().isEmpty(), runsOut);
    QCOMPARE(planner.Find<QChartView>("drawdownChart")->accessibleDescription().contains(QStringLiteral("尽きる")),
             runsOut);
    QVERIFY(planner.Find<QLabel>("lblBeforeTax")->text().contains(QStringLiteral("税引前")));
    planner.Close();
  }

  // 税引後 taxes each sale on its share of gain over the 取得価額: 110,000
  // yen a month from 1,100,000 paid in at 1,000,000, with no interest, pays
  // 2,031 a sale and brings 107,969. The year's sales, tax and what arrives,
  // and what arrived in all; in NISA no tax, and no column for it.
  void a_drawdown_after_tax_shows_what_each_sale_pays() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Alt(Qt::Key_H);
    planner.Enter("txtStart", "1100000");
    planner.Enter("txtDrawRate", "0");
    planner.Enter("txtWithdrawal", "110000");
    planner.Enter("txtCost", "1000000");
    QVERIFY(planner.Find<QCheckBox>("chkAfterTax")->isEnabled());
    planner.SetAfterTax(true);
    QCOMPARE(planner.Find<QLabel>("lblBeforeTax")->text(), ui::kSalesTaxed);
    const QAbstractItemModel* model = planner.Find<QTableView>("drawdownTable")->model();
    QCOMPARE(model->columnCount(), 5);
    const QStringList last = planner.Row("drawdownTable", model->rowCount() - 1);
    QCOMPARE(last, (QStringList{"1,100,000", "20,310", "1,079,690", "1,079,690", "0"}));
    QVERIFY2(planner.Find<QLabel>("lblDrawdown")->text().contains(
                 QStringLiteral("受取額の合計 1,079,690円（売却 1,100,000円、税 20,310円）")),
             qPrintable(planner.Find<QLabel>("lblDrawdown")->text()));
    QVERIFY(planner.Find<QChartView>("drawdownChart")->accessibleDescription().contains(QStringLiteral("税額累計 20,310円")));
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    QCOMPARE(planner.Find<QLabel>("lblBeforeTax")->text(), ui::kNisaSales);
    QCOMPARE(planner.Row("drawdownTable", model->rowCount() - 1), (QStringList{"1,100,000", "1,100,000", "0"}));
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(0);
    planner.SetAfterTax(false);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(planner.Find<QLabel>("lblBeforeTax")->text(), ui::kBeforeTax);
    planner.Close();
  }

  // 頻度 毎年 draws once a plan year, the field and its question named so
  // and the term's months dimmed; a term in years and months ends the table
  // on its part year; after tax, 受取額で指定 takes the withdrawal as what
  // must arrive, each sale the smallest that brings it. Each as
  // zarumina-calc withdraw gives it with --frequency=yearly, --years=2y6m
  // and --net.
  void a_drawdown_is_yearly_in_months_or_net_data() {
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<bool>("net");
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("typed");  // start, rate, withdrawal, years, months, cost
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lastYear");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("convention");
    QTest::newRow("毎年") << true << false << int(Qt::Key_H)
                        << QStringList{"30000000", "3", "1200000", "", "", ""} << "46年" << "46年"
                        << QStringList{"1,200,000", "55,200,000", "1,049,563"}
                        << "毎年 1,200,000円：46年で尽きます（残り 1,049,563円）" << "毎年末に取り崩し、年複利";
    QTest::newRow("2年6ヶ月") << false << false << int(Qt::Key_J)
                           << QStringList{"30000000", "3", "", "2", "6", ""} << "1,039,217" << "2年6ヶ月"
                           << QStringList{"6,235,302", "31,176,510", "19"}
                           << "期間 2年6ヶ月：毎月 1,039,217円まで取り崩せます" << "毎月末に取り崩し";
    QTest::newRow("受取額") << false << true << int(Qt::Key_H)
                         << QStringList{"1100000", "0", "107969", "", "", "1000000"} << "10ヶ月" << "10ヶ月"
                         << QStringList{"1,099,999", "20,309", "1,079,690", "1,079,690", "1"}
                         << "毎月 107,969円（受取額）：10ヶ月で尽きます（残り 1円）" << "定額（受取額）";
  }
  void a_drawdown_refuses_in_its_frequencys_words_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("withdrawal");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("monthly, empty") << 0 << "" << "毎月の取り崩し額を入力してください。";
    QTest::newRow("yearly, empty") << 1 << "" << "毎年の取り崩し額を入力してください。";
    QTest::newRow("yearly, over") << 1 << "99999999999" << "毎年の取り崩し額は100,000,000円までです。";
  }
  void a_drawdown_refuses_in_its_frequencys_words() {
    QFETCH(int, frequency);
    QFETCH(QString, withdrawal);
    QFETCH(QString, refusal);
    test::Window window;
    const Planner planner = Open(window);
    planner.Turn(2);
    planner.Alt(Qt::Key_H);
    planner.Find<QComboBox>("cmbFrequency")->setCurrentIndex(frequency);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "3");
    if (!withdrawal.isEmpty()) planner.Enter("txtWithdrawal", withdrawal);
    QCOMPARE(planner.Find<QLabel>("lblDrawdown")->text(), refusal);
    planner.Close();
  }
  void a_drawdown_is_yearly_in_months_or_net() {
    QFETCH(bool, yearly);
    QFETCH(bool, net);
    QFETCH(int, question);
    QFETCH(QStringList, typed);
    QFETCH(QString, answer);
    QFETCH(QString, lastYear);
    QFETCH(QStringList, lastRow);
    QFETCH(QString, heading);
    QFETCH(QString, convention);
    test::Window window;
    const Planner planner = Open(window);
    planner.Turn(2);
    planner.Alt(question);
    planner.Find<QComboBox>("cmbFrequency")->setCurrentIndex(yearly ? 1 : 0);
    const QString name = yearly ? QStringLiteral("毎年の取り崩し額") : QStringLiteral("毎月の取り崩し額");
    QCOMPARE(planner.Find<QLineEdit>("txtWithdrawal")->accessibleName(), name);
    QCOMPARE(planner.Find<QAbstractButton>("optWithdrawal")->text(), name + QStringLiteral("(&J)"));
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYearsMonths")->isEnabled(), !yearly);
    const char* fields[] = {"txtStart", "txtDrawRate", "txtWithdrawal", "txtDrawYears", "txtDrawYearsMonths", "txtCost"};
    for (int i = 0; i < 6; ++i)
      if (!typed[i].isEmpty()) planner.Enter(fields[i], typed[i]);
    auto* netBox = planner.Find<QCheckBox>("chkNet");
    // What must arrive is a sum given after tax, from a taxable account.
    QVERIFY(!netBox->isEnabled());
    if (net) {
      planner.SetAfterTax(true);
      QVERIFY(netBox->isEnabled());
      planner.Alt(Qt::Key_N);
      QVERIFY(netBox->isChecked());
    }
    const char* answerField = question == Qt::Key_H ? "txtDrawYearsAnswer" : "txtWithdrawalAnswer";
    QCOMPARE(planner.Find<QLineEdit>(answerField)->text(), answer);
    const int last = planner.Rows("drawdownTable") - 1;
    QCOMPARE(planner.Find<QTableView>("drawdownTable")->model()->headerData(last, Qt::Vertical).toString(), lastYear);
    QCOMPARE(planner.Row("drawdownTable", last), lastRow);
    // What Copy, CSV and print take over the figures.
    QVERIFY2(planner.Find<QLabel>("lblDrawdown")->text().contains(heading),
             qPrintable(planner.Find<QLabel>("lblDrawdown")->text()));
    QVERIFY2(planner.Find<QLabel>("lblDrawConvention")->text().contains(convention),
             qPrintable(planner.Find<QLabel>("lblDrawConvention")->text()));
    if (net) {
      planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
      QVERIFY(!netBox->isEnabled());
      QVERIFY(!planner.Find<QLabel>("lblDrawConvention")->text().contains(QStringLiteral("受取額")));
    }
    planner.Close();
  }

  // Each way of withdrawing gives its table: withdrawn each year, in all,
  // and the balance. 定率 and 期間指定 follow the balance over the years
  // given, their first month's withdrawal the answer; 物価連動 rises each
  // year with the inflation of 計算条件. From 30,000,000 yen at 3 %.
  void each_way_of_withdrawing_gives_its_table_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("field");  // the withdrawal, or the years
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("answerField");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("runsOut");
    QTest::newRow("定率 4 %") << 1 << "txtDrawYears" << "30" << "txtWithdrawalAnswer" << "100,250" << 29
                            << QStringList{"893,299", "31,146,398", "22,155,143"} << false;
    QTest::newRow("物価連動 2 %") << 2 << "txtWithdrawal" << "150000" << "txtDrawYearsAnswer" << "18年5ヶ月" << 1
                              << QStringList{"1,836,000", "3,636,000", "28,110,791"} << true;
    QTest::newRow("期間指定") << 3 << "txtDrawYears" << "20" << "txtWithdrawalAnswer" << "125,312" << 19
                          << QStringList{"2,694,005", "41,140,363", "0"} << true;
  }
  void each_way_of_withdrawing_gives_its_table() {
    QFETCH(int, way);
    QFETCH(QString, field);
    QFETCH(QString, given);
    QFETCH(QString, answerField);
    QFETCH(QString, answer);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    QFETCH(bool, runsOut);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "3");
    auto* ways = planner.Find<QComboBox>("cmbWay");
    ways->setCurrentIndex(way);
    const bool follows = way == 1 || way == 3;
    QCOMPARE(planner.Find<QAbstractButton>("optLasts")->isEnabled(), !follows);
    QCOMPARE(planner.Find<QLineEdit>("txtDrawPercent")->isEnabled(), way == 1);
    QCOMPARE(planner.Find<QLineEdit>("txtInflation")->isEnabled(), way == 2);
    planner.Enter("txtDrawPercent", "4");
    planner.Enter("txtInflation", "2");
    planner.Enter(field.toUtf8().constData(), given);
    QCOMPARE(planner.Find<QLineEdit>(answerField.toUtf8().constData())->text(), answer);
    QCOMPARE(planner.Row("drawdownTable", row), cells);
    QCOMPARE(planner.Find<QChartView>("drawdownChart")->accessibleDescription().contains(QStringLiteral("尽きる")),
             runsOut);
    QVERIFY(planner.Find<QLabel>("lblDrawConvention")->text().contains(ways->currentText()));
    // Back to 定額, every question is there again.
    ways->setCurrentIndex(0);
    QVERIFY(planner.Find<QAbstractButton>("optLasts")->isEnabled());
    QVERIFY(!planner.Find<QLineEdit>("txtInflation")->isEnabled());
    planner.Close();
  }

  // The ranges follow the way of withdrawing: under 定率 each path takes its
  // share of its own balance, as zarumina-calc's ranges for the same inputs.
  void a_way_of_withdrawing_has_its_ranges() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "4");
    planner.Find<QComboBox>("cmbWay")->setCurrentIndex(1);
    planner.Enter("txtDrawPercent", "4");
    planner.Enter("txtDrawYears", "25");
    const int columns = planner.Find<QTableView>("drawdownTable")->model()->columnCount();
    planner.Find<QGroupBox>("grpDrawRisk")->setChecked(true);
    planner.Enter("txtDrawRuns", "500");
    planner.Enter("txtDrawRisk", "15");
    QTRY_VERIFY_WITH_TIMEOUT(
        planner.Find<QLabel>("lblDrawRanges")->text().endsWith(QStringLiteral("（500回の試算）")), 60000);
    QVERIFY(planner.Find<QLabel>("lblDrawRanges")->text().startsWith(QStringLiteral("25年もつ確率 100.0％")));
    QCOMPARE(planner.Row("drawdownTable", 9).mid(columns), (QStringList{"12,314,956", "26,301,589", "56,934,556"}));
    planner.Close();
  }

  // An age at the start heads the rows and the chart's axis by age, in the
  // table, its copy and the chart; one past 120 is refused.
  void an_age_labels_the_rows_and_the_axis() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "3");
    planner.Enter("txtWithdrawal", "150000");
    planner.Enter("txtAge", "65");
    auto* table = planner.Find<QTableView>("drawdownTable");
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("65歳"));
    const auto* chart = static_cast<const ui::PlanChart*>(planner.Find<QChartView>("drawdownChart")->chart());
    QCOMPARE(chart->yearAxis()->min(), 65.0);
    QCOMPARE(chart->yearAxis()->labelFormat(), QStringLiteral("%.0f歳"));
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(QApplication::clipboard()->text().startsWith(QStringLiteral("年齢\t取り崩し額(円)\t取り崩し累計(円)\t残高(円)\n65\t")),
             qPrintable(QApplication::clipboard()->text().left(80)));
    planner.Enter("txtAge", "121");
    QCOMPARE(planner.Rows("drawdownTable"), 0);
    QVERIFY2(planner.Find<QLabel>("lblDrawdown")->text().contains(QStringLiteral("120")),
             qPrintable(planner.Find<QLabel>("lblDrawdown")->text()));
    planner.Enter("txtAge", "");
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1年"));
    QCOMPARE(chart->yearAxis()->min(), 0.0);
    planner.Close();
  }

  // The way, its percent, the age, the continuing and its hold, what must
  // arrive and the term's months come back in the next run.
  void the_way_and_the_age_are_remembered() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
      planner.Find<QComboBox>("cmbWay")->setCurrentIndex(1);
      planner.Enter("txtDrawPercent", "4.5");
      planner.Enter("txtAge", "60");
      planner.Find<QCheckBox>("chkContinue")->setChecked(true);
      planner.Find<QCheckBox>("chkNet")->setChecked(true);
      planner.Enter("txtHold", "5");
      planner.Enter("txtDrawYears", "2");
      planner.Enter("txtDrawYearsMonths", "6");
      planner.Close();
    }
    test::Window window;
    const Planner planner = Open(window);
    QCOMPARE(planner.Find<QComboBox>("cmbWay")->currentIndex(), 1);
    QCOMPARE(planner.Find<QLineEdit>("txtDrawPercent")->text(), QStringLiteral("4.5"));
    QCOMPARE(planner.Find<QLineEdit>("txtAge")->text(), QStringLiteral("60"));
    QVERIFY(planner.Find<QCheckBox>("chkContinue")->isChecked());
    QVERIFY(planner.Find<QCheckBox>("chkNet")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtHold")->text(), QStringLiteral("5"));
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYears")->text(), QStringLiteral("2"));
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYearsMonths")->text(), QStringLiteral("6"));
    QVERIFY(planner.Find<QAbstractButton>("optWithdrawal")->isChecked());
    QVERIFY(!planner.Find<QAbstractButton>("optLasts")->isEnabled());
    planner.Close();
  }

  // 求めるもの also asks the start a withdrawal needs and the rate: the
  // sought field shows the answer, the table the drawdown it makes, and a
  // start that is sought is not taken from the savings.
  void a_drawdown_s_start_or_rate_is_sought_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");  // the one given besides the withdrawal and the years
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("answerField");
    QTest::addColumn<QString>("answer");
    QTest::newRow("start at 6 %") << int(Qt::Key_I) << "txtDrawRate" << "6" << "txtStartAnswer" << "50,037,485";
    QTest::newRow("rate from 50,000,000") << int(Qt::Key_P) << "txtStart" << "50000000" << "txtDrawRateAnswer"
                                          << "6.01";
  }
  void a_drawdown_s_start_or_rate_is_sought() {
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, answerField);
    QFETCH(QString, answer);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Alt(static_cast<Qt::Key>(key));
    planner.Enter(field.toUtf8().constData(), value);
    planner.Enter("txtWithdrawal", "300000");
    planner.Enter("txtDrawYears", "30");
    const auto* shown = planner.Find<QLineEdit>(answerField.toUtf8().constData());
    QCOMPARE(shown->text(), answer);
    QCOMPARE(shown->accessibleDescription(), ui::kAnswer);
    // A row for each of the 30 years it pays.
    QCOMPARE(planner.Find<QTableView>("drawdownTable")->model()->rowCount(), 30);
    // A start sought is not continued from the savings.
    QCOMPARE(planner.Find<QAbstractButton>("chkContinue")->isEnabled(), key != Qt::Key_I);
    planner.Close();
  }

  // A balance that outgrows the amount range is refused: no table, no line
  // drawn flat at the range's end.
  void a_drawdown_beyond_the_range_is_refused() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(2);
    planner.Alt(Qt::Key_H);
    planner.Enter("txtStart", "36000000000");
    planner.Enter("txtDrawRate", "12");
    planner.Enter("txtWithdrawal", "100000000");
    QCOMPARE(planner.Rows("drawdownTable"), 0);
    QVERIFY(planner.Find<QLabel>("lblDrawdown")->text().contains(QStringLiteral("残高が計算できる範囲を超えます")));
    QVERIFY(!planner.Find<QChartView>("drawdownChart")->accessibleDescription().contains(QStringLiteral("尽きる")));
    planner.Close();
  }

  // 積立の結果から続ける: the drawdown starts from the savings page's last
  // balance, before any tax, and follows it as the plan changes; one table
  // and one chart run through both, the start of the withdrawals and the
  // month the money runs out marked. After tax, the cost of the sales is
  // what was deposited.
  void a_drawdown_continues_the_savings_plan_live() {
    test::Window window;
    const Planner planner = Open(window);
    QTabBar* tabs = planner.Find("PlannerTabs")->findChild<QTabBar*>();
    tabs->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    tabs->setCurrentIndex(2);
    planner.Enter("txtDrawRate", "3");
    planner.Enter("txtWithdrawal", "100000");
    planner.Alt(Qt::Key_K);
    QVERIFY(planner.Find<QCheckBox>("chkContinue")->isChecked());
    QCOMPARE(planner.Find<QLineEdit>("txtStartAnswer")->text(), QStringLiteral("12,331,010"));
    QVERIFY(!planner.Find<QAbstractButton>("optFund")->isEnabled());
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYearsAnswer")->text(), QStringLiteral("12年3ヶ月"));
    // 20 years of saving, then 12 years 3 months of withdrawals.
    QCOMPARE(planner.Rows("drawdownTable"), 33);
    QCOMPARE(planner.Row("drawdownTable", 19), (QStringList{"7,200,000", "0", "0", "12,331,010"}));
    QCOMPARE(planner.Row("drawdownTable", 32), (QStringList{"7,200,000", "300,000", "14,700,000", "60,984"}));
    const QAbstractItemModel* model = planner.Find<QTableView>("drawdownTable")->model();
    QCOMPARE(model->headerData(32, Qt::Vertical).toString(), QStringLiteral("32年3ヶ月"));
    const QString chart = planner.Find<QChartView>("drawdownChart")->accessibleDescription();
    QVERIFY2(chart.contains(QStringLiteral("取り崩し開始")) && chart.contains(QStringLiteral("32年3ヶ月で尽きる")),
             qPrintable(chart));
    planner.SetAfterTax(true);
    QCOMPARE(planner.Row("drawdownTable", 32).mid(4), (QStringList{"13,171,505", "60,984"}));
    QVERIFY(planner.Find<QLabel>("lblDrawConvention")->text().contains(QStringLiteral("取得価額7,200,000円")));
    // The savings change, and so does the drawdown, with no more asked.
    tabs->setCurrentIndex(1);
    planner.Enter("txtYears", "10");
    tabs->setCurrentIndex(2);
    QCOMPARE(planner.Find<QLineEdit>("txtStartAnswer")->text(), QStringLiteral("4,658,468"));
    QCOMPARE(planner.Row("drawdownTable", 9).first(), QStringLiteral("3,600,000"));
    // Yearly deposits are continued by yearly withdrawals, under the one 頻度.
    tabs->setCurrentIndex(1);
    planner.Find<QComboBox>("cmbFrequency")->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    QVERIFY(planner.Rows("drawdownTable") > 10);
    QVERIFY(planner.Find<QLabel>("lblDrawConvention")->text().startsWith(QStringLiteral("毎年末に取り崩し")));
    // Unticked, the drawdown stands alone again from the start typed.
    planner.Alt(Qt::Key_K);
    QVERIFY(planner.Find<QLineEdit>("txtStart")->isVisibleTo(planner.window));
    QVERIFY(planner.Find<QAbstractButton>("optFund")->isEnabled());
    planner.Close();
  }

  // Continued, the drawdown is the command line's plan for a life to the
  // yen: zarumina-calc savings 0 30000 100 5 --withdraw=100000
  // --withdraw-from=21 (or, held five years, --deposit-years=20
  // --withdraw-from=26), before tax and after it.
  void a_continued_drawdown_is_the_command_line_s_life_plan_data() {
    QTest::addColumn<QString>("hold");
    QTest::addColumn<bool>("afterTax");
    QTest::addColumn<QString>("lasts");
    QTest::addColumn<QString>("lastYear");
    QTest::addColumn<QStringList>("lastRow");  // deposited, sold, (tax, received,) balance
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("pays");  // a month for 30 years, as withdraw --years=30 finds it from the balance
    QTest::addColumn<QString>("rate");  // that 100,000 a month for 30 years needs, as withdraw-rate finds it
    QTest::newRow("続けて") << "" << false << "14年5ヶ月" << "34年5ヶ月"
                         << QStringList{"7,200,000", "500,000", "42,758"} << "積立20年のあと、" << "66,195" << "9.09";
    QTest::newRow("続けて税引後") << "" << true << "14年5ヶ月" << "34年5ヶ月"
                            << QStringList{"7,200,000", "500,000", "72,443", "427,557", "42,758"} << "積立20年のあと、"
                            << "66,195" << "9.09";
    QTest::newRow("据え置き5年") << "5" << false << "21年7ヶ月" << "46年7ヶ月"
                            << QStringList{"7,200,000", "700,000", "1,484"} << "積立20年、据え置き5年のあと、"
                            << "84,952" << "6.50";
  }
  void a_continued_drawdown_is_the_command_line_s_life_plan() {
    QFETCH(QString, hold);
    QFETCH(bool, afterTax);
    QFETCH(QString, lasts);
    QFETCH(QString, lastYear);
    QFETCH(QStringList, lastRow);
    QFETCH(QString, heading);
    QFETCH(QString, pays);
    QFETCH(QString, rate);
    test::Window window;
    const Planner planner = Open(window);
    planner.Turn(1);
    planner.Plan("0", "30000", "20", "5");
    planner.Turn(2);
    planner.Enter("txtDrawRate", "5");
    planner.Enter("txtWithdrawal", "100000");
    auto* held = planner.Find<QLineEdit>("txtHold");
    QVERIFY(!held->isVisibleTo(planner.window));
    planner.Alt(Qt::Key_K);
    // The hold takes the cost's place, which the savings give.
    QVERIFY(held->isVisibleTo(planner.window));
    QVERIFY(!planner.Find<QLineEdit>("txtCost")->isVisibleTo(planner.window));
    planner.Alt(Qt::Key_O);
    QCOMPARE(QApplication::focusWidget(), held);
    QTest::keyClicks(held, hold);
    planner.SetAfterTax(afterTax);
    QCOMPARE(planner.Find<QLineEdit>("txtDrawYearsAnswer")->text(), lasts);
    const int last = planner.Rows("drawdownTable") - 1;
    QCOMPARE(planner.Find<QTableView>("drawdownTable")->model()->headerData(last, Qt::Vertical).toString(), lastYear);
    QStringList cells = planner.Row("drawdownTable", last);
    if (afterTax) cells.removeAt(4);  // what arrived in all
    else cells.removeAt(2);           // what was withdrawn in all
    QCOMPARE(cells, lastRow);
    QVERIFY2(planner.Find<QLabel>("lblDrawdown")->text().startsWith(heading),
             qPrintable(planner.Find<QLabel>("lblDrawdown")->text()));
    // The sum a term allows, and the rate a sum needs, from the savings' balance.
    planner.Enter("txtDrawYears", "30");
    planner.Alt(Qt::Key_J);
    QCOMPARE(planner.Find<QLineEdit>("txtWithdrawalAnswer")->text(), pays);
    QCOMPARE(planner.Rows("drawdownTable"), 20 + hold.toInt() + 30);
    planner.Alt(Qt::Key_P);
    QCOMPARE(planner.Find<QLineEdit>("txtDrawRateAnswer")->text(), rate);
    QCOMPARE(planner.Rows("drawdownTable"), 20 + hold.toInt() + 30);
    planner.Close();
  }

  // Continuing savings that give no figures says why, in their words.
  void continuing_savings_without_figures_says_why() {
    test::Window window;
    const Planner planner = Open(window);
    QTabBar* tabs = planner.Find("PlannerTabs")->findChild<QTabBar*>();
    tabs->setCurrentIndex(2);
    planner.Enter("txtDrawRate", "3");
    planner.Enter("txtWithdrawal", "100000");
    planner.Alt(Qt::Key_K);
    QCOMPARE(planner.Rows("drawdownTable"), 0);
    QVERIFY2(planner.Find<QLabel>("lblDrawdown")->text().startsWith(QStringLiteral("積立：")),
             qPrintable(planner.Find<QLabel>("lblDrawdown")->text()));
    tabs->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    tabs->setCurrentIndex(2);
    QCOMPARE(planner.Rows("drawdownTable"), 33);
    // Held past 50 years in all with the savings.
    planner.Enter("txtHold", "31");
    QCOMPARE(planner.Find<QLabel>("lblDrawdown")->text(), QStringLiteral("積立と据え置きは合わせて50年までです。"));
    planner.Enter("txtHold", "30");
    QVERIFY(planner.Rows("drawdownTable") > 50);
    planner.Enter("txtHold", "");
    // A term the savings find in months ends in a part year.
    tabs->setCurrentIndex(1);
    planner.Enter("txtTarget", "12000000");
    planner.Alt(Qt::Key_P);
    tabs->setCurrentIndex(2);
    QCOMPARE(planner.Find<QLabel>("lblDrawdown")->text(), QStringLiteral("積立：積立の期間が年で決まる計画から続けられます。"));
    // Savings whose balance the start cannot take are refused at once, and
    // the reason names both.
    tabs->setCurrentIndex(1);
    planner.Alt(Qt::Key_E);
    planner.Plan("100000000", "10000000", "50", "10");
    tabs->setCurrentIndex(2);
    QCOMPARE(planner.Rows("drawdownTable"), 0);
    const QString said = planner.Find<QLabel>("lblDrawdown")->text();
    QVERIFY2(said.startsWith(QStringLiteral("積立の残高")) &&
                 said.endsWith(QStringLiteral("円は、取り崩し開始額の上限100,000,000,000円を超えます。")),
             qPrintable(said));
    planner.Close();
  }


  void inflation_adds_today_s_yen_and_nisa_says_where_it_stops() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "100000", "20", "5");
    planner.Enter("txtInflation", "2");
    QCOMPARE(planner.Heading("savingsTable", 3), QStringLiteral("実質残高(今日の円)"));
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    QVERIFY(planner.Find<QLabel>("lblSavings")->text().contains(QStringLiteral("180ヶ月目に積立停止")));
    QCOMPARE(planner.Row("savingsTable", 19)[1], QStringLiteral("34,302,759"));
    // Beside NISA, what a taxable account leaves of the same deposits, and
    // the difference.
    QCOMPARE(planner.Heading("savingsTable", 3), QStringLiteral("課税口座の税引後残高(円)"));
    QCOMPARE(planner.Heading("savingsTable", 4), QStringLiteral("非課税の効果(円)"));
    QCOMPARE(planner.Row("savingsTable", 19)[3], QStringLiteral("30,990,855"));
    QCOMPARE(planner.Row("savingsTable", 19)[4], QStringLiteral("3,311,904"));
    // The stop in the 180th month: the 15th year's row, and across the chart.
    const QAbstractItemModel* model = planner.Find<QTableView>("savingsTable")->model();
    QVERIFY(model->index(14, 0).data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("180ヶ月目")));
    QVERIFY(model->index(15, 0).data(Qt::AccessibleDescriptionRole).isNull());
    const QString chart = planner.Find<QChartView>("savingsChart")->accessibleDescription();
    QVERIFY2(chart.contains(QStringLiteral("NISA積立停止")) && chart.contains(QStringLiteral("課税口座の税引後残高")),
             qPrintable(chart));
    // NISA takes no tax: no band of it, and after tax no column of it nor
    // one that repeats the balance.
    QVERIFY2(!chart.contains(QStringLiteral("税額")), qPrintable(chart));
    planner.SetAfterTax(true);
    QStringList headings;
    for (int c = 0; c < planner.Find<QTableView>("savingsTable")->model()->columnCount(); ++c)
      headings << planner.Heading("savingsTable", c);
    QCOMPARE(headings, (QStringList{"払込額(円)", "残高(円)", "利息(円)", "課税口座の税引後残高(円)", "非課税の効果(円)",
                                    "実質残高(今日の円)"}));
    planner.SetAfterTax(false);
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
    const QList<QStringList> expected = Schedule(true);
    for (int year = 0; year < expected.size(); ++year) QCOMPARE(planner.Row("savingsTable", year), expected[year]);
    QCOMPARE(planner.Heading("savingsTable", 4), QStringLiteral("税引後残高(円)"));
    // The rate is the bank's, before tax; what the figures are is said apart.
    QVERIFY2(planner.Find<QLabel>("lblSavings")->text().endsWith(QStringLiteral("年利率 5％、金額は税引後")),
             qPrintable(planner.Find<QLabel>("lblSavings")->text()));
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
    QCOMPARE(ui::SaveCsv(WorkedPlan("2", core::Taxation::AfterTax), {ui::Convention()}, path), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // What the plan is, as text a spreadsheet leaves alone, over the columns.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "\"初期元本 0円、毎月の積立額 30,000円、期間 2年、年利率 5％、金額は税引後\"\r\n"
                                        "\"毎月末に積立、月利＝年利÷12、税率20.315％\"\r\n"
                                        "\r\n"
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
        ui::SaveCsv(WorkedPlan("2", core::Taxation::BeforeTax), {}, blocker.fileName() + QStringLiteral("/plan.csv"));
    QVERIFY(why && !why->isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"not-a-folder"});
  }

  // Saved from the window into a folder that is not there: it says so, and
  // speaks of no old file where there was none.
  void a_save_into_a_missing_folder_speaks_of_no_old_file() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "2", "5");
    QTemporaryDir folder;
    // The dialog takes only a folder that is there: it vanishes once chosen.
    QDir gone(folder.filePath(QStringLiteral("gone")));
    QVERIFY(gone.mkpath(QStringLiteral(".")));
    const QString path = gone.filePath(QStringLiteral("plan.csv"));
    QString said;
    QTimer answer;  // each modal window as it comes: the file dialog, then the message
    connect(&answer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        dialog->selectFile(path);
        gone.removeRecursively();
        static_cast<QDialog*>(dialog)->accept();  // public on a dialog
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        said = box->text();
        box->accept();
      }
    });
    answer.start(20);
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    QTest::keyClick(planner.window, Qt::Key_S, Qt::ControlModifier);
    answer.stop();
    QVERIFY2(said.contains(QStringLiteral("保存できませんでした")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("元のファイル")), qPrintable(said));
    planner.Close();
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
    const std::optional<QString> saved = ui::SaveCsv(plan, {}, folder.filePath(QStringLiteral("plan.csv")));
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

  // 係数表: each factor over the rates and years asked, four decimals with
  // halves up, as FP tables print them (2 % over 10 years and 3 % over 20
  // in the default table of 1 to 10 % over 30 years); the cell chosen says
  // what it means, and so does each cell to a screen reader.
  void each_factor_is_printed_as_the_tables_print_it_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("twoPercentTenYears");
    QTest::addColumn<QString>("threePercentTwentyYears");
    QTest::addColumn<QString>("meaning");  // of 2 % over 10 years
    QTest::newRow("終価係数") << 0 << "1.2190" << "1.8061" << "いまの1円は10年後に1.2190円になる";
    QTest::newRow("現価係数") << 1 << "0.8203" << "0.5537" << "10年後に1円にするには、いま0.8203円あればよい";
    QTest::newRow("年金終価係数") << 2 << "10.9497" << "26.8704" << "毎年末に1円ずつ10年積み立てると10.9497円";
    QTest::newRow("減債基金係数") << 3 << "0.0913" << "0.0372"
                            << "10年後に1円をためるには、毎年末に0.0913円ずつ積み立てる";
    QTest::newRow("年金現価係数") << 4 << "8.9826" << "14.8775"
                            << "毎年末に1円ずつ10年受け取るには、いま8.9826円あればよい";
    QTest::newRow("資本回収係数") << 5 << "0.1113" << "0.0672"
                            << "いまの1円を10年で取り崩すと、毎年末に0.1113円ずつ受け取れる";
  }
  void each_factor_is_printed_as_the_tables_print_it() {
    QFETCH(int, factor);
    QFETCH(QString, twoPercentTenYears);
    QFETCH(QString, threePercentTwentyYears);
    QFETCH(QString, meaning);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(3);
    planner.Find<QComboBox>("cmbFactor")->setCurrentIndex(factor);
    QCOMPARE(planner.Rows("factorsTable"), 30);
    const QAbstractItemModel* model = planner.Find<QTableView>("factorsTable")->model();
    QCOMPARE(model->columnCount(), 10);
    QCOMPARE(planner.Heading("factorsTable", 1), QStringLiteral("2％"));
    QCOMPARE(model->headerData(9, Qt::Vertical).toString(), QStringLiteral("10年"));
    QCOMPARE(planner.Row("factorsTable", 9)[1], twoPercentTenYears);
    QCOMPARE(planner.Row("factorsTable", 19)[2], threePercentTwentyYears);
    const QString caption = planner.Find<QComboBox>("cmbFactor")->currentText();
    const QString sentence = QStringLiteral("%1 %2（年2％、10年）：%3").arg(caption, twoPercentTenYears, meaning);
    QCOMPARE(planner.Find<QLabel>("lblFactorMeaning")->text(), sentence);
    QCOMPARE(model->index(9, 1).data(Qt::AccessibleDescriptionRole).toString(), sentence);
    QVERIFY(planner.Find<QLabel>("lblFactors")->text().startsWith(caption + QStringLiteral("（小数点以下第5位を四捨五入）")));
    // A table alone: no chart is made for it.
    QVERIFY(!planner.window->findChild<QChartView*>(QStringLiteral("factorsChart")));
    planner.Close();
  }

  // Turned to first, the 係数表 takes the room the window has: its grid
  // scrolls inside it, and the window keeps its size and place.
  void the_factor_table_keeps_the_window_s_size() {
    test::Window window;
    const Planner planner = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(planner.window));
    planner.Turn(1);
    QApplication::processEvents();
    const QRect before = planner.window->geometry();
    planner.Turn(3);
    planner.Enter("txtFactorRateTo", "20");
    QApplication::processEvents();
    QCOMPARE(planner.window->geometry(), before);
    const QScrollArea* page = PageOf(planner.Find<QTableView>("factorsTable"));
    QVERIFY(!page->verticalScrollBar()->isVisible() && !page->horizontalScrollBar()->isVisible());
    planner.Close();
  }

  // The amount times the printed factor, as an exam answer works it, beside
  // the amount times the factor unrounded; the arrow keys choose the cell,
  // and the sentence and the amount follow it.
  void the_amount_follows_the_cell_the_keys_choose() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(3);
    planner.Find<QComboBox>("cmbFactor")->setCurrentIndex(3);
    planner.Enter("txtFactorAmount", "10000000");
    auto* amount = planner.Find<QLabel>("lblFactorAmount");
    QCOMPARE(amount->text(), QStringLiteral("金額 10,000,000円 × 0.0913 ＝ 913,000円：10年後に10,000,000円をためるには、"
                                            "毎年末に913,000円ずつ積み立てる（丸めない係数では 913,265円）"));
    auto* table = planner.Find<QTableView>("factorsTable");
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    // 3 % over 11 years.
    QVERIFY2(planner.Find<QLabel>("lblFactorMeaning")->text().startsWith(QStringLiteral("減債基金係数 0.0781（年3％、11年）")),
             qPrintable(planner.Find<QLabel>("lblFactorMeaning")->text()));
    QVERIFY(amount->text().startsWith(QStringLiteral("金額 10,000,000円 × 0.0781 ＝ 781,000円")));
    // A smaller table keeps the nearest cell.
    planner.Enter("txtFactorYears", "5");
    QVERIFY(planner.Find<QLabel>("lblFactorMeaning")->text().contains(QStringLiteral("（年3％、5年）")));
    planner.Enter("txtFactorAmount", "");
    QVERIFY(amount->text().isEmpty() && !amount->isVisibleTo(planner.window));
    planner.Close();
  }

  // The rates either way round, one column without a last rate; what a
  // table cannot be made of, said.
  void a_factor_table_reads_its_rates_and_years_data() {
    QTest::addColumn<QStringList>("typed");  // first rate, last rate, step, years, amount
    QTest::addColumn<QString>("said");       // the heading, or why there is none
    QTest::newRow("as a textbook prints it") << QStringList{"1", "10", "1", "30", ""}
                                             << "終価係数（小数点以下第5位を四捨五入）：年利1％〜10％（1％刻み）、1〜30年";
    QTest::newRow("either way round") << QStringList{"5", "0.5", "0.5", "50", ""}
                                      << "終価係数（小数点以下第5位を四捨五入）：年利0.5％〜5％（0.5％刻み）、1〜50年";
    QTest::newRow("one rate") << QStringList{"2.25", "", "", "1", ""}
                              << "終価係数（小数点以下第5位を四捨五入）：年利2.25％、1〜1年";
    QTest::newRow("no rate") << QStringList{"", "10", "1", "30", ""} << "年利率を入力してください。";
    QTest::newRow("a rate over 50 %") << QStringList{"1", "51", "1", "30", ""} << "年利率は50％までです。";
    QTest::newRow("no step") << QStringList{"1", "10", "0", "30", ""} << "刻みは0より大きい値です。";
    QTest::newRow("too many columns") << QStringList{"1", "10", "0.1", "30", ""}
                                      << "年利率の列は20までです。刻みを大きくしてください。";
    QTest::newRow("no years") << QStringList{"1", "10", "1", "", ""} << "年数を入力してください。";
    QTest::newRow("over 50 years") << QStringList{"1", "10", "1", "51", ""} << "年数は50年までです。";
    QTest::newRow("an amount over its limit") << QStringList{"1", "10", "1", "30", "100000001"}
                                              << "金額は100,000,000円までです。";
  }
  void a_factor_table_reads_its_rates_and_years() {
    QFETCH(QStringList, typed);
    QFETCH(QString, said);
    const std::array<const char*, 5> fields{"txtFactorRateFrom", "txtFactorRateTo", "txtFactorRateStep",
                                            "txtFactorYears", "txtFactorAmount"};
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(3);
    for (std::size_t i = 0; i < fields.size(); ++i) planner.Enter(fields[i], typed[static_cast<qsizetype>(i)]);
    QCOMPARE(planner.Find<QLabel>("lblFactors")->text(), said);
    const bool refused = !said.contains(QStringLiteral("係数"));
    QCOMPARE(planner.Rows("factorsTable") == 0, refused);
    QCOMPARE(planner.Find<QLabel>("lblFactorMeaning")->isVisibleTo(planner.window), !refused);
    planner.Close();
  }

  // The factor, the texts and the cell chosen, for the next run; copied and
  // saved under the sentence of the cell.
  void the_factor_table_is_remembered_and_copied() {
    {
      test::Window window;
      const Planner planner = Open(window);
      planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(3);
      planner.Find<QComboBox>("cmbFactor")->setCurrentIndex(2);
      planner.Enter("txtFactorRateTo", "3");
      planner.Enter("txtFactorYears", "12");
      planner.Enter("txtFactorAmount", "50000");
      auto* table = planner.Find<QTableView>("factorsTable");
      table->setCurrentIndex(table->model()->index(11, 2));
      planner.window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(planner.window));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
      const QString copied = QApplication::clipboard()->text();
      QVERIFY2(copied.startsWith(QStringLiteral("年\t1％\t2％\t3％\n1\t1.0000\t1.0000\t1.0000\n")), qPrintable(copied));
      QVERIFY(copied.endsWith(QStringLiteral("12\t12.6825\t13.4121\t14.1920\n")));
      const QString html = QApplication::clipboard()->mimeData()->html();
      QVERIFY2(html.contains(QStringLiteral("年金終価係数 14.1920（年3％、12年）：毎年末に1円ずつ12年積み立てると14.1920円")),
               qPrintable(html));
      QVERIFY(html.contains(QStringLiteral("金額 50,000円 × 14.1920 ＝ 709,600円")));
      planner.Close();
    }
    test::Window window;
    const Planner planner = Open(window);
    QCOMPARE(planner.Find<QComboBox>("cmbFactor")->currentIndex(), 2);
    QCOMPARE(planner.Find<QLineEdit>("txtFactorRateTo")->text(), QStringLiteral("3"));
    QCOMPARE(planner.Find<QLineEdit>("txtFactorAmount")->text(), QStringLiteral("50,000"));
    QVERIFY(planner.Find<QLabel>("lblFactorMeaning")->text().startsWith(QStringLiteral("年金終価係数 14.1920（年3％、12年）")));
    planner.Close();
  }

  // Ctrl+P as the user presses it, the print dialog told to print to a PDF:
  // what comes out states the page's inputs and convention as the window
  // shows them.
  void the_window_prints_what_its_page_states_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("積立 in NISA with a fee")
        << 1
        << QStringList{"毎月末に積立、月利＝年利÷12、手数料年0.5％、NISA", "毎月の積立額 30,000円", "非課税の効果(円)"};
    QTest::newRow("取り崩し") << 2
                          << QStringList{"毎月末に取り崩し、月利＝年利÷12、手数料年0.5％、定額、税引前", ui::kBeforeTax,
                                         "53年11ヶ月"};
    // The table alone, under its factor, its rates and the cell chosen.
    QTest::newRow("係数表") << 3
                         << QStringList{"終価係数（小数点以下第5位を四捨五入）", "いまの1円は10年後に1.2190円になる",
                                        "10％", "30年", "1.3478", "17.4494"};
  }
  void the_window_prints_what_its_page_states() {
    QFETCH(int, page);
    QFETCH(QStringList, says);
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    planner.Enter("txtFee", "0.5");
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    planner.Turn(2);
    planner.Enter("txtStart", "50000000");
    planner.Enter("txtDrawRate", "1.5");
    planner.Enter("txtWithdrawal", "100000");
    planner.Turn(page);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    bool answered = false;
    // The dialog, once it is up, answered as a user answers it.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || answered) return;
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
      dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
      answered = true;
      dialog->accept();
    });
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    answer.start();
    QTest::keySequence(planner.window, QKeySequence::Print);
    QVERIFY(answered);
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).remove(QLatin1Char('\n'));
    for (const QString& said : says) QVERIFY2(text.contains(said), qPrintable(said + QStringLiteral(" in ") + text.left(600)));
    planner.Close();
  }

  void tab_runs_through_the_page_then_the_buttons_data() {
    QTest::addColumn<int>("turns");
    QTest::addColumn<QStringList>("visited");
    const QStringList buttons{"chkAfterTax", "cmdCopy", "cmdSave", "cmdPrint", "cmdClose", "QTabBar"};
    QTest::newRow("積立") << 1
                        << QStringList{"optBalance", "txtInitial", "txtMonthly", "txtYears", "txtYearsMonths", "txtRate", "txtTarget",
                                       "txtFinal", "grpSchedule", "grpRisk", "cmbRateBasis", "cmbFrequency", "cmbTiming", "cmbAccount", "txtBonus",
                                       "txtBonusMonths", "txtFee", "txtInflation", "savingsChart", "savingsTable"} +
                               buttons;
    // A drawdown has no bonus of its own, and 定額 no use for 定率's
    // percent or the inflation; its 取得価額 and 受取額で指定 serve the
    // after-tax box, and wait for it.
    QTest::newRow("取り崩し") << 2
                          << QStringList{"optLasts", "txtStart", "chkContinue", "txtAge", "txtDrawRate", "txtWithdrawal",
                                         "txtDrawYearsAnswer", "cmbWay", "txtCost", "grpDrawRisk",
                                         "cmbRateBasis", "cmbFrequency", "cmbTiming", "cmbAccount", "txtFee", "drawdownChart",
                                         "drawdownTable"} +
                                 buttons;
    QTest::newRow("係数表") << 3
                         << QStringList{"cmbFactor", "txtFactorRateFrom", "txtFactorRateTo", "txtFactorRateStep",
                                        "txtFactorYears", "txtFactorAmount", "factorsTable"} +
                                buttons;
  }
  void tab_runs_through_the_page_then_the_buttons() {
    QFETCH(int, turns);
    QFETCH(QStringList, visited);
    test::Window window;
    const Planner planner = Open(window);
    planner.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner.window));
    for (int i = 0; i < turns; ++i) QTest::keyClick(planner.window, Qt::Key_Tab, Qt::ControlModifier);
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QWidget* focus = QApplication::focusWidget();
      seen << (focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                             : focus->objectName());
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(seen, visited);
    planner.Close();
  }

  // On whatever screen and scale (ctest runs this on a large screen at 1
  // and at 3 too): the planner is on the screen with its buttons in reach,
  // beside the main window where there is room for both, and as wide as its
  // widest table allows, back again when the figures narrow.
  void stays_on_the_screen_beside_the_main_window() {
    test::Window window;
    const QRect area = window.form->screen()->availableGeometry();
    window.form->move(area.topLeft());
    const Planner planner = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(planner.window));
    const QRect frame = planner.window->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 on %2").arg(Rect(frame), Rect(area))));
    for (const char* button : {"cmdCopy", "cmdClose"}) {
      const QWidget* shown = planner.Find(button);
      QVERIFY(area.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())));
    }
    const QRect main = window.form->frameGeometry();
    if (area.width() >= main.width() + frame.width())
      QVERIFY2(!main.intersects(frame), qPrintable(QStringLiteral("%1 over %2").arg(Rect(frame), Rect(main))));

    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    planner.Plan("100000000", "10000000", "50", "50");
    const int narrow = planner.window->width();
    planner.SetAfterTax(true);
    planner.Enter("txtInflation", "2");
    QVERIFY(planner.window->width() >= narrow);
    QVERIFY(area.contains(planner.window->frameGeometry()));
    const auto* table = planner.Find<QTableView>("savingsTable");
    if (planner.window->frameGeometry().width() < area.width())
      QVERIFY(!table->horizontalScrollBar()->isVisible());
    planner.SetAfterTax(false);
    planner.Enter("txtInflation", "");
    QCOMPARE(planner.window->width(), narrow);
    planner.Close();
  }

  // On a desktop whose window manager frames the windows (ctest runs this
  // on Xvfb under openbox): a fresh planner, opened after Execute on both
  // pages and a refused input, as the openings that once went wrong were,
  // stands framed inside the screen's available area, its title bar
  // included, and clear of the main window where the screen has room for
  // both; every time, once the window manager is done with it.
  void a_first_opening_is_placed_inside_a_framing_desktop() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("for the desktop ctest gives it");
    for (int opening = 0; opening < 10; ++opening) {
      QSettings().clear();
      test::Window window;
      window.Activate();
      window.Fill("", "1000000", "10", "3.5");
      window.Press("Command1");
      window.ShowPage(1);
      window.Fill("_g", "1000000", "10", "3.5");
      window.Press("Command7");
      window.Field("txtYear_g")->clear();
      window.Press("Command7");
      QCOMPARE(window.beeps, 1);
      const Planner planner = Open(window);
      QVERIFY(QTest::qWaitForWindowExposed(planner.window));
      // Framed, as far as Qt is told: now and then it never learns the frame.
      const bool framed =
          QTest::qWaitFor([&] { return planner.window->frameGeometry() != planner.window->geometry(); });
      // Whatever the window manager does next, it does within a moment.
      QTest::qWait(300);
      const QRect area = planner.window->screen()->availableGeometry();
      const QRect frame = planner.window->frameGeometry(), main = window.form->frameGeometry();
      const QString where = QStringLiteral("opening %1: %2 on %3, the main window %4%5")
                                .arg(opening)
                                .arg(Rect(frame), Rect(area), Rect(main), framed ? QString() : QStringLiteral(", unframed"));
      QVERIFY2(area.contains(frame), qPrintable(where));
      if (area.width() >= main.width() + frame.width() || area.height() >= main.height() + frame.height())
        QVERIFY2(!main.intersects(frame), qPrintable(where));
      planner.Close();
    }
  }

  // On a laptop's 1366×768 at 100 % and on 1920×1080 at 200 % (ctest runs
  // this on both): as first opened, with 積立の変更 open, and with the
  // widest table, NISA after tax in today's yen, every page stands whole in
  // two columns, nothing scrolled, every column of every table whole, the
  // chart at least 40 % of the figures' height.
  void every_page_fits_the_screen_unscrolled() {
    if (qEnvironmentVariableIsEmpty("ZARUMINA_TEST_SCREENS")) QSKIP("for the screens ctest gives it");
    test::Window window;
    window.Fill("", "100000000", "30", "50");
    window.Press("Command1");
    const QRect area = window.form->screen()->availableGeometry();
    const Planner planner = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(planner.window));
    auto* tabs = planner.Find("PlannerTabs")->findChild<QTabBar*>();
    const QStringList pages{"growth", "savings", "drawdown", "factors"};
    // Closed, whatever happens to it.
    const auto closing = qScopeGuard([&planner] { planner.Close(); });
    const auto whole = [&](const QString& name, const char* when, bool inputsWhole = true) {
      tabs->setCurrentIndex(static_cast<int>(pages.indexOf(name)));
      // The shared 計算条件 come over, then the panel and the columns lay out anew.
      for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
      const QString where = QStringLiteral("%1, %2").arg(name, QLatin1String(when));
      QVERIFY2(area.contains(planner.window->frameGeometry()),
               qPrintable(QStringLiteral("%1: %2 on %3").arg(where, Rect(planner.window->frameGeometry()), Rect(area))));
      auto* table = planner.window->findChild<QTableView*>(name + QStringLiteral("Table"));
      auto* chart = planner.window->findChild<QChartView*>(name + QStringLiteral("Chart"));
      QVERIFY2(table->model()->rowCount() > 0, qPrintable(where));
      const QScrollArea* page = PageOf(table);
      // Its need against its room too: a scroll bar shows only once laid out.
      const QSize needs = page->widget()->minimumSizeHint();
      QVERIFY2(!page->verticalScrollBar()->isVisible() && !page->horizontalScrollBar()->isVisible() &&
                   needs.width() <= page->viewport()->width(),
               qPrintable(QStringLiteral("%1: the page needs %2 and has %3")
                              .arg(where, Rect(QRect(QPoint(), needs)),
                                   Rect(page->viewport()->rect()))));
      // The 係数表's grid may scroll within its room; the other tables show every column.
      const bool grid = name == QLatin1String("factors");
      QVERIFY2(grid || !table->horizontalScrollBar()->isVisible(), qPrintable(where));
      const QWidget* panel = page->widget()->findChild<QWidget*>(QStringLiteral("panel"));
      const QWidget* results = page->widget()->findChild<QWidget*>(QStringLiteral("results"));
      if (panel->isVisible()) {
        QVERIFY2(panel->geometry().right() < results->geometry().left(), qPrintable(where));
        // Every input whole, neither scrolled nor cut.
        const auto* inputs = static_cast<const QScrollArea*>(panel);
        const QSize needs = inputs->widget()->minimumSizeHint(), has = inputs->viewport()->size();
        QVERIFY2(!inputsWhole || (needs.width() <= has.width() && needs.height() <= has.height() &&
                                  !inputs->verticalScrollBar()->isVisible()),
                 qPrintable(QStringLiteral("%1: the panel needs %2x%3 and has %4x%5")
                                .arg(where)
                                .arg(needs.width())
                                .arg(needs.height())
                                .arg(has.width())
                                .arg(has.height())));
      }
      for (int c = 0; c < table->model()->columnCount(); ++c) {
        const int width = table->horizontalHeader()->sectionSize(c);
        QVERIFY2(grid || (width >= static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c) &&
                          width >= table->horizontalHeader()->sectionSizeHint(c)),
                 qPrintable(QStringLiteral("%1 column %2: %3").arg(where).arg(c).arg(width)));
      }
      // The 係数表 is a table alone.
      if (!chart) return;
      // Every amount's label whole, not elided for want of height, and the
      // legend's rows under the chart.
      QVERIFY2(chart->chart()->plotArea().height() >= ui::PlanChart::LeastPlotHeight(),
               qPrintable(QStringLiteral("%1: a plot %2 high").arg(where).arg(chart->chart()->plotArea().height())));
      const auto* legend = planner.window->findChild<QWidget*>(name + QStringLiteral("Legend"));
      QVERIFY2(legend->height() >= legend->heightForWidth(legend->width()), qPrintable(where));
      const QWidget* chartBox = chart->parentWidget();
      QVERIFY2(chartBox->height() >= 0.4 * results->height(),
               qPrintable(QStringLiteral("%1: chart %2 over table %3").arg(where).arg(chartBox->height()).arg(results->height())));
    };
    tabs->setCurrentIndex(1);
    planner.Plan("0", "30000", "20", "5");
    whole(QStringLiteral("savings"), "as first opened");
    // The 係数表's grid scrolls inside the window rather than widen it.
    const QRect opened = planner.window->geometry();
    whole(QStringLiteral("factors"), "as first turned to");
    QCOMPARE(planner.window->geometry(), opened);
    // 積立の変更 opened: the window grows to hold it. At 200 % the screen is
    // too short for it beside everything else, and the panel scrolls while
    // the window stands as tall as its room. At 100 %, opened in a window
    // no wider than the page needs, as where the room beside the main
    // window is just that wide, it asks no more width of the panel.
    const bool scaled = planner.window->devicePixelRatio() > 1;
    const QScrollArea* savings = PageOf(planner.Find<QTableView>("savingsTable"));
    if (!scaled)
      planner.window->resize(planner.window->width() - savings->viewport()->width() +
                                 savings->widget()->minimumSizeHint().width(),
                             planner.window->height());
    auto* schedule = planner.Find<QGroupBox>("grpSchedule");
    schedule->setChecked(true);
    whole(QStringLiteral("savings"), "積立の変更 open", !scaled);
    if (QTest::currentTestFailed()) return;
    if (scaled) QCOMPARE(planner.window->frameGeometry().height(), area.height());
    schedule->setChecked(false);
    planner.Plan("1000000", "100000", "30", "5");
    planner.Enter("txtTarget", "20000000");
    planner.SetAfterTax(true);
    planner.Enter("txtInflation", "2");
    planner.Find<QComboBox>("cmbAccount")->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    planner.Enter("txtStart", "30000000");
    planner.Enter("txtDrawRate", "3");
    planner.Enter("txtWithdrawal", "150000");
    for (const QString& name : pages) {
      whole(name, "the widest tables");
      if (QTest::currentTestFailed()) return;
    }
  }

  // Narrowed or made portrait, a page puts its panel over its results;
  // widened again, beside them.
  void a_narrow_window_stands_in_one_column() {
    test::Window window;
    const Planner planner = Open(window);
    planner.Find("PlannerTabs")->findChild<QTabBar*>()->setCurrentIndex(1);
    const QScrollArea* page = PageOf(planner.Find<QTableView>("savingsTable"));
    const QWidget* panel = page->widget()->findChild<QWidget*>(QStringLiteral("panel"));
    const QWidget* results = page->widget()->findChild<QWidget*>(QStringLiteral("results"));
    for (const QSize& size : {QSize(520, 560), QSize(700, 900), QSize(1100, 700)}) {
      planner.window->resize(size);
      // Laid out, then laid out again in the other direction.
      for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
      const bool beside = size.width() == 1100;
      QVERIFY2(beside == (panel->geometry().right() < results->geometry().left()),
               qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
      QVERIFY(beside || panel->geometry().bottom() < results->geometry().top());
    }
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
