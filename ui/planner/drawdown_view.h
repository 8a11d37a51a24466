// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 取り崩し page's figures: a start balance drawn down every month under
// the convention's rate basis, timing and fee, before tax. Given the monthly
// withdrawal, how long it lasts; given the years, how much a month.

#include "ui/planner/plan_view.h"

namespace ui {

struct DrawdownInputs {
  QString start;
  QString rate;
  QString monthly;  // given when `termGiven` is false
  QString years;    // given when it is true
  bool termGiven = false;
  ConventionInputs convention;
};

struct DrawdownAnswer {
  QString answer;  // the term (53年11ヶ月, 200年以上) or the monthly withdrawal; empty for none
  PlanOutcome figures;
};

DrawdownAnswer DrawdownView(const DrawdownInputs& inputs);

// What the page and its printout say of the figures' tax.
inline const QString kBeforeTax = QStringLiteral("取り崩しの金額はすべて税引前です。");

}  // namespace ui
