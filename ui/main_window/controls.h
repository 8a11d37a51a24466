// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small builders for the controls the windows are made of, each placed in
// pixels and named as the design names it.

#include <QColor>
#include <QRect>
#include <QString>

#include "ui/widgets/entry_field.h"
#include "ui/widgets/result_box.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// Gives a control its object name and its own tooltip (none when empty).
void Name(QWidget* widget, const char* name, const QString& tip = {});

// A borderless or sunken panel filled with its colour.
QFrame* Panel(QWidget* parent, QRect place, const QColor& colour, bool sunken);

// A caption in the windows' 12 pt face.
QLabel* Caption(QWidget* parent, QRect place, const QString& text, const QColor& colour,
                Qt::Alignment alignment = Qt::AlignLeft);

// A button that Enter presses too while it has the focus.
QPushButton* Button(QWidget* parent, QRect place, const QString& caption, const char* name,
                    const QString& tip);

// A field beside its caption, which labels it for a screen reader too.
EntryField* Field(QLabel* caption, QRect place, const FieldKind& kind, const char* name,
                  const QString& tip);

// A result box, named by its row and column for a screen reader; the figure
// is its text.
ResultBox* Result(QWidget* parent, QRect place, const QString& name, const QString& rowAndColumn,
                  const QString& tip);

}  // namespace ui
