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

// Looks the box up among the form's children, so it gives null until one has been opened. The
// result is a plain pointer. A test that goes on after the box closes needs a QPointer around it,
// as the F1 test has.
ui::Form2* About(const Window& window) { return window.form->findChild<ui::Form2*>(); }

// Qt creates and caches the interface and keeps ownership of it, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace

// The tests build their own window, so figures, beeps and opened links do not carry over from one
// to the next. Those that follow the focus activate the window first, because
// QApplication::focusWidget() is null while no window of the program is active.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  // The last key goes to whichever widget holds the focus after the click, not to a named field.
  // Had the result box taken the focus, txtMoney would still read 12 instead of 123.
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
    // Focus is set in code with the Tab reason, since a click on the box leaves the focus where it
    // was. No text is selected by the test itself, so Ctrl+C has to yield the whole figure: 100 at
    // 5% compounded monthly for 10 years is 164.70, shown as 165.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("165"));
  }

  void enter_and_space_press_a_focused_button_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // As a keyboard sends it: with the keypad modifier.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  void enter_and_space_press_a_focused_button() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Window window;
    window.Activate();
    auto* clear = window.Find<QPushButton>("Command2");
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The beep is polled for because the press may complete only after keyClick has returned.
    QTRY_COMPARE(window.beeps, 1);  // Clear on an empty page
  }

  void after_the_fields_come_execute_clear_and_exit() {
    const Window window;
    window.Activate();
    // Starts on the last input field of the first page, so that three Tabs land on exactly the
    // three buttons.
    window.Field("txtRate")->setFocus();
    QStringList order;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Command1", "Command2", "Command3"}));
  }

  // The keys as an X server sends them: Ctrl+Shift+Tab arrives as Backtab
  // with both modifiers. Three pages, so that back and forward differ.
  void page_keys_turn_back_and_forward_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The page expected when starting from page 0 of three: forward gives 1, and back wraps round
    // to 2. With two pages both directions would end on 1.
    QTest::addColumn<int>("page");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
    QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 2;
  }
  void page_keys_turn_back_and_forward() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    ui::TabControl tabs(20);
    tabs.resize(300, 200);
    QList<QLineEdit*> fields;
    for (const char* caption : {"一", "二", "三"}) {
      QWidget* p = tabs.AddPage(QString::fromUtf8(caption));
      fields << new QLineEdit(p);
      // Focus given to a page is passed on to its field, which lets the test check that turning a
      // page also moves the focus into it.
      p->setFocusProxy(fields.last());
    }
    tabs.show();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    fields.first()->setFocus();
    QTest::keyClick(fields.first(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs.tabBar()->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget(), fields[page]);
  }

  void the_main_window_turns_its_pages_and_f1_opens_the_about_box() {
    const Window window;
    window.Activate();
    QTest::keyClick(window.Field("txtMoney"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window.Page(), 1);
    QCOMPARE(QApplication::focusWidget(), window.Field("txtMoney_g"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.Page(), 0);
    QCOMPARE(QApplication::focusWidget(), window.Field("txtMoney"));

    // The About box opens with OK in focus: Enter closes it at once.
    QTest::keyClick(window.Field("txtMoney"), Qt::Key_F1);
    // Held in a QPointer because closing may delete the box. The wait at the end accepts either a
    // deleted box or a hidden one.
    QPointer<ui::Form2> about = About(window);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("Label1"));
    // Steps back from the link to OK before Return is pressed. Were the focus still on the link,
    // Return would open the page, which the check for an empty opened list would catch.
    QTest::keyClick(about->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!about || !about->isVisible());
    QVERIFY(window.opened.isEmpty());
  }

  void ctrl_q_exits_from_either_page() {
    const Window window;
    window.Activate();
    QSignalSpy exits(window.form.get(), &ui::Form1::exitRequested);
    // A shortcut presses its button as a click would, shown down for a moment.
    QTest::keyClick(window.Field("txtMoney"), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(exits.count(), 1);
    // Turns to the second page so that the next Ctrl+Q is sent from a field there. The spy's count
    // accumulates, hence 2 after the second exit request.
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
    // close() returns false when the window refuses the close event. The same call must succeed
    // once the box is gone, which shows that the refusal is only temporary.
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
      // Checked before first() is called, since a failed QCOMPARE leaves the function and an empty
      // list has no first element.
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromUtf8(caption));
    }
    // The yields follow from the rounded totals: 163 is a gain of 63 on 100 over 10 years, so 6.30
    // a year, where the unrounded 162.89 would give 6.29. The genzai boxes are expected to be
    // empty because only the fields without the _g suffix were filled and calculated.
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
    // The panels must report themselves as panes, so that a screen reader takes them for
    // containers rather than controls.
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
    // Presses the link through the accessibility interface alone, with no mouse or key event, and
    // must open the page exactly once.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.opened.size(), 1);
    // Searched for under the box, because the main window has a Picture2 of its own.
    QCOMPARE(Accessible(about->findChild<QWidget*>(QStringLiteral("Picture2")))->text(QAccessible::Name),
             QStringLiteral("複利･単利計算機"));
    about->close();
  }
};

ZARUMINA_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
