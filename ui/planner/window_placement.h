// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the planner stands and how large it is: beside the main window
// where the screen has room for it, never larger than its room nor out of
// it, and grown to show its widest table whole. The window manager's frame
// is reckoned as it frames the main window until it has framed this one;
// the window is placed again once it has.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace ui {

class WindowPlacement {
 public:
  // `least` gives the window's size with every page whole, unscrolled.
  WindowPlacement(QWidget* window, const QWidget* mainWindow, std::function<QSize()> least);

  // The largest part of the screen beside the main window that holds the
  // window at its least; the whole screen where none does.
  QRect Room() const;
  // Never wider or taller than `room`, and in it, its top left corner first.
  void KeepIn(const QRect& room);
  // `width` wide as far as the room allows, moved back in where it grew out.
  void Widen(int width);
  // Whether the window manager has framed the window yet.
  bool Framed() const;
  // Whether the window, its frame included, stands inside its room.
  bool InRoom() const;

 private:
  QMargins Border() const;
  QRect Frame() const;
  void MoveFrameTo(QPoint corner);

  QWidget* window_;
  const QWidget* main_;
  std::function<QSize()> least_;
};

}  // namespace ui
