// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/result_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

#include "ui/widgets/colour.h"
#include "ui/widgets/high_contrast.h"

namespace ui {
namespace {

constexpr int kBorder = 1;

}  // namespace

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFocusPolicy(Qt::TabFocus);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  SetColour(this, QPalette::Base, colour::kLightYellow);
  SetColour(this, QPalette::Text, colour::kBlack);
  // Room for the border drawn over the edge.
  setTextMargins(kBorder, 0, kBorder, 0);
}

void ResultBox::setStale(bool stale) {
  stale_ = stale;
  SetColour(this, QPalette::Text,
            stale ? (IsHighContrast() ? colour::kStaleFigureHighContrast : colour::kStaleFigure) : colour::kBlack);
  // Said before what the box is for, which a screen reader reads otherwise.
  setAccessibleDescription(stale ? QStringLiteral("入力が変わる前の数値です。") + toolTip() : QString());
}

void ResultBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // A sunken single border: shadow above and left, light below and right.
  QPainter painter(this);
  const QRect edge = rect().adjusted(0, 0, -1, -1);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(edge.topLeft(), edge.topRight());
  painter.drawLine(edge.topLeft(), edge.bottomLeft());
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(edge.bottomLeft(), edge.bottomRight());
  painter.drawLine(edge.topRight(), edge.bottomRight());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
  }
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(QStringLiteral("コピー"));
  copy->setEnabled(!text().isEmpty());
  connect(copy, &QAction::triggered, this, [this] {
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
  });
  menu.exec(event->globalPos());
}

}  // namespace ui
