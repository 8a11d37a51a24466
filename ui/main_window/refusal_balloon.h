// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why an input was refused, said at its field: a tooltip balloon under it,
// the caret put in it, and the reason as the field's accessible description
// (what a screen reader says of it) for as long as the balloon shows or
// until the field is edited.

class QLineEdit;
class QString;

namespace ui {

void ShowRefusal(QLineEdit* field, const QString& reason);

}  // namespace ui
