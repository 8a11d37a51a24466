// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the planner remembers between runs, in the program's settings file
// under the desktop's configuration folder: the savings and drawdown pages'
// inputs, questions and conventions, the after-tax choice, the page shown,
// the window's place and size and where each page's splitter stands. A damaged or foreign file gives nothing, and
// a value of the wrong kind is passed over.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

#include "ui/planner/factor_page.h"

class QLineEdit;

class QWidget;

namespace ui {

// The 計算条件 controls' values by their keys: a choice's index as a
// number, a field's text as typed.
using ConventionValues = QMap<QString, QString>;

// The 取り崩し page's choices beside its fields.
struct DrawdownChoices {
  int way = 0;       // as core::WithdrawalWay: 定額, 定率, 物価連動, 期間指定
  QString percent;   // 定率's, as typed
  QString age;       // the saver's at the start, as typed
  bool continues = false;  // from the savings page's plan
  bool net = false;        // the withdrawal what must arrive after tax
  QString hold;            // continuing, the years held first, as typed
};

struct PlannerState {
  std::array<QString, 6> savings;  // initial, monthly, years, rate, target, the term's months, as typed
  int question = 0;                // what the savings page solves for: 0 ... 3
  bool riskOpen = false;           // its リスク group ticked open
  std::array<QString, 3> risk;     // and its expected return, risk and runs, as typed
  std::array<QString, 5> drawdown;  // start, rate, withdrawal, years, the term's months, as typed
  int drawdownQuestion = 0;         // what the drawdown page solves for: 0 ... 3
  QString drawdownCost;             // its 取得価額, as typed
  bool drawdownRiskOpen = false;    // its リスク group, as the savings page's
  std::array<QString, 3> drawdownRisk;
  DrawdownChoices drawdownChoices;
  ConventionValues conventions;
  bool afterTax = false;
  int page = 0;
  QByteArray geometry;
  bool scheduleOpen = false;          // the savings page's 積立の変更 ticked open
  std::array<QString, 5> schedule;    // its raise, raise in yen, deposit years, changes and lump sums
  FactorState factors;              // the 係数表 page's factor, texts and cell
  std::array<QByteArray, 4> splitters;
};

std::optional<PlannerState> LoadPlannerState();
// Said beside `window` when the settings cannot be written (once a run).
void SavePlannerState(const PlannerState& state, QWidget* window);

// A remembered text put back in its field only where the field would take
// it typed.
void RestoreText(QLineEdit* field, QString text);

}  // namespace ui
