// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/own_tooltips.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace ui {
namespace {

class OwnTooltipsOnly : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!widget->toolTip().isEmpty()) return false;
    // Taken here, so that it never reaches the parent.
    QToolTip::hideText();
    event->accept();
    return true;
  }
};

}  // namespace

void ShowOwnTooltipsOnly(QWidget* window) {
  auto* filter = new OwnTooltipsOnly(window);
  window->installEventFilter(filter);
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace ui
