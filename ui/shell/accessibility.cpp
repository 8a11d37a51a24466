// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

#include "ui/about/link_accessible.h"
#include "ui/widgets/named_choice.h"

namespace ui {
namespace {

QAccessibleInterface* Roles(const QString& className, QObject* object) {
  if (QAccessibleInterface* link = AccessibleLink(className, object)) return link;
  if (QAccessibleInterface* choice = AccessibleNamedChoice(className, object)) return choice;
  // A panel (a plain QFrame, not a subclass such as a label).
  if (className == QLatin1String("QFrame"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(&Roles); }

}  // namespace ui
