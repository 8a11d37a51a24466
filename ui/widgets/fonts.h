// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' one face. Sizes go by pixels, at 96 per inch, so that text
// keeps its place in the boxes whatever the desktop's font DPI.

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace ui {

// A Japanese proportional Gothic face: the designed one first, then the one
// made to its measures (IPA P Gothic), then the others the package may bring.
// Only the first one installed is named: Qt works out fallbacks for every
// further family named, a search of all the fonts that the start-up would
// wait on, while a glyph that face lacks still finds another face.
inline const QStringList& GothicFamilies() {
  static const QStringList families = [] {
    // Asked for its styles: asking whether there is such a family resolves
    // it as an alias too, another search when it is missing.
    for (const QString& family : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")})
      if (!QFontDatabase::styles(family).isEmpty()) return QStringList{family};
    return QStringList{QStringLiteral("sans-serif")};
  }();
  return families;
}

inline QFont GothicFont(double points, bool underline = false) {
  QFont font;
  font.setFamilies(GothicFamilies());
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setUnderline(underline);
  return font;
}

}  // namespace ui
