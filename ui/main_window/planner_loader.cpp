// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/planner_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

QString ModulePath(const QString& path) { return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path); }

// Watches a window for its first paint, then loads the module at the next
// turn of the event loop, once the paint is on the screen.
class Preload : public QObject {
 public:
  explicit Preload(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        // A module that does not load says why when it is opened.
        QLibrary(ModulePath(QStringLiteral(ZARUMINA_PLANNER_MODULE))).load();
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

PlannerFactory PlannerModule(const QString& path) {
  return [path](const Beep& beep, const SavingsStart& start, const QWidget* mainWindow,
                QString& why) -> std::unique_ptr<Planner> {
    // Never unloaded: the module's code must outlive its last window.
    QLibrary module(ModulePath(path));
    const auto create = reinterpret_cast<ZaruminaCreatePlanner>(module.resolve(ZARUMINA_PLANNER_ENTRY));
    if (create == nullptr) {
      why = module.errorString();
      return nullptr;
    }
    return std::unique_ptr<Planner>(create(beep, start, mainWindow));
  };
}

PlannerFactory InstalledPlanner() { return PlannerModule(QStringLiteral(ZARUMINA_PLANNER_MODULE)); }

void PreloadInstalledPlanner(QWidget* window) { new Preload(window); }

}  // namespace ui
