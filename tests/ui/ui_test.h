// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared ground of the widget tests: the real window on Qt's offscreen
// platform, a beep that counts, and helpers that act as a user would.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/tab_control.h"
#include <QTabBar>

namespace test {

struct Window {
  int beeps = 0;
  QList<QUrl> opened;  // web pages asked for
  std::unique_ptr<ui::Form1> form = std::make_unique<ui::Form1>(ui::Desktop{
      [this] { ++beeps; }, [this](const QUrl& url) { opened << url; return true; }});

  Window() {
    form->show();
    QVERIFY2(QTest::qWaitForWindowExposed(form.get()), "the window did not show");
  }

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* widget = form->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }
  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }

  void Type(const char* field, const QString& keys) const {
    QLineEdit* edit = Field(field);
    edit->setFocus();
    QTest::keyClicks(edit, keys);
  }
  void Press(const char* button) const {
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
  }
  // A page's three inputs: suffix "" for the first page, "_g" for the second.
  void Fill(const char* suffix, const QString& amount, const QString& years, const QString& rate) const {
    Type((QByteArray("txtMoney") + suffix).constData(), amount);
    Type((QByteArray("txtYear") + suffix).constData(), years);
    Type((QByteArray("txtRate") + suffix).constData(), rate);
  }

  int Page() const { return Find<ui::TabControl>("SSTab1")->tabBar()->currentIndex(); }
  void ShowPage(int index) const { Find<ui::TabControl>("SSTab1")->tabBar()->setCurrentIndex(index); }
  // Made active, as a click on it would, so that its shortcuts work.
  void Activate() const {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
};

inline void SetUp() {
  ui::NameApplication();
  ui::SetUpApplication();
  // Any dialog the tests did not open themselves is a fault.
  QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace test
