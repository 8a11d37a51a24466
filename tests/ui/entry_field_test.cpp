// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QInputMethodEvent>

#include "tests/ui/ui_test.h"

using test::Window;

// Drives the entry fields the way a user or the program would, by keys, input-method events,
// clipboard, drop and setText, and compares the text they end up showing. Qt Test runs a slot once
// for each row of the slot named like it with _data, and the columns are fetched by name, so both
// must agree. Tests open their own Window, which gives them empty fields and a beep count of their
// own; the clipboard is shared by the whole program, so a test sets it before pasting.
class EntryFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  // Typed keys are judged one at a time: a refused one is dropped and the next still counts, so
  // 1a-2 leaves 12. A paste is refused whole instead. The rate row 1.2.5 shows another difference,
  // as a second point may be typed but not pasted.
  void typing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("regrouped in threes as typed") << "txtMoney" << "12345" << "12,345";
    QTest::newRow("a typed zero vanishes") << "txtYear" << "05" << "5";
    QTest::newRow("zeros vanish from an amount") << "txtMoney_g" << "007" << "7";
    QTest::newRow("tenth digit of a principal refused") << "txtMoney" << "9999999999" << "999,999,999";
    // Fifteen digits show with four commas, nineteen characters in all; the sixteenth 9 leaves
    // them as they were.
    QTest::newRow("sixteenth digit of a total refused")
        << "txtMoney_g" << QString(16, u'9') << "999,999,999,999,999";
    QTest::newRow("third digit of a term refused") << "txtYear_g" << "305" << "30";
    QTest::newRow("points kept in a rate, never regrouped") << "txtRate" << "1.2.5" << "1.2.5";
    QTest::newRow("seventh character of a rate refused") << "txtRate_g" << "1234567" << "123456";
    QTest::newRow("letters and minus refused") << "txtMoney" << "1a-2" << "12";
    QTest::newRow("letters and minus refused in a rate") << "txtRate" << "-3x.5" << "3.5";
    QTest::newRow("no point in an amount") << "txtMoney" << "1.5" << "15";
  }
  void typing() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    const Window window;
    // The temporary byte array lives until the end of the statement, so its pointer is good for
    // this call but must not be kept.
    window.Type(field.toLatin1().constData(), keys);
    QCOMPARE(window.Field(field.toLatin1().constData())->text(), shown);
  }

  // A Japanese input method in 全角 mode: ０–９, ． and ， are taken as
  // 0–9, . and , however they come, under the field's own rules; the text
  // kept is ASCII.
  void full_width_digits_are_taken_as_ascii_data() {
    // The column "how" picks the way in; a word other than typed, committed or pasted is treated
    // as a drop. The way matters for commas: a typed one is refused in an amount, while pasted
    // ones are accepted and regrouped.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed into a term") << "txtYear" << "typed" << "１２" << "12";
    QTest::newRow("the last digit typed") << "txtYear" << "typed" << "９" << "9";
    QTest::newRow("every digit committed") << "txtMoney_g" << "committed" << "９８７６５４３２１０" << "9,876,543,210";
    QTest::newRow("typed point into a rate") << "txtRate" << "typed" << "３．５" << "3.5";
    QTest::newRow("typed comma still refused in an amount") << "txtMoney" << "typed" << "１，０" << "10";
    QTest::newRow("committed by an input method") << "txtMoney" << "committed" << "１２３４" << "1,234";
    QTest::newRow("committed letters refused whole") << "txtMoney" << "committed" << "１ａ" << "";
    QTest::newRow("pasted with full-width commas") << "txtMoney_g" << "pasted" << "１，０００，０００" << "1,000,000";
    QTest::newRow("dropped into a rate") << "txtRate_g" << "dropped" << "２．２５" << "2.25";
  }
  void full_width_digits_are_taken_as_ascii() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const Window window;
    QLineEdit* edit = window.Field(field.toLatin1().constData());
    edit->setFocus();
    if (how == u"typed") {
      // The character travels as the event's text with no key code, so the field has to judge the
      // text and cannot rely on Key_0 to Key_9.
      for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, c, Qt::NoModifier);
    } else if (how == u"committed") {
      // An input method first shows what is being composed, then commits it in a second event.
      // Only the commit may change the field's text.
      QInputMethodEvent composing(text, {});
      QApplication::sendEvent(edit, &composing);
      QCOMPARE(edit->text(), QString());  // nothing composed shows
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
    } else if (how == u"pasted") {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      test::Drop(edit, text);
    }
    QCOMPARE(edit->text(), shown);
    // Refusals by these ways are silent too: neither the typed comma nor the committed letters
    // beep, unlike a refused paste.
    QCOMPARE(window.beeps, 0);
  }

  // Positions count the comma in 12,345: 6 is the end and 3 lies just after the comma. The key is
  // stored as an int and cast back to Qt::Key in the test.
  void deletion_empties_the_field_wherever_the_caret_is_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");
    QTest::newRow("Backspace at the end") << int(Qt::Key_Backspace) << 6;
    QTest::newRow("Backspace inside") << int(Qt::Key_Backspace) << 3;
    QTest::newRow("Delete at the start") << int(Qt::Key_Delete) << 0;
  }
  void deletion_empties_the_field_wherever_the_caret_is() {
    QFETCH(int, key);
    QFETCH(int, caret);
    const Window window;
    window.Type("txtMoney", "12345");
    QLineEdit* field = window.Field("txtMoney");
    // Typing leaves the caret at the end, so it is placed only afterwards.
    field->setCursorPosition(caret);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->text(), QString());
  }

  void digit_inside_a_figure_regroups_and_caret_goes_to_the_end() {
    const Window window;
    window.Type("txtMoney", "1234");
    QLineEdit* field = window.Field("txtMoney");
    // Position 1 lies between the 1 and the comma of 1,234, so the 5 makes 15234, which is
    // regrouped.
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_5, Qt::NoModifier);
    QCOMPARE(field->text(), QStringLiteral("15,234"));
    QCOMPARE(field->cursorPosition(), 6);
    // Shows why the caret's place matters: at the end the 6 gives 152,346, whereas just after the
    // 5 it would have given 156,234.
    QTest::keyClicks(field, "6");
    QCOMPARE(field->text(), QStringLiteral("152,346"));
  }

  // A Return key event carries a carriage return as its text, so a field that took any text would
  // take this one.
  void enter_types_nothing() {
    const Window window;
    window.Type("txtYear", "7");
    QTest::keyClick(window.Field("txtYear"), Qt::Key_Return);
    QCOMPARE(window.Field("txtYear")->text(), QStringLiteral("7"));
  }

  // Every way a user pastes or drops a text judges it as if typed: refused
  // whole, with one beep, when it holds what could not be typed there.
  void pasted_text_is_judged_as_typed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // A refused paste expects one beep and an empty field, an accepted one no beep. Commas are
    // dropped wherever they stand in an amount, so 1,0000,000 becomes 10000000 and shows as
    // 10,000,000; a lone comma leaves no digit and is refused.
    QTest::addColumn<int>("beeps");
    QTest::newRow("a comma in a rate") << "txtRate" << "1,5" << "" << 1;
    QTest::newRow("letters in an amount") << "txtMoney" << "abc" << "" << 1;
    QTest::newRow("a point in an amount") << "txtMoney" << "1.5" << "" << 1;
    QTest::newRow("a point in a term") << "txtYear" << "10.5" << "" << 1;
    QTest::newRow("a comma in a term") << "txtYear_g" << "1,0" << "" << 1;
    QTest::newRow("a second point in a rate") << "txtRate_g" << "1.2.5" << "" << 1;
    QTest::newRow("a sign") << "txtMoney_g" << "-5" << "" << 1;
    QTest::newRow("blanks") << "txtMoney" << " 5" << "" << 1;
    QTest::newRow("commas go from an amount") << "txtMoney" << "1,0000,000" << "10,000,000" << 0;
    QTest::newRow("a comma first") << "txtMoney" << ",100" << "100" << 0;
    QTest::newRow("a comma last") << "txtMoney_g" << "1000," << "1,000" << 0;
    QTest::newRow("only a comma") << "txtMoney" << "," << "" << 1;
    QTest::newRow("a grouped total") << "txtMoney_g" << "241,188,227,426,903" << "241,188,227,426,903" << 0;
    QTest::newRow("one point in a rate") << "txtRate" << "1.5" << "1.5" << 0;
    QTest::newRow("digits in a term") << "txtYear" << "12" << "12" << 0;
  }
  void pasted_text_is_judged_as_typed() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    const QByteArray name = field.toLatin1();
    // The unary plus turns each lambda into a plain function pointer. Without it the four have
    // different types and the list's type cannot be deduced.
    const auto paths = {
        +[](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); },
        +[](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); },
        +[](QLineEdit* edit) { test::ContextMenuAction(edit, QStringLiteral("貼り付け"))->trigger(); },
        +[](QLineEdit* edit) { test::Drop(edit, QApplication::clipboard()->text()); },
    };
    int path = 0;
    for (const auto& paste : paths) {
      // A new window for each path, since text or beeps left by the one before would spoil both
      // checks.
      Window window;
      QLineEdit* edit = window.Field(name.constData());
      edit->setFocus();
      // Set before the paste runs, as the drop path also reads its text from the clipboard.
      QApplication::clipboard()->setText(pasted);
      paste(edit);
      // The message carries the path's index, 0 for Ctrl+V up to 3 for the drop, because the row's
      // name alone does not tell which one failed.
      QVERIFY2(edit->text() == shown, qPrintable(QStringLiteral("path %1: %2").arg(path).arg(edit->text())));
      QVERIFY2(window.beeps == beeps, qPrintable(QStringLiteral("path %1: %2 beeps").arg(path).arg(window.beeps)));
      ++path;
    }
  }

  void standard_editing_keys_work_and_undo_a_deletion() {
    const Window window;
    window.Type("txtMoney", "12345");
    QLineEdit* field = window.Field("txtMoney");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("12,345"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // The copy keeps the group mark, which an amount field accepts when it is pasted back.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12,345"));
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("12,345"));

    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QString());
    // One undo must bring the whole figure back, though a single Delete emptied the field: the
    // clearing has to be one step in the undo history, and redo has to repeat it as one.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("12,345"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->text(), QString());
    QCOMPARE(window.beeps, 0);
  }

  // Qt's own texts, in the Japanese of the rest of the window.
  void the_field_menu_is_in_japanese() {
    const Window window;
    QLineEdit* field = window.Field("txtRate");
    // The paste test finds its action by 貼り付け as well, so a change to that text has to be made in
    // both places.
    for (const char* text : {"元に戻す", "切り取り", "コピー", "貼り付け", "すべてを選択"})
      QVERIFY(test::ContextMenuAction(field, QString::fromUtf8(text)));
  }

  // The limit counts the text as shown, group marks included: ten digits
  // would show as thirteen characters, so the field never takes them, and
  // one that holds nine takes no more.
  void pasting_a_figure_that_regroups_past_the_limit_is_refused() {
    const Window window;
    QLineEdit* field = window.Field("txtMoney");
    QApplication::clipboard()->setText(QStringLiteral("1234567890"));
    field->paste();
    QCOMPARE(field->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    field->paste();
    QCOMPARE(field->text(), QStringLiteral("123,456,789"));
    // The field already shows nine digits as eleven characters, so both 5s are refused and the
    // figure stays as it was.
    window.Type("txtMoney", "55");
    QCOMPARE(field->text(), QStringLiteral("123,456,789"));
  }

  void pasting_past_the_longest_text_is_refused() {
    const Window window;
    // A plain QLineEdit would cut a long paste to its maximum length and keep the first digits, a
    // different amount. Here none of the twelve is kept.
    QApplication::clipboard()->setText(QStringLiteral("123456789012"));
    window.Field("txtMoney")->paste();
    QCOMPARE(window.Field("txtMoney")->text(), QString());
  }

  void text_set_by_the_program_is_regrouped() {
    const Window window;
    // Sixteen digits go in, but the leading zero goes and the remaining fifteen fit the field. The
    // text is read straight after setText, so the regrouping must be done before that call returns
    // and not wait for the event loop.
    window.Field("txtMoney_g")->setText(QStringLiteral("0241188227426903"));
    QCOMPARE(window.Field("txtMoney_g")->text(), QStringLiteral("241,188,227,426,903"));
  }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output is included below it; without that
// include the program does not link.
ZARUMINA_UI_TEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
