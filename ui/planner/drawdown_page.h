// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 取り崩し: a sum drawn down every month. Given the withdrawal, how long it
// lasts; given the years, how much a month; the other field is the answer.
// The sum can be taken from the savings page's final balance.

#include <array>
#include <functional>

#include "ui/planner/planner_page.h"
#include "ui/widgets/desktop.h"

class QLabel;
class QPushButton;

namespace ui {

class ConventionGroup;
class PlanField;
struct DrawdownInputs;

class DrawdownPage : public PlannerPage {
  Q_OBJECT

 public:
  // `conventions`: the 計算条件 group it shares with the savings page;
  // `savingsResult` gives the savings page's final balance, or nothing.
  DrawdownPage(QWidget* page, int stripHeight, const Beep& beep, ConventionGroup* conventions,
               std::function<QString()> savingsResult);

  // The shared 計算条件 put in its place here.
  void TakeConventions();
  void Refresh();
  QStringList Notes() const override;

  // As remembered: start, rate, monthly withdrawal, years as typed, and
  // whether the years are given.
  std::array<QString, 4> texts() const;
  bool termGiven() const;
  void Restore(const std::array<QString, 4>& texts, bool termGiven);

 signals:
  void changed();

 private:
  DrawdownInputs inputs() const;
  void Ask();
  void TakeSavingsResult();

  Beep beep_;
  std::function<QString()> savingsResult_;
  std::array<PlanField*, 4> fields_{};
  QPushButton* fromSavings_ = nullptr;
  ConventionGroup* conventions_ = nullptr;
  QLabel* convention_ = nullptr;
};

}  // namespace ui
