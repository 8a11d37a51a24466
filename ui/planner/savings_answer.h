// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The savings page's four questions (求めるもの): what a plan comes to, or
// the monthly deposit, the term or the rate that reaches a target. Each
// answer is the core's, and the table and the chart show the plan with it.

#include <optional>

#include "ui/planner/plan_view.h"

namespace ui {

enum class SavingsQuestion { Balance, Monthly, Term, Rate };

// A plan shown: its texts, as its heading says them, and the plan they read to.
struct PlanShown {
  SavingsInputs texts;
  core::SavingsPlan plan;
};

struct SavingsAnswer {
  QString answer;  // the solved field's text; empty while there is none
  QString line;    // the answer in a sentence, or the deposit a target needs; may be empty
  QString finalBalance;  // the plan's last balance, after tax where that is chosen
  PlanOutcome figures;
  // The plan shown, the answer put in; none for a term found in months,
  // whose last row is a part year.
  std::optional<PlanShown> plan;
};

SavingsAnswer Answer(const SavingsInputs& inputs, SavingsQuestion question, core::Taxation taxation);

}  // namespace ui
