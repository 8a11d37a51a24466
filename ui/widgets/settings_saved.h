// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings are a convenience: when they cannot be written (the file a
// folder, its folder a file or read-only) the program goes on without them,
// and says so once a run rather than losing them without a word.

class QSettings;
class QWidget;

namespace ui {

// Writes `settings` out now; the first time in a run that they cannot be
// written, a message beside `window` says so, without waiting.
void SaveSettings(QSettings& settings, QWidget* window);

}  // namespace ui
