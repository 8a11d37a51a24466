// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every page of the planner has: its figures (a heading over a
// FigurePane) and the notes that go with them wherever they are copied or
// printed. A page's controls scroll within it on a screen too small for
// them, so that the window's buttons stay in reach at any scale.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "core/convention.h"

class QButtonGroup;
class QVBoxLayout;

namespace ui {

class ConventionGroup;
class FigurePane;
class PhraseLabel;

class PlannerPage : public QWidget {
  Q_OBJECT

 public:
  FigurePane* pane() const { return pane_; }
  // What the figures are of beyond their heading: the inputs' convention.
  virtual QStringList Notes() const { return {}; }
  // The question chosen, 0 for the first; and the control Tab reaches
  // first, its radio button.
  int question() const;
  QWidget* firstControl() const;

 protected:
  // Into `page`, a tab control's page whose strip takes `stripHeight`.
  PlannerPage(QWidget* page, int stripHeight);
  QVBoxLayout* layout() const { return layout_; }
  // The heading `name` and the figures under it, last on the page.
  void AddFigures(const char* heading, const QString& name);
  // A line of text the page says, wrapped between phrases.
  PhraseLabel* AddLine(const char* name);
  // 求めるもの: a radio button for each (object name, caption), the first
  // chosen; `ask` runs when another is.
  void AddQuestions(const char* name, const std::vector<std::pair<const char*, QString>>& options,
                    const std::function<void()>& ask);
  // A question remembered; one that is no longer there leaves the choice.
  void Choose(int question);
  // The shared 計算条件 here, after the controls so far, for `flow`, and
  // Tab through the page: the questions, `controls`, the conventions, the
  // figures.
  void PlaceConventions(ConventionGroup* conventions, core::Flow flow, const QList<QWidget*>& controls);
  // Where the conventions go: after what the page holds now.
  void MarkConventionsPlace();

 private:
  QVBoxLayout* layout_;
  QButtonGroup* questions_ = nullptr;
  int conventionsAt_ = 0;
  FigurePane* pane_ = nullptr;
};

// Each widget after the one before it when Tab is pressed.
void ChainTabs(const QList<QWidget*>& widgets);

}  // namespace ui
