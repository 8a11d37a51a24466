// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/planner_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ui {

PlannerFactory PlannerModule(const QString& path) {
  return [path](const Beep& beep, const SavingsStart& start, const QWidget* mainWindow,
                QString& why) -> std::unique_ptr<Planner> {
    // Never unloaded: the module's code must outlive its last window.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path));
    const auto create = reinterpret_cast<ZaruminaCreatePlanner>(module.resolve(ZARUMINA_PLANNER_ENTRY));
    if (create == nullptr) {
      why = module.errorString();
      return nullptr;
    }
    return std::unique_ptr<Planner>(create(beep, start, mainWindow));
  };
}

PlannerFactory InstalledPlanner() { return PlannerModule(QStringLiteral(ZARUMINA_PLANNER_MODULE)); }

}  // namespace ui
