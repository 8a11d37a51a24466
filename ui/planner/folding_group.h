// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A group of the side panel the user ticks open: closed, it takes one line
// of the panel and asks nothing; opened, its body shows. Opening or closing
// it is a change of the plan, as a field's edit is.

#include <QGroupBox>

namespace ui {

class FoldingGroup : public QGroupBox {
  Q_OBJECT

 public:
  FoldingGroup(const QString& title, const QString& name, const QString& toolTip, QWidget* parent);

 signals:
  void changed();

 protected:
  // What shows while the group is open; its layout is the group's to give.
  QWidget* body() const { return body_; }

 private:
  QWidget* body_ = nullptr;
};

}  // namespace ui
