#pragma once

namespace ui {

// Names the program to the desktop and gives it its own light, even look:
// the windows' colours are fixed, so they must not mix with a dark theme.
// Call once the QApplication exists.
void SetUpApplication();

}  // namespace ui
