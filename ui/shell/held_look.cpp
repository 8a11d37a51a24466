// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/held_look.h"

#include <QStyleOption>
#include <QWidget>

namespace ui {
namespace {

bool HeldByItsWindow(const QWidget* widget) {
  return widget != nullptr && !widget->isEnabled() && widget->isEnabledTo(widget->window());
}

// Runs `draw` with the option marked enabled while the widget is only held.
// The option is the caller's own (a widget's paint event makes it), so it is
// marked for the call and restored after.
template <typename Draw>
void AsIfEnabled(const QStyleOption* option, const QWidget* widget, Draw draw) {
  if (option == nullptr || !HeldByItsWindow(widget)) {
    draw();
    return;
  }
  auto* held = const_cast<QStyleOption*>(option);
  const QStyle::State state = held->state;
  const QPalette::ColorGroup group = held->palette.currentColorGroup();
  held->state |= QStyle::State_Enabled;
  held->palette.setCurrentColorGroup(QPalette::Inactive);
  draw();
  held->state = state;
  held->palette.setCurrentColorGroup(group);
}

}  // namespace

void HeldLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  AsIfEnabled(option, widget, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void HeldLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  AsIfEnabled(option, widget, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void HeldLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  AsIfEnabled(option, widget, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

}  // namespace ui
