// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared ground of the widget tests: the real window on Qt's offscreen
// platform (forced here, so a test run by hand opens no real window), a beep
// that counts, and helpers that act as a user would. A test that leaves a
// window shown which it did not open itself fails.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <memory>

#include <sys/resource.h>

#include "ui/main_window/form1.h"
#include "ui/shell/application.h"
#include "ui/widgets/tab_control.h"
#include <QTabBar>

namespace test {

// Every result box of a page, as a reader meets them: the amounts down the
// rows, then the yields.
inline const char* const kTotalBoxes[] = {"siyourai_T",    "siyourai_12",  "siyourai_6", "siyourai_1",
                                          "siyourai_12_r", "siyourai_6_r", "siyourai_1_r"};
inline const char* const kPrincipalBoxes[] = {"genzai_T",    "genzai_12",  "genzai_6", "genzai_1",
                                              "genzai_12_r", "genzai_6_r", "genzai_1_r"};

struct Window {
  int beeps = 0;
  QList<QUrl> opened;  // web pages asked for
  bool browserStarts = true;
  std::unique_ptr<ui::Form1> form = std::make_unique<ui::Form1>(
      ui::Desktop{[this] { ++beeps; },
                  [this](const QUrl& url, const std::function<void()>& failed) {
                    opened << url;
                    if (!browserStarts) failed();
                  }},
      ui::PlannerModule(QStringLiteral(ZARUMINA_PLANNER_PATH)));

  Window() {
    form->show();
    QVERIFY2(QTest::qWaitForWindowExposed(form.get()), "the window did not show");
  }
  ~Window() {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (!shown->isVisible() || shown == form.get() || shown->windowType() == Qt::ToolTip) continue;
      QTest::qFail(qPrintable(QStringLiteral("a window was left open: %1").arg(shown->objectName())),
                   __FILE__, __LINE__);
      shown->close();
    }
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* widget = form->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }
  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
  QStringList Texts(const char* const (&boxes)[7]) const {
    QStringList texts;
    for (const char* box : boxes) texts << Text(box);
    return texts;
  }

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

// An action of a field's context menu, found by the text a user reads there
// ("貼り付け", ...).
inline QAction* ContextMenuAction(QLineEdit* field, const QString& text) {
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(field, &event);
  const QList<QMenu*> menus = field->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
  if (menus.isEmpty()) qFatal("no context menu");
  QMenu* menu = menus.last();
  menu->hide();
  for (QAction* action : menu->actions())
    if (action->text().startsWith(text)) return action;
  qFatal("no action %s", qPrintable(text));
}

// A text dropped onto a field, as a drag from another program ends.
inline void Drop(QLineEdit* field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = field->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &drop);
}

// While it stands, no file of this process grows past `bytes`: a write
// beyond fails as on a full disk, for root as for anyone (the signal such a
// write raises is ignored, so that the write fails instead).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) qFatal("the file size limit is not set");
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*previous_)(int);
  rlimit saved_{};
};

inline void SetUp() {
  // Settings go to a folder of this test process's own, never the user's
  // nor another test's running beside it, and each run starts from none.
  static QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
  ui::NameApplication();
  ui::SetUpApplication();
  QApplication::setQuitOnLastWindowClosed(false);
}

// Qt's offscreen platform, with the screens ZARUMINA_TEST_SCREENS names in
// a file of the platform's own (a larger screen, another scale); or the X
// server of a desktop that ZARUMINA_TEST_DESKTOP asks for (framing_desktop.sh).
inline QByteArray Platform() {
  if (qEnvironmentVariableIsSet("ZARUMINA_TEST_DESKTOP")) return "xcb";
  const QByteArray screens = qgetenv("ZARUMINA_TEST_SCREENS");
  return screens.isEmpty() ? QByteArray("offscreen") : "offscreen:configfile=" + screens;
}

}  // namespace test

// QTEST_MAIN on the offscreen platform, whatever the environment says but
// ZARUMINA_TEST_DESKTOP.
#define ZARUMINA_UI_TEST_MAIN(TestObject)              \
  int main(int argc, char* argv[]) {                   \
    qputenv("QT_QPA_PLATFORM", test::Platform());      \
    QApplication app(argc, argv);                      \
    app.setAttribute(Qt::AA_Use96Dpi, true);           \
    TestObject test;                                   \
    return QTest::qExec(&test, argc, argv);            \
  }
