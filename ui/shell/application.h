// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Names the program and its version; works before the QApplication exists.
void NameApplication();

// Gives the program its icon and its own light, even look:
// the windows' colours are fixed, so they must not mix with a dark theme.
// Call once the QApplication exists.
void SetUpApplication();

}  // namespace ui
