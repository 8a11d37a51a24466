// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QPalette>
#include <QToolTip>
#include <QStyle>
#include <QStyleFactory>

#include "ui/shell/accessibility.h"
#include "ui/shell/held_look.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"
#include "version.h"

namespace ui {
namespace {

constexpr int kLargestWindowIcon = 64;

// The program's own light colours, set one by one, so that no desktop theme
// (a dark GTK one, say) changes a colour the windows were designed around.
QPalette LightPalette() {
  using namespace colour;
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, QColor active, QColor disabled) {
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
  };
  set(QPalette::Window, kFace, kFace);
  set(QPalette::WindowText, kBlack, kGreyText);
  set(QPalette::Base, kWhite, kFace);
  set(QPalette::AlternateBase, kAlternateBase, kFace);
  set(QPalette::Text, kBlack, kGreyText);
  set(QPalette::PlaceholderText, kGreyText, kGreyText);
  set(QPalette::Button, kFace, kFace);
  set(QPalette::ButtonText, kBlack, kGreyText);
  set(QPalette::BrightText, kWhite, kWhite);
  set(QPalette::Light, kWhite, kWhite);
  set(QPalette::Midlight, kMidlight, kMidlight);
  set(QPalette::Mid, kMid, kMid);
  set(QPalette::Dark, kDark, kDark);
  set(QPalette::Shadow, kShadow, kShadow);
  set(QPalette::Highlight, kHighlight, kDisabledHighlight);
  set(QPalette::HighlightedText, kWhite, kGreyText);
  set(QPalette::Link, kLinkBlue, kLinkBlue);
  set(QPalette::LinkVisited, kLinkVisited, kLinkVisited);
  set(QPalette::ToolTipBase, kToolTipBase, kToolTipBase);
  set(QPalette::ToolTipText, kBlack, kBlack);
  return palette;
}

}  // namespace

void NameApplication() {
  // Settings in ~/.config/zarumina/zarumina.conf, a folder of the program's own.
  QApplication::setOrganizationName(QStringLiteral("zarumina"));
  QApplication::setApplicationName(QStringLiteral("zarumina"));
  QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(build::kApplicationId));
}

void SetUpApplication() {
  // The sizes title bars, task lists and switchers draw from the window's
  // own icon; larger views take the installed theme icon. Every size given
  // is decoded and sent to the X server as the window is shown.
  QIcon icon;
  for (const int size : build::kIconSizes)
    if (size <= kLargestWindowIcon)
      icon.addFile(QStringLiteral(":/icons/hicolor/%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  QApplication::setStyle(new HeldLookStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  QApplication::setPalette(LightPalette());
  // Every text is Japanese: the menus, tooltips and dialogs in the windows'
  // face too, rather than Latin default whose every Japanese glyph is
  // looked for in other fonts.
  QApplication::setFont(GothicFont(9));
  QToolTip::setPalette(LightPalette());
  InstallAccessibleRoles();
  // The whole interface is Japanese, so Qt's own texts (the fields' context
  // menu, standard dialogs) are too, whatever the locale.
  auto* qtTexts = new QTranslator(qApp);
  if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTexts);
}

}  // namespace ui
