// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' one face. Sizes go by pixels, at 96 per inch, so that text
// keeps its place in the boxes whatever the desktop's font DPI.

#include <QFont>
#include <QStringList>

namespace ui {

// A Japanese proportional Gothic face: the designed one first, then the one
// made to its measures (IPA P Gothic), then the others the package may bring.
inline QFont GothicFont(double points, bool underline = false) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                    QStringLiteral("sans-serif")});
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setUnderline(underline);
  return font;
}

}  // namespace ui
