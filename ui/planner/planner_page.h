// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every page of the planner has, laid out as a dashboard: a side panel
// of inputs (求めるもの, the fields, 計算条件 and any group a page adds) and
// the results beside it (the answer and its sentence, then the figures: the
// chart over the table). Where the panel holds more than the height, it
// scrolls on its own and the results stay whole. On a portrait or narrow
// window the panel stands over the results in one column, and the page
// scrolls there if it must.
//
// A page adds its inputs top down with AddQuestions, AddFields and
// AddGroup, and what it says over the figures with AddLine.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "core/convention.h"

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QScrollArea;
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
  // The side panel beside the results, or over them.
  bool twoColumns() const;
  // The page scrolled within the tab: only where the window is too small.
  QScrollArea* scrollArea() const { return scroll_; }
  // The least width that holds the panel beside the results.
  int besideWidth() const;
  int heightForWidth(int width) const override;
  QSize minimumSizeHint() const override;

 signals:
  // The panel beside the results needs more height than it has, as when a
  // group is opened in it.
  void panelShort();

 protected:
  // Into `page`, a tab control's page whose strip takes `stripHeight`.
  PlannerPage(QWidget* page, int stripHeight);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // 求めるもの: a radio button for each (object name, caption), the first
  // chosen; `ask` runs when another is.
  void AddQuestions(const char* name, const std::vector<std::pair<const char*, QString>>& options,
                    const std::function<void()>& ask);
  // The grid a page's fields go into (PlanField), next in the panel.
  QGridLayout* AddFields();
  // A group of inputs of its own, next in the panel.
  void AddGroup(QGroupBox* group);
  // Two groups the user ticks open, next in the panel: side by side while
  // both are closed, so that they take one line, else one over the other.
  void AddGroups(QGroupBox* first, QGroupBox* second);
  // Where the shared 計算条件 go: next in the panel.
  void MarkConventionsPlace();
  // The grid of the fields the page answers with, first in the results.
  QGridLayout* AddAnswers();
  // A line of text the page says over its figures, wrapped between phrases.
  PhraseLabel* AddLine(const char* name);
  // The heading `name` and the figures under it, last in the results: the
  // chart over the table, or without `charted` the table alone.
  void AddFigures(const char* heading, const QString& name, bool charted = true);

  // A question remembered; one that is no longer there leaves the choice.
  void Choose(int question);
  // A question offered or dimmed, while the other inputs allow it or not.
  void OfferQuestion(int question, bool offered);
  // A question's caption, with its Alt key, as the inputs now name it.
  void RenameQuestion(int question, const QString& caption);
  // The shared 計算条件 in their place, for `flow`, and Tab through the
  // page: the questions, `controls`, the conventions, the figures.
  void PlaceConventions(ConventionGroup* conventions, core::Flow flow, const QList<QWidget*>& controls);

 private:
  void Arrange(const QSize& room);

  QWidget* tab_;  // the tab control's page the page fills
  QScrollArea* scroll_ = nullptr;
  QBoxLayout* columns_ = nullptr;
  QWidget* panel_ = nullptr;        // the inputs
  QScrollArea* panelScroll_ = nullptr;  // and what shows them
  QVBoxLayout* panelLayout_ = nullptr;
  QWidget* results_ = nullptr;
  QVBoxLayout* resultsLayout_;
  QButtonGroup* questions_ = nullptr;
  int conventionsAt_ = -1;
  FigurePane* pane_ = nullptr;
};

// Each widget after the one before it when Tab is pressed.
void ChainTabs(const QList<QWidget*>& widgets);

}  // namespace ui
