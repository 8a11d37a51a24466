// SPDX-License-Identifier: GPL-3.0-or-later
// Every function of the windows from the keyboard, and the windows as a
// screen reader reads them.
#include <QAccessible>
#include <QClipboard>
#include <QPointer>
#include <QSignalSpy>

#include "tests/ui/ui_test.h"
#include "ui/about/form2.h"

using test::Window;

namespace {

ui::Form2* About(const Window& window) { return window.form->findChild<ui::Form2*>(); }

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  void a_click_on_a_result_box_leaves_the_focus_in_the_field() {
    const Window window;
    window.Activate();
    window.Type("txtMoney", QStringLiteral("12"));
    QTest::mouseClick(window.Field("siyourai_12"), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QCOMPARE(window.Field("txtMoney")->text(), QStringLiteral("123"));
  }

  void a_figure_is_copied_from_its_box_by_keyboard() {
    const Window window;
    window.Activate();
    window.Fill("", QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("5"));
    window.Press("Command1");
    QLineEdit* box = window.Field("siyourai_1");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("165"));
  }

  void enter_and_space_press_a_focused_button_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void enter_and_space_press_a_focused_button() {
    QFETCH(int, key);
    Window window;
    window.Activate();
    auto* clear = window.Find<QPushButton>("Command2");
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key(key));
    QTRY_COMPARE(window.beeps, 1);  // Clear on an empty page
  }

  void after_the_fields_come_execute_clear_and_exit() {
    const Window window;
    window.Activate();
    window.Field("txtRate")->setFocus();
    QStringList order;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Command1", "Command2", "Command3"}));
  }

  void shortcuts_turn_pages_and_open_the_about_box_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 1;
  }

  void shortcuts_turn_pages_and_open_the_about_box() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    const Window window;
    window.Activate();
    QTest::keyClick(window.Field("txtMoney"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.Page(), page);
    QCOMPARE(QApplication::focusWidget(), window.Field(page == 0 ? "txtMoney" : "txtMoney_g"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.Page(), 0);
    QCOMPARE(QApplication::focusWidget(), window.Field("txtMoney"));

    QTest::keyClick(window.Field("txtMoney"), Qt::Key_F1);
    QVERIFY(About(window));
    About(window)->close();
  }

  void ctrl_q_exits_from_either_page() {
    const Window window;
    window.Activate();
    QSignalSpy exits(window.form.get(), &ui::Form1::exitRequested);
    // A shortcut presses its button as a click would, shown down for a moment.
    QTest::keyClick(window.Field("txtMoney"), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(exits.count(), 1);
    QTest::keyClick(window.Field("txtMoney"), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(window.Field("txtMoney_g"), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(exits.count(), 2);
    QCOMPARE(Accessible(window.Find<QPushButton>("Command3"))->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::pressAction()),
             QStringList{QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText)});
  }

  void the_window_cannot_be_closed_while_the_about_box_is_open() {
    const Window window;
    window.form->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QVERIFY(!window.form->close());
    QVERIFY(window.form->isVisible());
    About(window)->close();
    QVERIFY(window.form->close());
  }

  // As a screen reader finds them: each field labelled by its caption, each
  // result box named by its row and column with its figure as its text.
  void screen_readers_can_tell_every_figure_apart() {
    const Window window;
    window.Fill("", QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("5"));
    window.Press("Command1");
    const struct {
      const char* field;
      const char* caption;
    } fields[] = {{"txtMoney", "元本"},     {"txtYear", "期間"},     {"txtRate", "年利率"},
                  {"txtMoney_g", "元利合計"}, {"txtYear_g", "期間"}, {"txtRate_g", "年利率"}};
    for (const auto& [field, caption] : fields) {
      const auto labels = Accessible(window.Field(field))->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromUtf8(caption));
    }
    const struct {
      const char* box;
      const char* name;
      const char* figure;
    } boxes[] = {{"siyourai_T", "単利 元利合計", "150"},      {"siyourai_12", "一年複利 元利合計", "163"},
                 {"siyourai_12_r", "一年複利 利回り", "6.30"}, {"siyourai_1_r", "一ヶ月複利 利回り", "6.50"},
                 {"genzai_6", "半年複利 元本", ""},           {"genzai_1_r", "一ヶ月複利 利回り", ""}};
    for (const auto& [box, name, figure] : boxes) {
      QAccessibleInterface* accessible = Accessible(window.Field(box));
      QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(name));
      QVERIFY(accessible->textInterface());
      QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
               QString::fromLatin1(figure));
      QVERIFY(accessible->state().readOnly);
    }
    for (const char* panel : {"Picture2", "Picture11", "Picture5"})
      QCOMPARE(Accessible(window.Find(panel))->role(), QAccessible::Pane);
  }

  void the_about_link_is_a_link_that_a_screen_reader_presses() {
    Window window;
    window.form->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    ui::Form2* about = About(window);
    QAccessibleInterface* link = Accessible(about->findChild<QWidget*>(QStringLiteral("Label1")));
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->state().focusable);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.opened.size(), 1);
    QCOMPARE(Accessible(about->findChild<QWidget*>(QStringLiteral("Picture2")))->text(QAccessible::Name),
             QStringLiteral("複利･単利計算機"));
    about->close();
  }
};

ZARUMINA_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
