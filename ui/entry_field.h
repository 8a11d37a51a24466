// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A numeric entry field. Its rules make editing simple: only digits (and, in a
// rate field, points) are typed; Delete or Backspace empties the whole field;
// an amount or term is regrouped through its pattern after every change, the
// caret going back to the end, so digits are only ever added there.

#include <QLineEdit>
#include <optional>

#include "core/pattern.h"

namespace ui {

struct FieldKind {
  int longestText;  // typing and pasting stop there, group marks counted
  bool takesPoint;
  std::optional<core::Pattern> pattern;  // kept after every change
};

inline constexpr FieldKind kPrincipalField{11, false, core::kPrincipalFieldPattern};
inline constexpr FieldKind kTotalField{19, false, core::kTotalFieldPattern};
inline constexpr FieldKind kTermField{2, false, core::kTermPattern};
inline constexpr FieldKind kRateField{6, true, std::nullopt};

class EntryField : public QLineEdit {
  Q_OBJECT

 public:
  EntryField(const FieldKind& kind, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool LetsThrough(QChar typed) const;
  void Regroup();

  FieldKind kind_;
};

}  // namespace ui
