// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/settings_saved.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QVariant>

namespace ui {
namespace {

// On the application, so that the planner's module and the program share it.
constexpr char kTold[] = "zaruminaSettingsNotSavedTold";

}  // namespace

void SaveSettings(QSettings& settings, QWidget* window) {
  settings.sync();
  // A file that did not parse (FormatError) is written over: only a write that failed is said.
  if (settings.status() != QSettings::AccessError || qApp->property(kTold).toBool()) return;
  qApp->setProperty(kTold, true);
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("設定の保存"),
                              QStringLiteral("設定を保存できませんでした。このまま使えますが、次に起動したときには"
                                             "今の設定は戻りません。\n%1")
                                  .arg(QDir::toNativeSeparators(settings.fileName())),
                              QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("SettingsNotSaved"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace ui
