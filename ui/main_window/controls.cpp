// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/main_window/press_on_enter.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"

namespace ui {

// Creates and sets up the controls that the calculator pages are built from. Each builder makes
// its widget under a parent, which owns and deletes it, so callers hold the returned pointers
// without freeing them. Places are relative to that parent. Field differs in taking a caption
// label instead of a parent, so the label must already have its text and its place in the widget
// tree.
void Name(QWidget* widget, const char* name, const QString& tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setToolTip(tip);
}

QFrame* Panel(QWidget* parent, QRect place, const QColor& colour, bool sunken) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(place);
  // Without this a plain child frame does not paint its Window colour, and the parent would show
  // through.
  panel->setAutoFillBackground(true);
  SetColour(panel, QPalette::Window, colour);
  if (sunken) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
  }
  return panel;
}

QLabel* Caption(QWidget* parent, QRect place, const QString& text, const QColor& colour,
                Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(GothicFont(12));
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetColour(label, QPalette::WindowText, colour);
  return label;
}

QPushButton* Button(QWidget* parent, QRect place, const QString& caption, const char* name,
                    const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  button->setFont(GothicFont(12));
  // In a dialog an auto-default button can be pressed by Enter typed in another control.
  // PressOnEnter below handles Enter for this button instead.
  button->setAutoDefault(false);
  PressOnEnter(button);
  Name(button, name, tip);
  return button;
}

EntryField* Field(QLabel* caption, QRect place, const FieldKind& kind, const char* name,
                  const QString& tip) {
  auto* field = new EntryField(kind, caption->parentWidget());
  field->setGeometry(place);
  field->setAccessibleName(caption->text());
  // As the label's buddy, the field would take the focus from a shortcut key in the label's text.
  caption->setBuddy(field);
  Name(field, name, tip);
  return field;
}

ResultBox* Result(QWidget* parent, QRect place, const QString& name, const QString& rowAndColumn,
                  const QString& tip) {
  auto* box = new ResultBox(parent);
  box->setGeometry(place);
  box->setAccessibleName(rowAndColumn);
  // Set directly because Name takes a const char*, while result names are put together at run time
  // as a QString.
  box->setObjectName(name);
  box->setToolTip(tip);
  return box;
}

}  // namespace ui
