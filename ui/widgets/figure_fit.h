// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>

class QLineEdit;

namespace ui {

// Keeps every figure of a column of boxes whole: the column shows its texts
// in the designed font while they all fit, and in the largest smaller size
// in which every one fits when one does not, back to the designed size as
// soon as they fit again, so the figures of one column are always of one
// size. And whatever the face's line height, the digits, commas and points
// sit centred in each box, never cut at the top or bottom.
void KeepFiguresWhole(const QList<QLineEdit*>& column, const QFont& designed);

}  // namespace ui
