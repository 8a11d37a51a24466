// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a planner page shows, worked out by the core: a heading that says what
// the figures are, a table of the core's figure texts by year, and the
// amounts the chart draws. The table, the chart, the copy, the CSV and the
// printout are all made from one PlanView.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "core/calc.h"
#include "core/convention.h"
#include "core/savings.h"
#include "ui/planner/planner.h"

namespace ui {

struct FigureRow {
  int year = 0;  // whole years
  QStringList cells;  // the core's texts, grouped, one per column
  QString term;  // a row after a part year: its term (32年9ヶ月); empty at a year's end
  std::optional<int> age;  // the saver's in the row's plan year, where it is given
};

// What the row's heading says: 5年, the term of a part year, or 64歳.
QString RowHeading(const FigureRow& row);
// A row's term after `months`: empty at a year's end.
QString PartYearTerm(std::int32_t months);

// What a line over the figures stands for, which gives it its dash.
enum class LineLook { Target, TodaysYen, Taxable };

// One line (growth) or band (savings) of the chart, years 0 ... n.
struct ChartSeries {
  QString name;
  QList<double> yen;
  QString finalText;  // the last amount as the table would show it
  LineLook look = LineLook::Target;  // of a line over the figures
};

// None: a table alone, as a 係数表 is printed.
enum class ChartKind { Lines, StackedBands, None };

// A month marked across the chart by a dashed upright line: where NISA
// stops the deposits, where a drawdown runs out.
struct ChartMark {
  QString name;
  double year = 0;
};

// A plan's ranges of outcomes (core/risk.h) over years 0 ... n: the bands
// from the 5th to the 95th percentile and from the 25th to the 75th, and
// the median, drawn over the plan's own figures.
struct RangeBands {
  QList<double> p5, p25, p50, p75, p95;
  QString description;  // the same in words, for a screen reader
};

struct PlanView {
  QString heading;  // which figures, for which inputs
  QStringList columns;  // the figure columns' headings, after the year's
  QList<FigureRow> rows;
  ChartKind chart = ChartKind::Lines;
  QList<ChartSeries> series;  // bands from the bottom up
  QString topName;  // the balance over stacked bands
  QString topText;
  QList<ChartSeries> overlays;  // lines over the rest: a target, today's yen, a taxable account
  QList<double> pointYears;     // where each point stands, in years; none: 0, 1, 2 ...
  QList<ChartMark> marks;
  std::optional<RangeBands> ranges;
  int reachedRow = -1;          // the first row whose balance reaches the target
  int markedRow = -1;           // the row of the first mark, said in `markedNote`
  QString markedNote;
  // What each cell means in a sentence, by row and column, where the figure
  // alone does not say it; none for most tables.
  QList<QStringList> meanings;
  // The rows and the chart's points by the saver's age, not by plan year:
  // the points then stand at ages (35 at the start), the rows say 35歳.
  bool byAge = false;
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

// Deposits that change over the years (core/schedule.h), as the 積立の変更
// group holds them: texts in the core's grammar, each empty for none.
struct ScheduleInputs {
  QString raise;         // percent a year
  QString raiseYen;      // yen a year
  QString changes;       // 5:30000,10:0
  QString depositYears;
  QString lumps;         // 3:1000000
};

// How a saver's bank or broker works a plan out (core/convention.h), as
// the planner's 計算条件 hold it: texts for the amounts and percentages.
struct ConventionInputs {
  core::RateBasis basis = core::RateBasis::Nominal;
  core::Timing timing = core::Timing::End;
  QString bonus;                                  // yen each bonus month; empty for none
  QString bonusMonths = QString::fromUtf8(core::kDefaultBonusMonths);  // one or two months of the plan year
  QString fee;                                    // percent a year; empty for none
  QString inflation;                              // percent a year; empty for none
  core::Account account = core::Account::Taxable;
  core::Frequency frequency = core::Frequency::Monthly;
  ScheduleInputs schedule;  // the savings page's; none for a drawdown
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
// balance after tax too; in NISA, what a taxable account would leave after
// tax beside it, and the difference. The plan once read; its heading says
// `texts` (the answer found in place of the input sought), and the chart
// draws the target. A term found in months (`partYear`) ends on a row of
// its own after the plan's whole years.
PlanOutcome SavingsView(const SavingsInputs& texts, const core::SavingsPlan& plan,
                        std::optional<core::Currency> target, core::Taxation taxation,
                        const core::SavingsFigures* partYear = nullptr);
// The same of the page's texts, read as the plan reads them.
PlanOutcome SavingsView(const SavingsInputs& inputs, core::Taxation taxation);

// Why a plan's inputs give no figures, as the planner's pages say it, the
// deposit named as `frequency` has it.
NoFigures PlanRefusal(core::Rejected refusal, core::Calculation calculation,
                      core::Frequency frequency = core::Frequency::Monthly);

// The deposit as the table of quantities names it: 毎月の積立額, or with one
// deposit a year 毎年の積立額.
QString DepositName(core::Frequency frequency);

// A column's heading takes a line per word on screen and on paper, never
// breaking inside one: its words are parted by a space, which is kept in
// what is copied and saved, or by kWordBreak, which is not.
inline const QChar kWordBreak(0x200B);

// A plan's figure as the core names it (残高), and its column's heading in
// yen, broken where its words part (税引後\u200B残高(円)).
QString FigureName(core::Currency core::SavingsFigures::*figure);
QString FigureColumn(core::Currency core::SavingsFigures::*figure);
QString ColumnName(const QString& column);       // as copied and saved
QStringList ColumnLines(const QString& column);  // as shown and printed

// The year column's heading, and the view's: 年齢 when its rows go by age.
inline const QString kYearHeading = QStringLiteral("年");
QString YearHeading(const PlanView& view);
// How a plan is worked out, as the page and the printout say it, in the
// core's words; the default convention's without inputs.
QString Convention(const ConventionInputs& convention = {}, core::Flow flow = core::Flow::Saving);

// The convention's texts as the core reads them, kept while it reads them.
class ConventionTexts {
 public:
  explicit ConventionTexts(const ConventionInputs& in);
  ConventionTexts(const ConventionTexts&) = delete;
  ConventionTexts& operator=(const ConventionTexts&) = delete;
  const core::Convention& get() const { return convention_; }

 private:
  std::string bonus_, months_, fee_, inflation_;
  std::string raise_, raiseYen_, changes_, depositYears_, lumps_;
  core::Convention convention_;
};

// A savings page's texts as the core reads them, kept while it reads them:
// each calculation's reader over them.
class SavingsTexts {
 public:
  explicit SavingsTexts(const SavingsInputs& in);
  std::variant<core::SavingsPlan, core::Rejected> Plan() const;
  // The goal of a search: Deposit, Term or Rate.
  std::variant<core::SavingsGoal, core::Rejected> Goal(core::Calculation search) const;
  // The target, where one is given and read.
  std::optional<core::Currency> Target() const;

 private:
  // No initial sum is none at all: only the term, the rate and the amount
  // solved from are needed.
  core::InitialText Initial() const;

  std::string initial_, monthly_, years_, rate_, target_;
  ConventionTexts convention_;
};

// Texts to and from the core, figures and percentages as the views write them.
std::string StdText(const QString& text);
QString CoreText(const std::string& text);
QString YenText(core::Currency yen);
double Plotted(core::Currency yen);

}  // namespace ui
