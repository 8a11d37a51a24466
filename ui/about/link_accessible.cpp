// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/link_accessible.h"

#include <QAccessibleWidget>

#include "ui/about/link_label.h"

namespace ui {
namespace {

// Lets assistive technology read and press a LinkLabel. The factory below builds this interface
// for that class name alone, and a press emits the label's own activated signal, so it takes the
// same path as a click or a key.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    // An accessible name set on the widget wins over its text.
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

}  // namespace

QAccessibleInterface* AccessibleLink(const QString& className, QObject* object) {
  // The cast below relies on this match.
  if (className != QLatin1String("ui::LinkLabel")) return nullptr;
  return new LinkAccessible(static_cast<LinkLabel*>(object));
}

}  // namespace ui
