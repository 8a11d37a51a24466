// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 取り崩し page's figures: a start balance drawn down every month under
// the convention's rate basis, timing and fee, before tax. Given the monthly
// withdrawal, how long it lasts; given the years, how much a month; given
// both, the start it needs or the rate (core/spending.h).

#include "ui/planner/plan_view.h"

namespace ui {

// What the page solves for, in the order of its 求めるもの.
enum class DrawdownQuestion { Lasts, Withdrawal, Start, Rate };

struct DrawdownInputs {
  QString start;    // given but for Start
  QString rate;     // given but for Rate
  QString monthly;  // given but for Withdrawal
  QString years;    // given but for Lasts
  DrawdownQuestion question = DrawdownQuestion::Lasts;
  ConventionInputs convention;
  bool afterTax = false;  // each sale pays tax on its gain over the cost
  QString cost;           // what of the start was paid in; empty for all of it
};

struct DrawdownAnswer {
  // The term (53年11ヶ月, 200年以上), the monthly withdrawal, the start or
  // the rate; empty for none.
  QString answer;
  PlanOutcome figures;
};

DrawdownAnswer DrawdownView(const DrawdownInputs& inputs);

// What the page and its printout say of the figures' tax.
inline const QString kBeforeTax = QStringLiteral("取り崩しの金額はすべて税引前です。");
inline const QString kSalesTaxed =
    QStringLiteral("売却ごとに、残高のうち取得価額を超える割合の利益に20.315％（各円未満切捨て）を課税します。");

}  // namespace ui
