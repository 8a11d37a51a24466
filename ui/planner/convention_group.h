// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 計算条件: how a saver's bank or broker works a plan out, as controls (the
// monthly rate's basis, the timing, the account, a bonus and its months, a
// fee, inflation), read as a ConventionInputs.

#include <QGroupBox>
#include <array>
#include <vector>

#include "core/convention.h"
#include "ui/planner/plan_view.h"
#include "ui/widgets/desktop.h"

class QComboBox;
class QLineEdit;

namespace ui {

class EntryField;

class ConventionGroup : public QGroupBox {
  Q_OBJECT

 public:
  ConventionGroup(const Beep& beep, QWidget* parent);

  ConventionInputs inputs() const;
  // In the order Tab takes them.
  const std::vector<QWidget*>& controls() const { return controls_; }

  // The texts (bonus, bonus months, fee, inflation) and choices (basis,
  // timing, account: 0 or 1), as remembered; a text its control would not
  // take typed is passed over.
  std::array<QString, 4> texts() const;
  std::array<int, 3> choices() const;
  void Restore(const std::array<QString, 4>& texts, const std::array<int, 3>& choices);

  // For savings every control; for a drawdown, which has no bonus,
  // inflation or account, those are dimmed.
  void SetFlow(core::Flow flow);

 signals:
  void changed();

 private:
  std::array<QComboBox*, 3> choices_{};   // basis, timing, account
  std::array<QLineEdit*, 4> texts_{};     // bonus, bonus months, fee, inflation
  std::vector<QWidget*> controls_;
};

}  // namespace ui
