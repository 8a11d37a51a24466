// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_page.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QChartView>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <algorithm>

#include "ui/planner/convention_group.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"

namespace ui {

PlannerPage::PlannerPage(QWidget* page, int stripHeight) : QWidget(page) {
  auto* outer = new QVBoxLayout(page);
  // A page covers the whole tab control, its strip included.
  outer->setContentsMargins(0, stripHeight, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(this);
  outer->addWidget(scroll);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(8, 8, 8, 8);
}

void PlannerPage::AddFigures(const char* heading, const QString& name) {
  PhraseLabel* label = AddLine(heading);
  pane_ = new FigurePane(name, label, this);
  layout_->addWidget(pane_, 1);
}

PhraseLabel* PlannerPage::AddLine(const char* name) {
  auto* label = new PhraseLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  layout_->addWidget(label);
  return label;
}

int PlannerPage::question() const { return std::max(questions_->checkedId(), 0); }

QWidget* PlannerPage::firstControl() const { return questions_->checkedButton(); }

void PlannerPage::Choose(int question) {
  if (QAbstractButton* option = questions_->button(question)) option->setChecked(true);
}

void PlannerPage::AddQuestions(const char* name, const std::vector<std::pair<const char*, QString>>& options,
                               const std::function<void()>& ask) {
  auto* asked = new QGroupBox(QStringLiteral("求めるもの"), this);
  asked->setObjectName(QString::fromLatin1(name));
  auto* choices = new QHBoxLayout(asked);
  questions_ = new QButtonGroup(this);
  for (std::size_t q = 0; q < options.size(); ++q) {
    auto* option = new QRadioButton(options[q].second, asked);
    option->setObjectName(QString::fromLatin1(options[q].first));
    questions_->addButton(option, static_cast<int>(q));
    choices->addWidget(option);
  }
  choices->addStretch();
  questions_->button(0)->setChecked(true);
  connect(questions_, &QButtonGroup::idToggled, this, [ask](int, bool on) {
    if (on) ask();
  });
  layout_->addWidget(asked);
}

void PlannerPage::MarkConventionsPlace() { conventionsAt_ = layout_->count(); }

void PlannerPage::PlaceConventions(ConventionGroup* conventions, core::Flow flow, const QList<QWidget*>& controls) {
  conventions->setParent(this);
  layout_->insertWidget(conventionsAt_, conventions);
  conventions->SetFlow(flow);
  conventions->show();
  QList<QWidget*> chain;
  for (QAbstractButton* option : questions_->buttons()) chain << option;
  chain << controls;
  for (QWidget* control : conventions->controls()) chain << control;
  chain << pane_->table() << pane_->chartView();
  ChainTabs(chain);
}

void ChainTabs(const QList<QWidget*>& widgets) {
  for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace ui
