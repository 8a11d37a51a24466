// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One calculator page of the main window: its three entry fields, seven
// result boxes and three buttons. Both pages are built, and work, through the
// same code; a TabLook holds all that tells them apart.

#include <QColor>
#include <QString>
#include <array>

#include "core/calc.h"
#include "ui/desktop.h"
#include "ui/entry_field.h"
#include "ui/result_box.h"

class QPushButton;
class QWidget;

namespace ui {

using Calculation = core::Outcome (*)(std::string_view, std::string_view, std::string_view);

// The object names of a page's controls.
struct TabNames {
  const char* titleImage;
  const char* buttonFrame;
  const char* exit;
  const char* clear;
  const char* execute;
  const char* workPanel;
  const char* amountStrip;
  const char* amountLabel;
  const char* amount;
  const char* amountUnit;
  const char* termLabel;
  const char* term;
  const char* termUnit;
  const char* rateLabel;
  const char* rate;
  const char* rateUnit;
  const char* resultsPanel;
  const char* resultsHeading;
  const char* rowsBox;
  const char* resultPrefix;  // "siyourai_" or "genzai_"
};

struct TabLook {
  Calculation calculate;
  TabNames names;
  QString panelTip;        // the navy panel's tooltip
  QColor stripColour;      // behind the amount
  QColor resultsColour;    // behind the results
  QColor amountTextColour;
  QColor rowTextColour;
  FieldKind amountKind;
  QString amountCaption;
  QString amountTip;
  QString resultsCaption;  // heading of the results
  int resultsCaptionWidth; // in twips
  QString resultsTip;
  int unitWidth;           // of the row units "円" and "％", in twips
  std::array<QString, 4> rowTips;  // the amount of each row
};

extern const TabLook kPrincipalToTotal;
extern const TabLook kTotalToPrincipal;

struct CalculatorTab {
  Calculation calculate;
  EntryField* amount;
  EntryField* years;
  EntryField* rate;
  std::array<ResultBox*, 7> results;  // the core's order: T, 12, 6, 1, 12_r, 6_r, 1_r
  QPushButton* execute;
  QPushButton* clear;
  QPushButton* exit;
};

CalculatorTab BuildCalculatorTab(QWidget* page, const TabLook& look);

// The tab's inputs through its calculation: seven texts in place, or one beep
// and nothing changed.
void Execute(const CalculatorTab& tab, const Beep& beep);

// Empties the tab, fields first; beeps first when there was nothing to empty.
void Clear(const CalculatorTab& tab, const Beep& beep);

}  // namespace ui
