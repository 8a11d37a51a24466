// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace ui {

// Enter, like Space, presses the button while it has the focus. The window
// keeps no default button: Enter in a field still presses nothing.
void PressOnEnter(QPushButton* button);

}  // namespace ui
