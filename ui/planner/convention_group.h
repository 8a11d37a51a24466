// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 計算条件: how a saver's bank or broker works a plan out, as controls (the
// monthly rate's basis, the timing, the account, a bonus and its months, a
// fee, inflation), read as a ConventionInputs. Each control is one row of a
// table that gives its settings key and the member it sets.

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <vector>

#include "core/convention.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/planner_state.h"
#include "ui/widgets/desktop.h"

namespace ui {

class ConventionGroup : public QGroupBox {
  Q_OBJECT

 public:
  ConventionGroup(const Beep& beep, QWidget* parent);

  // The keys the controls are remembered under, in the order of the controls.
  static QStringList Keys();

  ConventionInputs inputs() const;
  // In the order Tab takes them.
  const std::vector<QWidget*>& controls() const { return controls_; }

  ConventionValues values() const;
  // A value its control would not take (a choice it lacks, a text it would
  // not take typed) or no value at all is passed over.
  void Restore(const ConventionValues& values);

  // For savings every control; a drawdown, which has no bonus, goes
  // without it. Deposits or withdrawals once a year dim the monthly rate
  // and the bonus, saying why, and time by the plan year.
  void SetFlow(core::Flow flow);
  // The inflation dimmed while a drawdown has no use for it: only 物価連動 has.
  void SetInflationUsed(bool used);

 signals:
  void changed();

 private:
  std::vector<QWidget*> controls_;  // one for each row, in the table's order
  std::vector<QLabel*> labels_;     // their captions
  std::vector<QLabel*> units_;      // and units, where they have one
  std::vector<QString> tips_;       // and their tooltips
  core::Flow flow_ = core::Flow::Saving;

  void Follow();
};

}  // namespace ui
