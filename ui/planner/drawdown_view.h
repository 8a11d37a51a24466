// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 取り崩し page's figures: a start balance drawn down under the
// convention's rate basis, timing and fee, by one of the ways of withdrawing
// (core/withdrawal_way.h), and from a taxable account, after tax, each sale
// taxed on its gain. Given the withdrawal (a month's, or a year's when
// yearly; after tax, perhaps what must arrive), how long it lasts; given the
// term, how much a withdrawal (the first, for a way whose sums follow the
// balance); given both, the start it needs or the rate
// (core/spending.h). Year by year: what is withdrawn, and after tax what is
// sold, its tax and what arrives, with what arrived in all and the balance.

#include <optional>
#include <variant>

#include "core/spending.h"
#include "core/withdrawal_way.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/savings_answer.h"

namespace ui {

// What the page solves for, in the order of its 求めるもの.
enum class DrawdownQuestion { Lasts, Withdrawal, Start, Rate };

// The savings plan a drawdown continues, its answer put in, or why the
// savings page has none.
using SavedPlan = std::variant<PlanShown, NoFigures>;

struct DrawdownInputs {
  QString start;    // given but for Start
  QString rate;     // given but for Rate
  QString monthly;  // a withdrawal, a month's or a year's as 頻度 says; given but for Withdrawal
  QString years;    // the term in years, or in years and months (2y6m); given but for Lasts
  DrawdownQuestion question = DrawdownQuestion::Lasts;
  ConventionInputs convention;
  bool afterTax = false;  // each sale pays tax on its gain over the cost
  bool net = false;       // the withdrawal given is what must arrive after tax
  QString cost;           // what of the start was paid in; empty for all of it
  core::WithdrawalWay way = core::WithdrawalWay::Fixed;  // 物価連動 rises with the convention's inflation
  QString percent;        // 定率's percent of the balance a year
  QString age;            // the saver's at the start, empty for none: the rows go by age
  // The savings the drawdown continues from their last year's end, their
  // balance the start and their deposits its cost; none for a drawdown alone.
  std::optional<SavedPlan> continues;
  QString hold;  // continued, the whole years the balance is held first, as typed; empty for none
};

// The ways whose withdrawals follow the balance, 定率 and 期間指定: they run
// over the years given, and the withdrawal is their answer.
constexpr bool FollowsBalance(core::WithdrawalWay way) {
  return way == core::WithdrawalWay::Percent || way == core::WithdrawalWay::Spread;
}

struct DrawdownAnswer {
  // The term (53年11ヶ月, 200年以上), the monthly withdrawal, the start or
  // the rate; empty for none.
  QString answer;
  PlanOutcome figures;
  QString convention;  // what the figures follow (core/spending.h); empty for none
  QString start;       // the start balance, which continued savings give
  // A drawdown alone as it was read, for its ranges; none continued.
  std::optional<core::DrawdownPlan> drawdown;
};

DrawdownAnswer DrawdownView(const DrawdownInputs& inputs);

// What the page and its printout say of the figures' tax.
inline const QString kBeforeTax = QStringLiteral("取り崩しの金額はすべて税引前です。");
inline const QString kSalesTaxed =
    QStringLiteral("売却ごとに、残高のうち取得価額を超える割合の利益に20.315％（各円未満切捨て）を課税します。");
inline const QString kNisaSales = QStringLiteral("NISAの売却に税はかかりません。");

}  // namespace ui
