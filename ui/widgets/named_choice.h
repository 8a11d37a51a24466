// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

class QAccessibleInterface;

namespace ui {

// A choice that a screen reader names by its accessible name (its caption)
// and whose item chosen it reads as the value. Qt on Linux names every
// combo box by its current item, so that a reader says 「年利÷12」 where
// it should say 月利.
class NamedChoice : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
};

// The interface a screen reader meets for a NamedChoice; nothing for any
// other object.
QAccessibleInterface* AccessibleNamedChoice(const QString& className, QObject* object);

}  // namespace ui
