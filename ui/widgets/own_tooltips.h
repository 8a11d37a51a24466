// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Qt shows a parent's tooltip over a child that has none of its own. Here a
// control shows only its own tooltip: over one without a tooltip, none.
// Call once a window's controls are all in place.
void ShowOwnTooltipsOnly(QWidget* window);

}  // namespace ui
