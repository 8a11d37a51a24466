// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One quantity of a plan on a planner page: its caption, an entry field and
// its unit, in a row of the page's grid. Where the page solves for it, a
// read-only answer box takes the entry's place, drawn as the main window
// draws a result, and says to a screen reader that it is the answer.

#include <optional>

#include <QObject>
#include <QString>

#include "core/quantities.h"
#include "ui/widgets/desktop.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace ui {

class EntryField;
class ResultBox;
struct FieldKind;

struct PlanQuantity {
  const char* name;  // the entry's object name; the answer's adds "Answer"
  const char* label;  // the caption with its Alt key
  const char* unit;
  const FieldKind* kind;  // none: an answer only, under `name`
  std::optional<core::Input> input;  // none for an answer only
  // A tooltip of its own instead of the input's range, where %1 stands for
  // the range and %2 for what the field left empty stands for.
  const char* tip = nullptr;
  // A term in years and months: a field of months beside the years', under
  // `name` with "Months" after it.
  bool withMonths = false;
};

// What an answer box says to a screen reader.
inline const QString kAnswer = QStringLiteral("求めた答え");

class PlanField : public QObject {
  Q_OBJECT

 public:
  // At `row`, `column` of the grid: the caption, the box, the unit; the
  // input bounded as `calculation` bounds it.
  PlanField(const PlanQuantity& quantity, core::Calculation calculation, bool solvable, QGridLayout* grid, int row, int column, QWidget* page,
            const Beep& beep);

  EntryField* entry() const { return entry_; }
  ResultBox* answer() const { return answer_; }
  // What is typed, as the core reads it: a term's months added (2y6m);
  // empty for an answer only.
  QString text() const;
  // A term's months as typed; and whether they count, as a yearly plan's
  // do not, and why not.
  EntryField* months() const { return months_; }
  void SetMonthsUsed(bool used, const char* why);
  // A new caption, with its Alt key, said by the entry and the answer too.
  void Rename(const QString& label);
  // The answer box in the entry's place, or the entry back.
  void SetSolved(bool solved);
  bool solved() const { return solved_; }
  // The answer, or none (empty) while the inputs give none; a figure shown
  // beside the answer asked for is not said to be it.
  void ShowAnswer(const QString& answer, bool theAnswer = true);
  // Dimmed, caption and unit too, while the page has no use for it; or
  // hidden, where another takes its place.
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);

 signals:
  void changed();

 private:
  EntryField* entry_ = nullptr;
  EntryField* months_ = nullptr;
  QWidget* box_ = nullptr;       // the entry's, or the answer's in its place
  QLabel* yearsUnit_ = nullptr;  // between the years and the months
  ResultBox* answer_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* unit_ = nullptr;
  QString yearsTip_, monthsTip_;  // a term's tooltip in years alone, and with its months
  bool solved_ = false;
  bool unitInAnswer_ = true;  // 年 stands beside a typed term, not beside 32年9ヶ月
};

}  // namespace ui
