// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ui {

// The About box's link as a screen reader meets it: a link, named by its
// address, that can be pressed. Nothing for any other object.
QAccessibleInterface* AccessibleLink(const QString& className, QObject* object);

}  // namespace ui
