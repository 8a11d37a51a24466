// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a planner page shows, worked out by the core: a heading that says what
// the figures are, a table of the core's figure texts by year, and the
// amounts the chart draws. The table, the chart, the copy, the CSV and the
// printout are all made from one PlanView.

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

#include "core/calc.h"
#include "core/convention.h"
#include "ui/planner/planner.h"

namespace ui {

struct FigureRow {
  int year = 0;
  QStringList cells;  // the core's texts, grouped, one per column
};

// One line (growth) or band (savings) of the chart, years 0 ... n.
struct ChartSeries {
  QString name;
  QList<double> yen;
  QString finalText;  // the last amount as the table would show it
};

enum class ChartKind { Lines, StackedBands };

struct PlanView {
  QString heading;  // which figures, for which inputs
  QStringList columns;  // the figure columns' headings, after the year's
  QList<FigureRow> rows;
  ChartKind chart = ChartKind::Lines;
  QList<ChartSeries> series;  // bands from the bottom up
  QString topName;  // the balance over stacked bands
  QString topText;
  QList<ChartSeries> overlays;  // dashed lines over the rest: a target, today's yen
  int reachedRow = -1;          // the first row whose balance reaches the target
};

// What the row that first reaches the target says to a screen reader.
inline const QString kReachesTarget = QStringLiteral("目標額に届いた最初の年");

// What is to be entered, or why the inputs give no figures.
struct NoFigures {
  QString reason;
};

using PlanOutcome = std::variant<PlanView, NoFigures>;

// The four schemes year by year for a main-window page's inputs.
PlanOutcome GrowthView(const PageInputs& inputs, core::Taxation taxation);

// How a saver's bank or broker works a plan out (core/convention.h), as
// the planner's 計算条件 hold it: texts for the amounts and percentages.
struct ConventionInputs {
  core::RateBasis basis = core::RateBasis::Nominal;
  core::Timing timing = core::Timing::End;
  QString bonus;                                  // yen each bonus month; empty for none
  QString bonusMonths = QStringLiteral("6,12");  // one or two months of the plan year
  QString fee;                                    // percent a year; empty for none
  QString inflation;                              // percent a year; empty for none
  core::Account account = core::Account::Taxable;
};

struct SavingsInputs {
  QString initial;
  QString monthly;
  QString years;
  QString rate;
  QString target;  // optional
  ConventionInputs convention;
};

// A plan's deposited sum, balance and interest by year; after tax, its tax and
// balance after tax too.
PlanOutcome SavingsView(const SavingsInputs& inputs, core::Taxation taxation);

// The monthly deposit that reaches the target, as a sentence; empty without
// a target.
QString DepositLine(const SavingsInputs& inputs, core::Taxation taxation);

// The largest value a plan's input takes, as a reader writes it
// ("100,000,000円", "50年"); empty for one without a limit of its own.
QString PlanLimit(core::Input input);

// The year column's heading.
inline const QString kYearHeading = QStringLiteral("年");
// How a plan is worked out, as the page and the printout say it, in the
// core's words; the default convention's without inputs.
QString Convention(const ConventionInputs& convention = {});

}  // namespace ui
