// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windows ask of the desktop, behind small functions so that tests
// can count beeps and catch web pages instead of sounding and opening them.

#include <QUrl>
#include <functional>

namespace ui {

using Beep = std::function<void()>;

struct Desktop {
  Beep beep;
  // Opens the address in the user's web browser; `failed` is called, at
  // once or when the opener has finished, when no browser took it.
  std::function<void(const QUrl&, std::function<void()> failed)> openUrl;

  static Desktop System();
};

}  // namespace ui
