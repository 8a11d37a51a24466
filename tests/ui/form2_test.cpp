// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QFile>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QPointer>

#include "tests/ui/ui_test.h"
#include "ui/about/form2.h"

using test::Window;

namespace {

QPointer<ui::Form2> OpenAbout(const Window& window) {
  // A box closed earlier is gone once its deferred deletion has run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.form->findChild<QAction*>(QStringLiteral("Info"))->trigger();
  auto* about = window.form->findChild<ui::Form2*>();
  // A box that never shows counts as none.
  return about && QTest::qWaitForWindowExposed(about) ? about : nullptr;
}

QColor LinkColour(ui::Form2* about) {
  return about->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText);
}

// The pointer moving over a widget. (Qt's offscreen platform moves no
// pointer of its own, so the move is handed to the widget as the window
// system would.)
void Hover(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

}  // namespace

class Form2Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  void opening_disables_the_main_window() {
    Window window;
    const QPointer<ui::Form2> about = OpenAbout(window);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!window.form->isEnabled());
    QVERIFY(about->isEnabled());
    QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(about->windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Ver " ZARUMINA_EXPECTED_VERSION));

    // Clicks on the main window do nothing meanwhile.
    window.Press("Command2");
    QCOMPARE(window.beeps, 0);
    about->close();
  }

  void every_way_of_closing_enables_the_main_window_and_destroys_the_box_data() {
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
  }
  // And gives the focus back to the control that had it.
  void every_way_of_closing_enables_the_main_window_and_destroys_the_box() {
    QFETCH(bool, byOk);
    Window window;
    window.Activate();
    window.Field("txtRate")->setFocus();
    for (int opening = 0; opening < 2; ++opening) {
      const QPointer<ui::Form2> about = OpenAbout(window);
      QVERIFY(about);
      if (byOk) {
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
      } else {
        about->close();
      }
      QVERIFY(window.form->isEnabled());
      QCOMPARE(window.form->focusWidget(), window.Field("txtRate"));
      QTRY_VERIFY(about.isNull());
    }
    window.Press("Command2");
    QCOMPARE(window.beeps, 1);  // the main window takes input again
  }

  void escape_does_not_close_and_enter_presses_ok() {
    Window window;
    const QPointer<ui::Form2> about = OpenAbout(window);
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(about && about->isVisible());
    QTest::keyClick(about, Qt::Key_Return);
    QTRY_VERIFY(about.isNull());
    QVERIFY(window.form->isEnabled());
  }

  void the_link_is_red_under_the_pointer_and_blue_off_it() {
    Window window;
    const QPointer<ui::Form2> about = OpenAbout(window);
    QCOMPARE(LinkColour(about), QColor(0, 0, 255));
    Hover(about->findChild<QLabel*>(QStringLiteral("Label1")), QPoint(5, 5));
    QCOMPARE(LinkColour(about), QColor(255, 0, 0));
    Hover(about->findChild<QFrame*>(QStringLiteral("Frame1")), QPoint(2, 2));
    QCOMPARE(LinkColour(about), QColor(0, 0, 255));
    about->close();

    const QPointer<ui::Form2> again = OpenAbout(window);
    QCOMPARE(LinkColour(again), QColor(0, 0, 255));
    again->close();
  }

  void a_click_on_the_link_opens_the_home_page_once() {
    Window window;
    const QPointer<ui::Form2> about = OpenAbout(window);
    auto* link = about->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(link->text(), QStringLiteral("https://zarumina.org/"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(window.opened, QList<QUrl>{QUrl(QStringLiteral("https://zarumina.org/"))});
    QVERIFY(about->isVisible());
    QVERIFY(!window.form->isEnabled());

    // A double-click, as the window system delivers it (press, release,
    // double-click, release), is one click more.
    QTest::mouseClick(link, Qt::LeftButton);
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(link, &event);
    }
    QCOMPARE(window.opened.size(), 2);
    // A press dragged off before its release opens nothing.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, 5));
    QCOMPARE(window.opened.size(), 2);
    // From the keyboard, as a link is opened.
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(window.opened.size(), 4);
    about->close();
  }

  void without_a_browser_the_address_is_given_to_copy() {
    Window window;
    window.browserStarts = false;
    const QPointer<ui::Form2> about = OpenAbout(window);
    QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    auto* box = about->findChild<QMessageBox*>(QStringLiteral("NoBrowser"));
    QVERIFY(box && box->isVisible());
    QVERIFY(box->text().contains(QStringLiteral("https://zarumina.org/")));
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    box->close();
    about->close();
  }

  // The desktop's own opener is watched to its end: one that finds no
  // browser (xdg-open exits 3 or 4), or none at all, is a failure, said
  // once; one that exits 0 is none.
  void the_opener_s_exit_status_is_watched() {
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    const auto opener = [&bin](const QByteArray& script) {
      QFile file(bin.filePath(QStringLiteral("xdg-open")));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QVERIFY(file.write("#!/bin/sh\n" + script + "\n") > 0);
      file.close();
      QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    const QUrl page(QStringLiteral("https://zarumina.org/"));
    for (const QByteArray& exit : {QByteArray("3"), QByteArray("4")}) {
      opener("exit " + exit);
      int failures = 0;
      ui::Desktop::System().openUrl(page, [&failures] { ++failures; });
      QTRY_COMPARE(failures, 1);
      QTest::qWait(50);
      QCOMPARE(failures, 1);
    }
    const QString touched = bin.filePath(QStringLiteral("opened"));
    opener("echo \"$1\" > '" + QFile::encodeName(touched) + "'");
    int failures = 0;
    ui::Desktop::System().openUrl(page, [&failures] { ++failures; });
    QTRY_VERIFY(QFile::exists(touched));
    QTest::qWait(100);
    QCOMPARE(failures, 0);
    QFile read(touched);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll().trimmed(), QByteArray("https://zarumina.org/"));
    // No opener on the path at all.
    qputenv("PATH", QFile::encodeName(bin.filePath(QStringLiteral("none"))));
    ui::Desktop::System().openUrl(page, [&failures] { ++failures; });
    QTRY_COMPARE(failures, 1);
    qputenv("PATH", path);
  }

  // The opener may say so after the box has closed: nothing is shown then.
  void a_late_failure_after_the_box_has_closed_is_passed_over() {
    std::function<void()> later;
    ui::Form2* about = new ui::Form2(
        ui::Desktop{[] {}, [&later](const QUrl&, std::function<void()> failed) { later = std::move(failed); }}, nullptr);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
    QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    QVERIFY(later);
    about->close();
    QTRY_VERIFY(QApplication::topLevelWidgets().indexOf(about) < 0);
    later();
    for (QWidget* shown : QApplication::topLevelWidgets()) QVERIFY(shown->objectName() != u"NoBrowser");
  }
};

ZARUMINA_UI_TEST_MAIN(Form2Test)
#include "form2_test.moc"
