// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows are laid out in twips, as their design gives them: 15 twips to a
// device-independent pixel. Fonts go by pixels too, at 96 per inch, so that
// text keeps its place in the boxes whatever the desktop's font DPI; Qt's own
// high-DPI scaling then makes it all sharp at any screen scale.

#include <QFont>
#include <QRect>
#include <QStringList>

namespace ui {

constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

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
