// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 取り崩し: a sum drawn down every month, or every year under 計算条件's
// 頻度, in one of the ways of withdrawing (定額, 定率, 物価連動, 期間指定).
// Given the withdrawal, how long it lasts; given the term (years and
// months), how much a withdrawal; given both, the start it needs or the
// rate. The field sought shows the answer. After tax, the withdrawal may be
// what must arrive (受取額で指定). The drawdown can continue the savings
// page's plan (積立の結果から続ける), held first if asked (据え置き): its start
// follows that plan as it changes, and the figures run through both. An age
// at the start labels the years. With a risk (リスク), how sure a fixed
// withdrawal is to last, worked out in the background.

#include <array>
#include <functional>

#include "core/calc.h"
#include "ui/planner/drawdown_view.h"
#include "ui/planner/planner_page.h"
#include "ui/planner/planner_state.h"
#include "ui/widgets/desktop.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {

class ConventionGroup;
class PlanField;
class RiskGroup;
class RiskRun;

class DrawdownPage : public PlannerPage {
  Q_OBJECT

 public:
  // `conventions`: the 計算条件 group it shares with the savings page;
  // `savedPlan` gives the savings page's plan as shown.
  DrawdownPage(QWidget* page, int stripHeight, const Beep& beep, ConventionGroup* conventions,
               std::function<SavedPlan()> savedPlan);

  // The shared 計算条件 put in its place here.
  void TakeConventions();
  // After tax, each sale pays tax on its gain over the 取得価額.
  void Refresh(core::Taxation taxation);
  QStringList Notes() const override;

  // As remembered: start, rate, withdrawal, years and the term's months as
  // typed, and what is sought (0 ... 3, as DrawdownQuestion).
  std::array<QString, 5> texts() const;
  QString costText() const;
  void RestoreCost(const QString& text);
  // Whether it continues the savings page's plan, which it then follows.
  bool continues() const;
  // The way of withdrawing, 定率's percent, the age, the continuing, its
  // hold and the net withdrawal, as remembered.
  DrawdownChoices choices() const;
  void RestoreChoices(const DrawdownChoices& choices);
  int sought() const { return question(); }
  void Restore(const std::array<QString, 5>& texts, int sought);
  // The リスク group: whether it is open, and its texts as typed.
  bool riskOpen() const;
  std::array<QString, 3> riskTexts() const;
  void RestoreRisk(bool open, const std::array<QString, 3>& texts);

 signals:
  void changed();

 private:
  DrawdownInputs inputs() const;
  void Ask();
  // The withdrawal named a month's or a year's, and the term's months
  // dimmed for yearly withdrawals, whose terms are whole years.
  void NameWithdrawal(core::Frequency frequency);
  // What must arrive can be given where a fixed sum is, sold after tax.
  bool netOffered() const;
  // What the way has no use for dimmed: 定率's percent, the inflation, and
  // the questions of a way that follows the balance; continuing, the start
  // and the cost, which the savings give; alone, the hold.
  void ShowWay();
  // The ranges of the withdrawal shown, where a risk is given, onto its figures.
  void ShowRanges(DrawdownAnswer& answer, const DrawdownInputs& in);

  Beep beep_;
  std::function<SavedPlan()> savedPlan_;
  std::array<PlanField*, 4> fields_{};
  PlanField* cost_ = nullptr;
  QComboBox* way_ = nullptr;
  PlanField* percent_ = nullptr;
  PlanField* age_ = nullptr;
  PlanField* hold_ = nullptr;
  QCheckBox* net_ = nullptr;
  QLabel* taxLine_ = nullptr;
  bool afterTax_ = false;
  QCheckBox* continues_ = nullptr;
  ConventionGroup* conventions_ = nullptr;
  QLabel* convention_ = nullptr;
  RiskGroup* risk_ = nullptr;
  RiskRun* riskRun_ = nullptr;
  QLabel* rangeLine_ = nullptr;
};

}  // namespace ui
