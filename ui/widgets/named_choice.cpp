// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/named_choice.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace ui {
namespace {

// Its item chosen is its value and, for readers that say what a control
// shows through its text (AT-SPI's Text), its text too, read-only.
class ChoiceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return box()->currentText();
    // Without a name of its own, by its item, as Qt names a combo box.
    if (kind == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->currentText();
    return QAccessibleWidget::text(kind);
  }
  // Its list of items, as the combo box's own interface has it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == box()->view() ? 0 : -1;
  }
  // Pressed, or its menu asked for, it opens its list, or closes it.
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (box()->view()->isVisible())
      box()->hidePopup();
    else
      box()->showPopup();
  }

  QString text(int start, int end) const override { return box()->currentText().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  // Where the item is drawn is the style's to say: the box as a whole.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* AccessibleNamedChoice(const QString& className, QObject* object) {
  if (className != QLatin1String("ui::NamedChoice")) return nullptr;
  return new ChoiceAccessible(static_cast<NamedChoice*>(object));
}

}  // namespace ui
