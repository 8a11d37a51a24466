// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 取り崩し: a sum drawn down every month. Given the withdrawal, how long it
// lasts; given the years, how much a month; given both, the start it needs
// or the rate. The field sought shows the answer. The sum can be taken from
// the savings page's final balance. With a risk (リスク), how sure it is to
// last, worked out in the background.

#include <array>
#include <functional>

#include "core/calc.h"
#include "ui/planner/planner_page.h"
#include "ui/widgets/desktop.h"

class QLabel;
class QPushButton;

namespace ui {

class ConventionGroup;
class PlanField;
class RiskGroup;
class RiskRun;
struct DrawdownAnswer;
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
  // After tax, each sale pays tax on its gain over the 取得価額.
  void Refresh(core::Taxation taxation);
  QStringList Notes() const override;

  // As remembered: start, rate, monthly withdrawal, years as typed, and
  // what is sought (0 ... 3, as DrawdownQuestion).
  std::array<QString, 4> texts() const;
  QString costText() const;
  void RestoreCost(const QString& text);
  int sought() const { return question(); }
  void Restore(const std::array<QString, 4>& texts, int sought);
  // The リスク group: whether it is open, and its texts as typed.
  bool riskOpen() const;
  std::array<QString, 3> riskTexts() const;
  void RestoreRisk(bool open, const std::array<QString, 3>& texts);

 signals:
  void changed();

 private:
  DrawdownInputs inputs() const;
  void Ask();
  void TakeSavingsResult();
  // The ranges of the withdrawal shown, where a risk is given, onto its figures.
  void ShowRanges(DrawdownAnswer& answer, const DrawdownInputs& in);

  Beep beep_;
  std::function<QString()> savingsResult_;
  std::array<PlanField*, 4> fields_{};
  PlanField* cost_ = nullptr;
  QLabel* taxLine_ = nullptr;
  bool afterTax_ = false;
  QPushButton* fromSavings_ = nullptr;
  ConventionGroup* conventions_ = nullptr;
  QLabel* convention_ = nullptr;
  RiskGroup* risk_ = nullptr;
  RiskRun* riskRun_ = nullptr;
  QLabel* rangeLine_ = nullptr;
};

}  // namespace ui
