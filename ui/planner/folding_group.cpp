// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/folding_group.h"

#include <QVBoxLayout>

namespace ui {

// Builds a checkable box that starts closed and ties its body's visibility to the tick, emitting
// changed() after each toggle.
FoldingGroup::FoldingGroup(const QString& title, const QString& name, const QString& toolTip, QWidget* parent)
    : QGroupBox(title, parent) {
  setObjectName(name);
  setCheckable(true);
  // A box made checkable starts ticked; unticking it before the connection emits no changed().
  setChecked(false);
  setToolTip(toolTip);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  body_ = new QWidget(this);
  outer->addWidget(body_);
  body_->setVisible(false);
  connect(this, &QGroupBox::toggled, this, [this](bool open) {
    body_->setVisible(open);
    emit changed();
  });
}

}  // namespace ui
