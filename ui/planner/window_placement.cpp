// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace ui {
namespace {

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

QSize Outer(const QMargins& border) { return {border.left() + border.right(), border.top() + border.bottom()}; }

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, const QWidget* mainWindow, std::function<QSize()> least)
    : window_(window), main_(mainWindow), least_(std::move(least)) {}

bool WindowPlacement::Framed() const { return !FrameMargins(*window_).isNull(); }

bool WindowPlacement::InRoom() const { return Room().contains(Frame()); }

QMargins WindowPlacement::Border() const {
  if (Framed()) return FrameMargins(*window_);
  // Not yet framed by the window manager: as it frames the main window,
  // where that is known (a frame of its own may not be yet, and read as
  // smaller than the window).
  const QMargins main = main_ ? FrameMargins(*main_) : QMargins();
  if (main.left() < 0 || main.top() < 0 || main.right() < 0 || main.bottom() < 0) return {};
  return main;
}

QRect WindowPlacement::Frame() const { return window_->geometry().marginsAdded(Border()); }

void WindowPlacement::MoveFrameTo(QPoint corner) {
  // Qt places a window's frame where it knows the frame, else the window
  // itself, whose title bar would then stand above the screen.
  if (!Framed()) corner += QPoint(Border().left(), Border().top());
  window_->move(corner);
}

QRect WindowPlacement::Room() const {
  const QScreen* screen = window_->screen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  if (!main_ || !main_->isVisible() || !main_->frameGeometry().intersects(area)) return area;
  const QRect inside = main_->frameGeometry().intersected(area);
  const std::array<QRect, 4> sides{QRect(QPoint(inside.right() + 1, area.top()), area.bottomRight()),
                                   QRect(area.topLeft(), QPoint(inside.left() - 1, area.bottom())),
                                   QRect(QPoint(area.left(), inside.bottom() + 1), area.bottomRight()),
                                   QRect(area.topLeft(), QPoint(area.right(), inside.top() - 1))};
  // A side the window cannot shrink to is no room for it, however little
  // its pages ask: placed there, it would stand out of the screen.
  const QSize least = least_().expandedTo(window_->minimumSizeHint()) + Outer(Border());
  QRect best;
  for (const QRect& side : sides)
    if (side.width() >= least.width() && side.height() >= least.height() &&
        side.width() * side.height() > best.width() * best.height())
      best = side;
  return best.isValid() ? best : area;
}

void WindowPlacement::KeepIn(const QRect& room) {
  if (room.isEmpty()) return;
  const QSize border = Outer(Border()), least = window_->minimumSizeHint();
  window_->resize(std::max(std::min(window_->width(), room.width() - border.width()), least.width()),
                  std::max(std::min(window_->height(), room.height() - border.height()), least.height()));
  const QRect frame = Frame();
  const int left = std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1));
  const int top = std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1));
  if (left != frame.left() || top != frame.top()) MoveFrameTo({left, top});
}

void WindowPlacement::Widen(int width) {
  const QRect room = Room();
  if (room.isEmpty()) return;
  width = std::max(std::min(width, room.width() - Outer(Border()).width()), window_->minimumSizeHint().width());
  if (width == window_->width()) return;
  window_->resize(width, window_->height());
  const QRect frame = Frame();
  const int over = frame.right() - room.right();
  if (over > 0) MoveFrameTo({std::max(room.left(), frame.left() - over), frame.top()});
}

}  // namespace ui
