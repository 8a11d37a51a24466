// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window in colours in which every caption and figure stands at
// least 4.5:1 against its own background (WCAG's AA for text), for those who
// cannot read the designed ones (red on olive is 1.05:1); the layout stays
// as it is, and the designed look is what the window starts in unless the
// user or the desktop asks for high contrast.

class QColor;
class QWidget;

namespace ui {

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// Recolours the window's panels and captions, or gives them back their
// designed colours. The choice holds for the whole program (IsHighContrast).
void SetHighContrast(QWidget* window, bool on);
bool IsHighContrast();

// Whether the desktop's GTK theme is a high-contrast one (its name holds
// "HighContrast"): GTK_THEME, or the theme named in GTK 3's settings.
bool DesktopAsksForHighContrast();

}  // namespace ui
