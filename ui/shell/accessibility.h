// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Roles as a screen reader should meet them: the windows' inner panels are
// panes, not frames; the About box's link is a link that can be pressed;
// a choice given a name (the planner's 計算条件) is read by it.
// Call once the QApplication exists.
void InstallAccessibleRoles();

}  // namespace ui
