// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QLineEdit;

namespace ui {

// Keeps every figure a box shows whole: the box shows its text in the
// designed font while it fits, and in the largest smaller size that fits when
// it does not, back to the designed size as soon as the text fits again. And
// whatever the face's line height, the digits, commas and points sit centred
// in the box, never cut at the top or bottom.
void KeepFigureWhole(QLineEdit* box, const QFont& designed);

}  // namespace ui
