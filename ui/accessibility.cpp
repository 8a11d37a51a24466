// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

#include "ui/about/link_label.h"

namespace ui {
namespace {

// Gives assistive technology a link role for LinkLabel and a pane role for plain QFrame panels.
// Roles is installed as a factory that matches the class name Qt passes in, and the link's press
// action emits the label's own activated signal, so listeners need no second route.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    // A name found by the base class wins; the link's text only fills in for an empty one.
    if (kind == QAccessible::Name && own.isEmpty()) return static_cast<LinkLabel*>(widget())->text();
    return own;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit static_cast<LinkLabel*>(widget())->activated();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* Roles(const QString& className, QObject* object) {
  if (className == QLatin1String("ui::LinkLabel"))
    return new LinkAccessible(static_cast<LinkLabel*>(object));
  // A panel (a plain QFrame, not a subclass such as a label).
  if (className == QLatin1String("QFrame"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
  // Null leaves other classes to Qt's remaining factories.
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(&Roles); }

}  // namespace ui
