// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 係数表: the grid of a factor chosen of the six (ui/planner/factor_view.h)
// over the rates and years asked; the cell chosen, by the arrow keys or a
// click, said in a sentence with the amount times it.

#include <QPoint>
#include <array>
#include <optional>

#include "ui/planner/factor_view.h"
#include "ui/planner/planner_page.h"
#include "ui/widgets/desktop.h"

class QComboBox;

namespace ui {

class PhraseLabel;
class PlanField;

// What the page remembers: the factor, the texts as typed (first rate, last
// rate, step, years, amount) and the cell chosen.
struct FactorState {
  bool remembered = false;  // none in a file of before the page
  int factor = 0;
  std::array<QString, 5> texts;
  QPoint cell;  // x the column, y the row
};

class FactorPage : public PlannerPage {
  Q_OBJECT

 public:
  FactorPage(QWidget* page, int stripHeight, const Beep& beep);

  void Refresh();
  QStringList Notes() const override;
  // The factor's choice, which Tab reaches first.
  QWidget* first() const;

  FactorState state() const;
  // A factor, a text or a cell the page would not take is passed over.
  void Restore(const FactorState& state);

 signals:
  void changed();

 private:
  FactorInputs inputs() const;
  // The sentence and the amount of the cell chosen.
  void ShowCell();

  QComboBox* factor_ = nullptr;
  std::array<PlanField*, 5> fields_{};
  PhraseLabel* meaning_ = nullptr;
  PhraseLabel* amount_ = nullptr;
  std::optional<FactorGrid> grid_;
  QPoint cell_;
  bool showing_ = false;  // the table filled anew, its choice not the user's
};

}  // namespace ui
