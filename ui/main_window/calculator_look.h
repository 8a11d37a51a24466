// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// All that tells the main window's two calculator pages apart: the names of
// their controls, their colours and their texts. Both pages are built and
// work through the same code.

#include <QColor>
#include <QString>

#include "core/calc.h"
#include "ui/widgets/entry_field.h"

namespace ui {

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
  core::Page page;
  QString caption;         // on the page's tab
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
  QString rowTip;          // a row's amount, "%1" standing for the scheme's name
};

extern const TabLook kPrincipalToTotal;
extern const TabLook kTotalToPrincipal;

// Tooltips both pages share.
extern const QString kTermTip;
extern const QString kRateTip;
extern const QString kYieldTip;  // "%1" stands for the scheme's name

// The object name of a row's result box: the page's prefix, "T" for simple
// interest or the months of a compounding period, and "_r" for the yield.
QString ResultName(const TabLook& look, const core::Scheme& scheme, bool yield);

}  // namespace ui
