// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One calculator page of the main window: its three entry fields, a row of
// result boxes for each scheme and its three buttons, built from the page's
// TabLook, and what Execute and Clear do to it.

#include <QList>
#include <array>

#include "core/calc.h"
#include "ui/main_window/calculator_look.h"
#include "ui/widgets/desktop.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/result_box.h"

class QPushButton;
class QWidget;

namespace ui {

// The boxes of one row; simple interest has no yield box.
struct RowBoxes {
  ResultBox* amount = nullptr;
  ResultBox* yield = nullptr;
};

struct CalculatorTab {
  core::Page page;
  EntryField* amount;
  EntryField* years;
  EntryField* rate;
  std::array<RowBoxes, core::kSchemes.size()> rows;  // in the order of core::kSchemes
  QPushButton* execute;
  QPushButton* clear;
  QPushButton* exit;

  QList<EntryField*> fields() const { return {amount, years, rate}; }
  // The amounts down the rows, then the yields.
  QList<ResultBox*> resultBoxes() const;
};

CalculatorTab BuildCalculatorTab(QWidget* page, const TabLook& look);

// The tab's inputs through its calculation: every figure in place, or one
// beep and nothing changed. Figures stay grey from a change of an input to
// the Execute that brings them up to date. True when figures were shown.
bool Execute(const CalculatorTab& tab, const Beep& beep);

// Empties the tab, fields first; beeps first when there was nothing to empty.
// The caret goes to the tab's amount.
void Clear(const CalculatorTab& tab, const Beep& beep);

}  // namespace ui
