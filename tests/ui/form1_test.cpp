// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QApplication>
#include <QFileInfo>
#include <QFile>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QSignalSpy>
#include <QToolTip>
#include <algorithm>

#include "ui/widgets/high_contrast.h"
#include "ui/widgets/refusal_text.h"
#include "ui/widgets/result_box.h"

#include "core/calc.h"
#include "core/format.h"
#include "tests/ui/ui_test.h"

using test::Window;

using test::kPrincipalBoxes;
using test::kTotalBoxes;

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  void starts_captioned_with_the_first_page_and_all_empty() {
    const Window window;
    QCOMPARE(window.form->windowTitle(), QStringLiteral("ザルミナ"));
    QVERIFY(window.Field("txtMoney")->isVisible());
    QVERIFY(!window.Field("txtMoney_g")->isVisible());
    QVERIFY(window.Field("txtMoney")->hasFocus());
    QCOMPARE(window.Texts(kTotalBoxes), QStringList(7, QString()));
  }

  void execute_writes_the_seven_texts_in_place() {
    Window window;
    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    QCOMPARE(window.Texts(kTotalBoxes),
             QStringList({"150", "163", "164", "165", "6.30", "6.40", "6.50"}));
    window.Press("Command1");  // the same inputs again: the same texts
    QCOMPARE(window.Texts(kTotalBoxes),
             QStringList({"150", "163", "164", "165", "6.30", "6.40", "6.50"}));

    window.ShowPage(1);
    window.Fill("_g", "100", "10", "5");
    window.Press("Command7");
    QCOMPARE(window.Texts(kPrincipalBoxes),
             QStringList({"67", "61", "61", "61", "6.39", "6.39", "6.39"}));
    QCOMPARE(window.beeps, 0);
  }

  void rejected_input_beeps_once_and_keeps_the_results_data() {
    QTest::addColumn<QString>("clearedField");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("reason");
    QTest::newRow("amount missing") << "txtMoney" << "" << "元本を入力してください。";
    QTest::newRow("term missing") << "txtYear" << "" << "期間を入力してください。";
    QTest::newRow("term over thirty") << "txtYear" << "31" << "期間は30年までです。";
    QTest::newRow("rate over fifty") << "txtRate" << "50.01" << "年利率は50％までです。";
    QTest::newRow("rate with two points") << "txtRate" << "1.." << "年利率が数として読めません。";
  }
  // The beep, and the reason at the field at fault: a balloon, the caret,
  // and the field's description for a screen reader until it is edited.
  void rejected_input_beeps_once_and_keeps_the_results() {
    QFETCH(QString, clearedField);
    QFETCH(QString, retyped);
    QFETCH(QString, reason);
    Window window;
    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    const QStringList before = window.Texts(kTotalBoxes);

    QLineEdit* field = window.Field(clearedField.toLatin1().constData());
    const QString ownDescription = field->accessibleDescription();
    field->clear();
    window.Type(clearedField.toLatin1().constData(), retyped);
    window.Find<QPushButton>("Command1")->setFocus();
    window.Press("Command1");
    QCOMPARE(window.beeps, 1);
    QCOMPARE(window.Texts(kTotalBoxes), before);
    QCOMPARE(QToolTip::text(), reason);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->accessibleDescription(), reason);

    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_1);
    QCOMPARE(field->accessibleDescription(), ownDescription);
  }

  // A zero is said in the unit of what is zero: a term in years, an amount
  // in yen (the fields cannot hold a bare 0; the planner's can).
  void a_zero_is_said_in_its_own_unit() {
    const auto said = [](core::Calculation calculation, core::Input input) {
      return ui::RefusalText({input, core::Reason::Zero}, calculation);
    };
    QCOMPARE(said(core::Calculation::Total, core::Input::Years), QStringLiteral("期間は1年以上です。"));
    QCOMPARE(said(core::Calculation::Total, core::Input::Amount), QStringLiteral("元本は1円以上です。"));
    QCOMPARE(said(core::Calculation::Withdraw, core::Input::Withdrawal), QStringLiteral("毎月の取り崩し額は1円以上です。"));
  }

  // Settings that cannot be written are said once, in the window, and the
  // window goes on: the file a folder, or its folder a file. (A read-only
  // folder fails the same way, but not for root, whom these tests may run as.)
  void unsaved_settings_are_said_once_and_the_window_goes_on() {
    const QString file = QSettings().fileName();
    const QString folder = QFileInfo(file).path();
    const auto notices = [] {
      int shown = 0;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"SettingsNotSaved" && widget->isVisible()) ++shown;
      return shown;
    };
    for (const bool folderIsAFile : {false, true}) {
      QDir(folder).removeRecursively();
      if (folderIsAFile) {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
      } else {
        QVERIFY(QDir().mkpath(file));  // the settings file a folder
      }
      qApp->setProperty("zaruminaSettingsNotSavedTold", false);
      {
        Window window;
        QAction* contrast = window.Find<QAction>("HighContrast");
        contrast->trigger();
        QTRY_COMPARE(notices(), 1);
        contrast->trigger();
        QCOMPARE(notices(), 1);  // once
        QVERIFY(!contrast->isChecked());
        window.Fill("", "100", "10", "5");
        window.Press("Command1");
        QCOMPARE(window.Find<QLineEdit>("siyourai_T")->text(), QStringLiteral("150"));
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (widget->objectName() == u"SettingsNotSaved") widget->close();
      }
      QFile::remove(folder);
      QDir(folder).removeRecursively();
    }
  }

  // A field refused twice running keeps its own description under the
  // reason, and gets it back once edited.
  void a_second_refusal_gives_the_field_its_own_description_back() {
    Window window;
    QLineEdit* amount = window.Field("txtMoney");
    const QString own = amount->accessibleDescription();
    window.Fill("", "", "10", "5");
    window.Press("Command1");
    window.Press("Command1");
    QCOMPARE(window.beeps, 2);
    QCOMPARE(amount->accessibleDescription(), QStringLiteral("元本を入力してください。"));
    QTest::keyClick(amount, Qt::Key_1);
    QCOMPARE(amount->accessibleDescription(), own);
  }

  // High contrast keeps each coloured panel on its own side, a dark one
  // black and a light one white; a grey or white one stays as designed.
  void high_contrast_keeps_each_panel_dark_or_light() {
    Window window;
    QHash<QWidget*, QColor> designed;
    for (QWidget* widget : window.form->findChildren<QWidget*>())
      if (widget->autoFillBackground()) designed.insert(widget, widget->palette().color(QPalette::Window));
    window.Find<QAction>("HighContrast")->trigger();
    const QColor black(0, 0, 0), white(255, 255, 255);
    int coloured = 0;
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
      const QColor now = it.key()->palette().color(QPalette::Window);
      if (it.value().hsvSaturation() == 0) {
        QCOMPARE(now, it.value());
        continue;
      }
      ++coloured;
      const bool dark = ui::ContrastRatio(it.value(), white) > ui::ContrastRatio(it.value(), black);
      QVERIFY2(now == (dark ? black : white), qPrintable(it.key()->objectName()));
    }
    QVERIFY(coloured >= 2);
    window.Find<QAction>("HighContrast")->trigger();  // not remembered for the tests after
  }

  // A desktop under a high-contrast GTK theme starts the window in high
  // contrast while nothing is saved; a saved choice is the user's.
  void a_high_contrast_desktop_starts_in_high_contrast() {
    QSettings().remove(QStringLiteral("view/highContrast"));
    qputenv("GTK_THEME", "HighContrast");
    {
      Window window;
      QVERIFY(window.Find<QAction>("HighContrast")->isChecked());
    }
    qputenv("GTK_THEME", "Adwaita:dark");
    {
      Window window;
      QVERIFY(!window.Find<QAction>("HighContrast")->isChecked());
    }
    qunsetenv("GTK_THEME");
  }

  // Measured on the rendered window: the background is the colour most of a
  // caption's pixels have, the text the pixel that stands out from it most.
  // High contrast lifts every caption and figure to 4.5:1; the designed look
  // (red on olive) stays as it was, and the choice is remembered.
  void high_contrast_makes_every_caption_and_figure_readable() {
    const auto worstContrast = [](const Window& window) {
      double worst = 21;
      for (int page = 0; page < 2; ++page) {
        window.ShowPage(page);
        QList<QWidget*> shown;
        for (QLabel* label : window.form->findChildren<QLabel*>())
          if (label->isVisible() && !label->text().isEmpty()) shown << label;
        for (QLineEdit* box : window.form->findChildren<ui::ResultBox*>())
          if (box->isVisible() && !box->text().isEmpty()) shown << box;
        for (QWidget* widget : shown) {
          const QImage image =
              window.form->grab(QRect(widget->mapTo(window.form.get(), QPoint(0, 0)), widget->size())).toImage();
          QHash<QRgb, int> counts;
          for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
          const QRgb background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                                   [](auto a, auto b) { return a.second < b.second; })->first;
          double contrast = 1;
          for (auto at = counts.keyBegin(); at != counts.keyEnd(); ++at)
            contrast = std::max(contrast, ui::ContrastRatio(QColor(background), QColor(*at)));
          worst = std::min(worst, contrast);
        }
      }
      return worst;
    };
    const auto fill = [](const Window& window) {
      window.Fill("", "100", "10", "5");
      window.Press("Command1");
      window.Type("txtRate", "1");  // the figures now dimmed
      window.ShowPage(1);
      window.Fill("_g", "100", "10", "5");
      window.Press("Command7");
    };
    {
      Window window;
      fill(window);
      QVERIFY(worstContrast(window) < 1.5);  // red on olive, as designed
      window.Find<QAction>("HighContrast")->trigger();
      QVERIFY2(worstContrast(window) >= 4.5, qPrintable(QString::number(worstContrast(window))));
    }
    {
      Window window;  // the next start remembers it
      QVERIFY(window.Find<QAction>("HighContrast")->isChecked());
      fill(window);
      QVERIFY(worstContrast(window) >= 4.5);
      window.Find<QAction>("HighContrast")->trigger();
      QVERIFY(worstContrast(window) < 1.5);
    }
  }

  void clear_beeps_only_on_an_empty_page_and_keeps_the_other() {
    Window window;
    window.Press("Command2");
    QCOMPARE(window.beeps, 1);

    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    window.ShowPage(1);
    window.Fill("_g", "100", "10", "5");
    window.Press("Command7");
    window.ShowPage(0);
    window.Press("Command2");
    QCOMPARE(window.beeps, 1);  // there was something to empty
    QCOMPARE(window.Field("txtMoney")->text(), QString());
    QCOMPARE(window.Texts(kTotalBoxes), QStringList(7, QString()));
    QCOMPARE(window.Field("txtMoney_g")->text(), QStringLiteral("100"));
    QCOMPARE(window.Text("genzai_1"), QStringLiteral("61"));

    window.Press("Command2");
    QCOMPARE(window.beeps, 2);

    // And the second page's Clear leaves the first alone.
    window.Fill("", "100", "10", "5");
    window.ShowPage(1);
    window.Press("Command8");
    QCOMPARE(window.Field("txtMoney_g")->text(), QString());
    QCOMPARE(window.Texts(kPrincipalBoxes), QStringList(7, QString()));
    QCOMPARE(window.Field("txtMoney")->text(), QStringLiteral("100"));
  }

  // From a change of an input to the next Execute, the figures shown are of
  // the inputs before: grey, and said so to a screen reader.
  void figures_of_earlier_inputs_are_dimmed_until_execute() {
    Window window;
    window.Activate();
    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    const auto dimmed = [&window] {
      int count = 0;
      for (const char* name : kTotalBoxes) {
        auto* box = window.Find<ui::ResultBox>(name);
        const bool grey = box->palette().color(QPalette::Text) == QColor(128, 128, 128);
        if (grey != box->isStale() || box->accessibleDescription().isEmpty() != !box->isStale())
          qFatal("%s looks stale and is not, or the reverse", name);
        count += box->isStale() ? 1 : 0;
      }
      return count;
    };
    QCOMPARE(dimmed(), 0);
    // Typing into a page whose boxes are empty dims nothing: there is no figure.
    window.Press("Command2");
    window.Type("txtRate", "5");
    QCOMPARE(dimmed(), 0);
    window.Fill("", "100", "10", "");
    window.Press("Command1");

    window.Field("txtYear")->clear();
    window.Type("txtYear", "31");
    QCOMPARE(dimmed(), 7);
    window.Press("Command1");  // refused: a beep, and nothing else changes
    QCOMPARE(window.beeps, 1);
    QCOMPARE(dimmed(), 7);
    QCOMPARE(window.Text("siyourai_1"), QStringLiteral("165"));

    window.Field("txtYear")->clear();
    window.Type("txtYear", "1");
    window.Press("Command1");
    QCOMPARE(dimmed(), 0);
    QCOMPARE(window.Text("siyourai_1"), QStringLiteral("105"));

    window.Type("txtRate", "5");
    QCOMPARE(dimmed(), 7);
    window.Find<QPushButton>("Command2")->setFocus();
    window.Press("Command2");
    QCOMPARE(dimmed(), 0);
    QCOMPARE(QApplication::focusWidget(), window.Field("txtMoney"));
  }

  void a_result_alone_is_enough_for_a_silent_clear() {
    Window window;
    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    for (const char* field : {"txtMoney", "txtYear", "txtRate"}) window.Field(field)->clear();
    window.Press("Command2");
    QCOMPARE(window.beeps, 0);
    QCOMPARE(window.Text("siyourai_1_r"), QString());
  }

  // Held disabled while the About box is open, the window keeps its look
  // (but for the focus, which moves to the box).
  void the_disabled_window_looks_as_when_enabled() {
    const Window window;
    window.form->focusWidget()->clearFocus();
    const QImage enabled = window.form->grab().toImage();
    window.form->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QVERIFY(!window.form->isEnabled());
    const QImage disabled = window.form->grab().toImage();
    window.form->findChild<QDialog*>()->close();
    QCOMPARE(disabled, enabled);
  }

  void exit_asks_to_end_the_program() {
    const Window window;
    QSignalSpy exits(window.form.get(), &ui::Form1::exitRequested);
    window.Press("Command3");
    window.ShowPage(1);
    window.Press("Command9");
    QCOMPARE(exits.count(), 2);
  }

  void the_etched_rule_follows_the_width() {
    const Window window;
    QWidget* client = window.form->centralWidget();
    client->setFixedWidth(900);
    QTRY_COMPARE(window.form->width(), 900);
    QCOMPARE(window.Find("Line1")->width(), 900);
    QCOMPARE(window.Find("Line2")->width(), 900);
  }

  void fields_come_first_in_the_focus_order() {
    const Window window;
    QStringList order;
    QWidget* widget = window.Field("txtMoney");
    for (int i = 0; i < 6; ++i, widget = widget->nextInFocusChain()) order << widget->objectName();
    QCOMPARE(order, QStringList({"txtMoney", "txtYear", "txtRate", "txtMoney_g", "txtYear_g",
                                 "txtRate_g"}));
  }

  // The tooltips are the designed texts; each names the limit the core holds
  // the field to.
  void each_field_tooltip_names_the_limit_the_core_applies() {
    const Window window;
    const QString yen = QString::fromStdString(
        core::FormatPattern(core::Currency::FromWhole(core::kMaxTotalYen), core::kAmountPattern));
    QCOMPARE(window.Field("txtMoney_g")->toolTip(), QStringLiteral("最高%1円まで入力できます。").arg(yen));
    QCOMPARE(core::kMaxPrincipalYen, 100'000'000);
    QCOMPARE(window.Field("txtMoney")->toolTip(), QStringLiteral("最高一億円まで入力できます。"));
    for (const char* field : {"txtYear", "txtYear_g"})
      QCOMPARE(window.Field(field)->toolTip(), QStringLiteral("最長%1年まで入力できます。").arg(core::kMaxYears));
    for (const char* field : {"txtRate", "txtRate_g"})
      QCOMPARE(window.Field(field)->toolTip(),
               QStringLiteral("最高%1％まで入力できます。").arg(core::kMaxRatePercent));
  }

  void fields_and_results_speak_to_screen_readers() {
    Window window;
    QCOMPARE(window.Field("txtMoney_g")->accessibleName(), QStringLiteral("元利合計"));
    window.Fill("", "100", "10", "5");
    window.Press("Command1");
    auto* box = window.Find<QLineEdit>("siyourai_12");
    QCOMPARE(box->accessibleName(), QStringLiteral("一年複利 元利合計"));
    QCOMPARE(box->text(), QStringLiteral("163"));
    QCOMPARE(box->toolTip(), QStringLiteral("一年複利の元利合計を表示します。"));
  }
};

ZARUMINA_UI_TEST_MAIN(Form1Test)
#include "form1_test.moc"
