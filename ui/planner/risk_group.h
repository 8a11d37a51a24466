// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// リスク: how sure a plan is, as the savings page asks it: the expected
// return (the plan's rate where empty), the risk as the standard deviation
// of a year's return (none where empty: the plan alone) and how many paths
// of returns are drawn (10,000 where empty), for the savings page or the
// drawdown page, each its own. A folding group: closed, it asks nothing.

#include <array>

#include "core/convention.h"
#include "ui/planner/folding_group.h"
#include "ui/widgets/desktop.h"

namespace ui {

class PlanField;

struct RiskInputs {
  QString expectedReturn;
  QString risk;
  QString runs;

  bool asked() const { return !risk.isEmpty(); }
  // How many paths the runs draw: an empty field stands for its row's default.
  int runCount() const;
  friend bool operator==(const RiskInputs&, const RiskInputs&) = default;
};

class RiskGroup : public FoldingGroup {
  Q_OBJECT

 public:
  RiskGroup(core::Flow flow, const Beep& beep, QWidget* parent);

  RiskInputs inputs() const;
  // The fields in the order Tab takes them.
  QList<QWidget*> controls() const;
  // What is remembered: whether it is open, and the three texts as typed.
  std::array<QString, 3> texts() const;
  void Restore(bool open, const std::array<QString, 3>& texts);

 private:
  std::array<PlanField*, 3> fields_{};
};

}  // namespace ui
