// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 積立の変更: deposits that change over a plan's years (core/schedule.h), as
// the savings page asks them: a yearly raise by a percentage or by a sum,
// the years of deposits before the balance is held, and a small table of
// plan years, each with the deposit from that year on, a lump sum at its
// start, or both. A folding group: closed, it changes nothing. Rows are
// added with 追加 or Insert, edited by typing, and removed with 削除 or
// Delete.

#include <array>

#include "ui/planner/folding_group.h"
#include "ui/planner/plan_view.h"
#include "ui/widgets/desktop.h"

class QPushButton;
class QTableWidget;

namespace ui {

class PlanField;

class ScheduleGroup : public FoldingGroup {
  Q_OBJECT

 public:
  ScheduleGroup(const Beep& beep, QWidget* parent);

  // As the core reads them; none while the group is closed.
  ScheduleInputs inputs() const;
  // In the order Tab takes them.
  QList<QWidget*> controls() const;
  // What is remembered: whether it is open, and its texts (the raise, the
  // raise in yen, the deposit years, the changes, the lump sums), the
  // table's in the core's grammar (5:30000,10:0).
  std::array<QString, 5> texts() const;
  void Restore(bool open, const std::array<QString, 5>& texts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddRow();
  void RemoveRow();
  // A column's sums as the core reads them: Y:YEN, a row a year.
  QString Sums(int column) const;

  std::array<PlanField*, 3> fields_{};  // raise, raise in yen, deposit years
  QTableWidget* table_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace ui
