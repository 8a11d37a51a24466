// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QToolTip>
#include <QStyle>
#include <QStyleFactory>

#include "ui/accessibility.h"
#include "ui/version.h"

namespace ui {
namespace {

// The program's own light colours, set one by one, so that no desktop theme
// (a dark GTK one, say) changes a colour the windows were designed around.
QPalette LightPalette() {
  QPalette palette;
  // Active and Inactive share a colour, so a window keeps its look when it loses the focus; only
  // Disabled may differ, as when black text goes to grey 120.
  const auto set = [&palette](QPalette::ColorRole role, QColor active, QColor disabled) {
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
  };
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor face(240, 240, 240);
  const QColor greyText(120, 120, 120);
  set(QPalette::Window, face, face);
  set(QPalette::WindowText, black, greyText);
  set(QPalette::Base, white, face);
  set(QPalette::AlternateBase, QColor(245, 245, 245), face);
  set(QPalette::Text, black, greyText);
  set(QPalette::PlaceholderText, greyText, greyText);
  set(QPalette::Button, face, face);
  set(QPalette::ButtonText, black, greyText);
  set(QPalette::BrightText, white, white);
  set(QPalette::Light, white, white);
  set(QPalette::Midlight, QColor(227, 227, 227), QColor(227, 227, 227));
  set(QPalette::Mid, QColor(160, 160, 160), QColor(160, 160, 160));
  set(QPalette::Dark, QColor(128, 128, 128), QColor(128, 128, 128));
  set(QPalette::Shadow, QColor(64, 64, 64), QColor(64, 64, 64));
  set(QPalette::Highlight, QColor(0, 120, 215), QColor(200, 200, 200));
  set(QPalette::HighlightedText, white, greyText);
  set(QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255));
  set(QPalette::LinkVisited, QColor(128, 0, 128), QColor(128, 0, 128));
  set(QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225));
  set(QPalette::ToolTipText, black, black);
  return palette;
}

}  // namespace

// These setters are static, and main calls this before any QApplication exists, so that --version
// already has a version to print.
void NameApplication() {
  QApplication::setApplicationName(QStringLiteral("zarumina"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetUpApplication() {
  // Every size, so that title bars, task lists and switchers stay sharp.
  QIcon icon;
  // Each size is its own image: 48 loads ":/icons/hicolor/48.png".
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/hicolor/%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  // Fusion draws from the palette, so the colours set next do show, where a native style may
  // ignore some. The application takes ownership of the style object.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(LightPalette());
  // Tooltips keep a palette apart from the application's, so it has to be given the same colours
  // separately.
  QToolTip::setPalette(LightPalette());
  // The factory has to be in place before an interface is first asked for, so it is installed
  // here, ahead of main building the window.
  InstallAccessibleRoles();
}

}  // namespace ui
