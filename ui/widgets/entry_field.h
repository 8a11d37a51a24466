// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A numeric entry field. Its rules make editing simple: only digits (and, in a
// rate field, points) are typed; Delete or Backspace empties the whole field;
// an amount or term is regrouped through its pattern after every change, the
// caret going back to the end, so digits are only ever added there. Text put
// in by pasting or dropping is judged as if typed, and refused whole when it
// holds anything a user could not type here. Full-width digits, points and
// commas (０–９, ．, ，), as a Japanese input method types them, are taken as
// their ASCII ones, however they come. The standard editing keys (select
// all, copy, cut, paste, undo, redo) work as everywhere.

#include <QLineEdit>
#include <optional>

#include "core/pattern.h"

class QMimeData;

namespace ui {

struct FieldKind {
  int longestText;  // typing and pasting stop there, group marks counted
  bool takesPoint;  // a rate: typed points, and one in a pasted text
  bool takesGroupMarks;  // an amount: commas in a pasted text, regrouped away
  std::optional<core::Pattern> pattern;  // kept after every change
};

inline constexpr FieldKind kPrincipalField{11, false, true, core::kPrincipalFieldPattern};
inline constexpr FieldKind kTotalField{19, false, true, core::kTotalFieldPattern};
inline constexpr FieldKind kTermField{2, false, false, core::kTermPattern};
inline constexpr FieldKind kRateField{6, true, false, std::nullopt};

// The text with each full-width digit, point and comma as its ASCII one.
QString Narrowed(const QString& text);

class EntryField : public QLineEdit {
  Q_OBJECT

 public:
  EntryField(const FieldKind& kind, QWidget* parent = nullptr);

 signals:
  // A paste or drop was refused: the window answers with one beep.
  void refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool LetsThrough(QChar typed) const;
  bool TypesAll(const QString& typed) const;
  bool TakesPasted(const QString& text) const;
  // What a pasted or dropped text lands as: full-width digits as ASCII, an
  // amount's group marks left to the field to place; nothing when refused.
  std::optional<QString> Landing(const QString& text) const;
  void Paste(const QString& text);
  void Regroup();

  FieldKind kind_;
};

}  // namespace ui
