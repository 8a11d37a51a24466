// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees, as pixels: every figure whole in its box with each
// Japanese face the package may bring, and the program's own colours under a
// dark desktop theme.
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QToolTip>

#include "tests/ui/ui_test.h"

using test::Window;

namespace {

const QColor kLightYellow(255, 255, 192);

// The widest figures each box can be given: the largest total, the longest
// yields (the second page's come from a principal of one yen), fifteen digits
// in the total field.
struct Case {
  const char* suffix;
  const char* inputs[3];
  const char* execute;
  const char* const (&boxes)[7];
};
const Case kWidest[] = {
    {"", {"100000000", "30", "50"}, "Command1", test::kTotalBoxes},
    {"_g", {"241188227426903", "30", "0"}, "Command7", test::kPrincipalBoxes},
    {"_g", {"3617702", "30", "50"}, "Command7", test::kPrincipalBoxes},
};

// The near-black pixels of a figure; borders and focus frames are lighter.
bool IsInk(QRgb pixel) { return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// Why the box's figure is not whole, or nothing. Across, its advance must fit
// inside the border and QLineEdit's side margins (two pixels); up and
// down, its dark pixels must stay clear of the three outer rows, where a
// figure cut by the text area (the line of a tall face) would end.
QString CutOff(QLineEdit* box) {
  const int border = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 1;
  const int advance = QFontMetrics(box->font()).horizontalAdvance(box->text());
  if (advance > box->width() - 2 * (border + 2))
    return QStringLiteral("%1 px wide in a %2 px box").arg(advance).arg(box->width());
  const QImage image = box->grab().toImage();
  const int ratio = qRound(image.devicePixelRatio());
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (bottom < 0) return QStringLiteral("no figure drawn");
  if (top < 3 * ratio || bottom >= image.height() - 3 * ratio)
    return QStringLiteral("ink from row %1 to %2 of %3").arg(top).arg(bottom).arg(image.height());
  return {};
}

}  // namespace

class DisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::SetUp(); }

  // With the face fontconfig gives (tests/ui/each_face.sh runs this once
  // with only IPA P Gothic, VL P Gothic and Noto Sans CJK JP each).
  void every_figure_shows_whole() {
    const Window window;
    for (const Case& c : kWidest) {
      window.ShowPage(*c.suffix ? 1 : 0);
      for (const char* field : {"txtMoney", "txtYear", "txtRate"})
        window.Field((QByteArray(field) + c.suffix).constData())->clear();
      window.Fill(c.suffix, QString::fromLatin1(c.inputs[0]), QString::fromLatin1(c.inputs[1]),
                  QString::fromLatin1(c.inputs[2]));
      window.Press(c.execute);
      QList<QLineEdit*> boxes{window.Field((QByteArray("txtMoney") + c.suffix).constData())};
      for (const char* box : c.boxes) boxes << window.Field(box);
      for (QLineEdit* box : boxes) {
        const QString cut = CutOff(box);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 \"%2\" in %3: %4")
                                               .arg(box->objectName(), box->text(),
                                                    QFontInfo(box->font()).family(), cut)));
      }
    }
  }

  // A column steps down as one: every figure of it at the size of the one
  // that needed the most room.
  void a_column_shows_its_figures_at_one_size() {
    const Window window;
    window.Fill("", QStringLiteral("100000000"), QStringLiteral("30"), QStringLiteral("50"));
    window.Press("Command1");
    for (const auto& column : {QList<const char*>{"siyourai_T", "siyourai_12", "siyourai_6", "siyourai_1"},
                               QList<const char*>{"siyourai_12_r", "siyourai_6_r", "siyourai_1_r"}}) {
      QSet<int> sizes;
      for (const char* box : column) sizes << window.Field(box)->font().pixelSize();
      QCOMPARE(sizes.size(), 1);
    }
    QVERIFY(window.Field("siyourai_1")->font().pixelSize() < 19);  // it did step down
  }

  // And comes back to it once a figure that did not fit is gone.
  void a_figure_that_fits_keeps_the_designed_size() {
    const Window window;
    window.ShowPage(1);
    QLineEdit* total = window.Field("txtMoney_g");
    window.Type("txtMoney_g", QStringLiteral("241188227426903"));
    const int shrunk = total->font().pixelSize();
    QTest::keyClick(total, Qt::Key_Backspace);
    window.Type("txtMoney_g", QStringLiteral("1"));
    QCOMPARE(total->font().pixelSize(), 19);
    QVERIFY(shrunk < 19);
  }

  // The offscreen screen is 800 × 600: the designed place, 133 px from the
  // left, would put the 777 px window partly off it.
  void the_window_is_moved_wholly_onto_the_screen() {
    const Window window;
    QVERIFY(window.form->screen()->availableGeometry().contains(window.form->frameGeometry()));
  }

  // Qt would show the navy panel's tooltip over any control without one.
  void only_controls_with_a_tooltip_show_one() {
    const Window window;
    const auto tipOver = [](QWidget* widget) {
      QToolTip::hideText();
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(widget, &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (const char* silent : {"Label5", "Label7", "Label6", "Picture2", "Picture4"})
      QCOMPARE(tipOver(window.Find(silent)), QString());
    QCOMPARE(tipOver(window.Field("txtMoney")), QStringLiteral("最高一億円まで入力できます。"));
    QToolTip::hideText();
  }

  void a_dark_desktop_theme_changes_no_colour() {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      dark.setColor(role, QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    test::SetUp();
    const Window window;
    const QPalette palette = window.form->palette();
    QCOMPARE(palette.color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(palette.color(QPalette::ButtonText), QColor(0, 0, 0));
    QCOMPARE(window.Field("txtMoney")->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(window.Field("txtMoney")->palette().color(QPalette::Text), QColor(0, 0, 0));

    // As painted: the Execute face, and a result box behind its figure.
    const QImage execute = window.Find<QPushButton>("Command1")->grab().toImage();
    QCOMPARE(QColor(execute.pixel(6 * execute.devicePixelRatio(), execute.height() / 2)), kLightYellow);
    const QImage box = window.Field("siyourai_T")->grab().toImage();
    QCOMPARE(QColor(box.pixel(box.width() / 2, box.height() / 2)), kLightYellow);
    const QImage exit = window.Find<QPushButton>("Command3")->grab().toImage();
    QVERIFY(qGray(exit.pixel(exit.width() / 2, 3)) > 200);  // a light face
  }
};

ZARUMINA_UI_TEST_MAIN(DisplayTest)
#include "display_test.moc"
