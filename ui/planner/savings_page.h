// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 積立: a plan of monthly deposits, and what to solve for (求めるもの): its
// final balance, or the monthly deposit, the term or the rate that reaches
// a target. The solved quantity is a read-only answer; the table and the
// chart show the plan with it. With a risk (リスク), its ranges of outcomes
// beside it, worked out in the background.

#include <array>

#include "ui/planner/drawdown_view.h"
#include "ui/planner/planner.h"
#include "ui/planner/planner_page.h"
#include "ui/widgets/desktop.h"

class QLabel;

namespace ui {

class ConventionGroup;
class PlanField;
class RiskGroup;
class RiskRun;
class ScheduleGroup;

class SavingsPage : public PlannerPage {
  Q_OBJECT

 public:
  // `conventions`: the 計算条件 group it shares with the drawdown page.
  SavingsPage(QWidget* page, int stripHeight, const Beep& beep, const SavingsStart& start,
              ConventionGroup* conventions);

  // The shared 計算条件 put in its place here.
  void TakeConventions();
  void Refresh(core::Taxation taxation);
  QStringList Notes() const override;

  // The plan shown, its answer put in, for a drawdown to continue; or why
  // there is none.
  SavedPlan PlanShown() const;

  // As remembered: the fields' texts as typed (initial, monthly, years,
  // rate, target, the term's months) and the question (question()).
  std::array<QString, 6> texts() const;
  void Restore(const std::array<QString, 6>& texts, int question);
  // The リスク group's texts as typed.
  bool riskOpen() const;
  std::array<QString, 3> riskTexts() const;
  void RestoreRisk(bool open, const std::array<QString, 3>& texts);
  // The 積立の変更 group's, as typed.
  bool scheduleOpen() const;
  std::array<QString, 5> scheduleTexts() const;
  void RestoreSchedule(bool open, const std::array<QString, 5>& texts);
  // Whether the full runs for the inputs shown are still going.
  bool refining() const;

 signals:
  void changed();

 private:
  SavingsInputs inputs() const;
  void Ask();
  // The deposit's field and question named as often as it is made.
  void NameDeposit(core::Frequency frequency);
  // The ranges of the plan shown, where a risk is given, onto its figures.
  void ShowRanges(SavingsAnswer& answer, core::Taxation taxation);

  std::array<PlanField*, 6> fields_{};  // initial, monthly, years, rate, target, final balance
  ConventionGroup* conventions_ = nullptr;
  QLabel* convention_ = nullptr;
  QLabel* answerLine_ = nullptr;
  RiskGroup* risk_ = nullptr;
  ScheduleGroup* schedule_ = nullptr;
  RiskRun* riskRun_ = nullptr;
  QLabel* rangeLine_ = nullptr;
};

}  // namespace ui
