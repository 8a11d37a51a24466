// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "ui/version.h"

namespace ui {

void NameApplication() {
  QApplication::setApplicationName(QStringLiteral("zarumina"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetUpApplication() {
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zarumina.png")));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace ui
