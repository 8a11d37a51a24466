// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/press_on_enter.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui {
namespace {

// An event filter, owned by the button it watches, that turns a press of Return or keypad Enter
// into an animated click and consumes it; other events pass on.
class EnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter is left alone.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
      return false;
    static_cast<QPushButton*>(watched)->animateClick();
    return true;
  }
};

}  // namespace

void PressOnEnter(QPushButton* button) { button->installEventFilter(new EnterPresses(button)); }

}  // namespace ui
