// SPDX-License-Identifier: GPL-3.0-or-later
// Renders both pages of the main window to PNG files, and the About box:
// `screenshot DIR` fills them with worked examples for the README;
// `screenshot DIR widest NAME` with the widest figures each box can show,
// into NAME-principal-to-total.png and NAME-total-to-principal.png.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "ui/about/form2.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace {

void Type(ui::Form1& form, const char* field, const char* keys) {
  QTest::keyClicks(form.findChild<QLineEdit*>(QString::fromLatin1(field)), QString::fromLatin1(keys));
}

void Press(ui::Form1& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

bool Save(QWidget& window, const QDir& folder, const char* name) {
  return window.grab().save(folder.filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ui::NameApplication();
  ui::SetUpApplication();
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool widest = argc > 3 && QByteArray(argv[2]) == "widest";

  ui::Form1 form({[] {}, [](const QUrl&) { return false; }});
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
    return 0;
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
  return about && Save(*about, folder, "about.png") ? 0 : 1;
}
