// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows are laid out in twips, as their design gives them: 15 twips to a
// device-independent pixel; Qt's own high-DPI scaling then makes it all sharp
// at any screen scale.

#include <QRect>

namespace ui {

constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace ui
