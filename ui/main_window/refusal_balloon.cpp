// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/refusal_balloon.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

namespace ui {
namespace {

constexpr int kShownMs = 8000;
constexpr char kHeldDescription[] = "zaruminaHeldDescription";

// The field's own description back, once the reason no longer shows.
void Restore(QLineEdit* field) {
  const QVariant held = field->property(kHeldDescription);
  if (!held.isValid()) return;
  field->setAccessibleDescription(held.toString());
  field->setProperty(kHeldDescription, QVariant());
}

}  // namespace

void ShowRefusal(QLineEdit* field, const QString& reason) {
  field->setFocus(Qt::OtherFocusReason);
  if (!field->property(kHeldDescription).isValid())
    field->setProperty(kHeldDescription, field->accessibleDescription());
  field->setAccessibleDescription(reason);
  QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), reason, field, {}, kShownMs);

  // One timer a field, started again by each refusal, so that an earlier
  // one does not take a later reason away.
  auto* timer = field->findChild<QTimer*>(QStringLiteral("refusalTimer"), Qt::FindDirectChildrenOnly);
  if (!timer) {
    timer = new QTimer(field);
    timer->setObjectName(QStringLiteral("refusalTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, field, [field] { Restore(field); });
    QObject::connect(field, &QLineEdit::textChanged, field, [field, timer] {
      timer->stop();
      QToolTip::hideText();
      Restore(field);
    });
  }
  timer->start(kShownMs);
}

}  // namespace ui
