// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 係数表: one of the six factors (core/factors.h) over rates (columns) and
// years (rows), as a textbook prints it; what each figure means in a
// sentence; and an amount times the printed factor, as an exam answer works
// it, beside the amount times the factor's exact value.

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/factors.h"
#include "ui/planner/plan_view.h"

namespace ui {

// As typed: percentages, whole years and yen.
struct FactorInputs {
  int factor = 0;    // in core::kFactors' order
  QString rateFrom;  // the first column's rate
  QString rateTo;    // the last's; empty for one column
  QString rateStep;  // from one column to the next; empty for 1 %
  QString years;     // the last row's term; the first is 1 year
  QString amount;    // optional
};

// The most columns of rates a table takes: a textbook's page holds ten or so.
inline constexpr int kMaxFactorColumns = 20;

struct FactorGrid {
  const core::FactorName* factor = nullptr;
  std::vector<core::Currency> rates;  // the columns, the lowest first
  std::int32_t years = 0;             // the rows: 1 ... years
  std::vector<std::vector<core::FactorValues>> values;  // [column][year − 1]
  std::optional<std::int64_t> amount;

  std::int64_t At(int row, int column) const;
};

// The table the inputs ask for, or why there is none, in a sentence.
std::variant<FactorGrid, NoFigures> ReadFactorGrid(const FactorInputs& inputs);

// The grid as the planner's pages show, copy, save and print a plan: a row
// a year, a column a rate, no chart; each cell says what it means.
PlanView FactorView(const FactorGrid& grid);

// The cell's factor, rate and term, then what it means:
// 年金終価係数 10.9497（年2％、10年）：毎年末に1円ずつ10年積み立てると10.9497円
QString CellSentence(const FactorGrid& grid, int row, int column);

// The amount times the cell's printed factor, and times its exact value;
// empty without an amount.
QString AmountLine(const FactorGrid& grid, int row, int column);

}  // namespace ui
