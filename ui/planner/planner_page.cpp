// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/planner_page.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "ui/planner/convention_group.h"
#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"

namespace ui {
namespace {

// The panel's rows and the results' lines close together, so that the
// inputs and the figures fit a scaled screen's height side by side.
constexpr int kPanelRowSpacing = 2;

void Compact(QLayout* layout) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) grid->setVerticalSpacing(kPanelRowSpacing);
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->setSpacing(kPanelRowSpacing);
}

// A group's rows close under its title and over its bottom edge too.
void Compact(QGroupBox* group) {
  QLayout* layout = group->layout();
  if (!layout) return;
  Compact(layout);
  QMargins margins = layout->contentsMargins();
  margins.setTop(std::min(margins.top(), kPanelRowSpacing));
  margins.setBottom(std::min(margins.bottom(), kPanelRowSpacing + 1));
  layout->setContentsMargins(margins);
}

// The side panel: as narrow as its inputs allow, the results taking the
// rest of the width. Beside the results it scrolls on its own where a page
// has more inputs than the window's height holds, so that the results never
// scroll; over them, in one column, it stands whole and the page scrolls.
class PanelScroll : public QScrollArea {
 public:
  PanelScroll(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setWidget(panel);
    panel->installEventFilter(this);
  }
  void SetWhole(bool whole) {
    if (whole == whole_) return;
    whole_ = whole;
    updateGeometry();
  }
  QSize sizeHint() const override {
    return {Width(), widget()->sizeHint().height()};
  }
  QSize minimumSizeHint() const override {
    return {Width(), whole_ ? widget()->sizeHint().height() : widget()->fontMetrics().height() * 4};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The panel's inputs changed: so does the room it asks for.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  // The inputs at their narrowest, and room for the scroll bar.
  int Width() const { return widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(); }

  bool whole_ = false;
};

}  // namespace

PlannerPage::PlannerPage(QWidget* page, int stripHeight) : QWidget(page), tab_(page) {
  auto* outer = new QVBoxLayout(page);
  // A page covers the whole tab control, its strip included.
  outer->setContentsMargins(0, stripHeight, 0, 0);
  scroll_ = new QScrollArea(page);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(this);
  outer->addWidget(scroll_);
  page->installEventFilter(this);

  columns_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
  columns_->setContentsMargins(8, 4, 8, 4);
  panel_ = new QWidget;
  panelLayout_ = new QVBoxLayout(panel_);
  panelLayout_->setContentsMargins(0, 0, 0, 0);
  Compact(panelLayout_);
  // The groups stand at the top; what is left of the height goes below them.
  panelLayout_->addStretch();
  panelScroll_ = new PanelScroll(panel_, this);
  panelScroll_->setObjectName(QStringLiteral("panel"));
  panel_->installEventFilter(this);
  // A page without inputs gives the results the whole width.
  panelScroll_->hide();
  results_ = new QWidget(this);
  results_->setObjectName(QStringLiteral("results"));
  resultsLayout_ = new QVBoxLayout(results_);
  resultsLayout_->setContentsMargins(0, 0, 0, 0);
  resultsLayout_->setSpacing(kPanelRowSpacing);
  columns_->addWidget(panelScroll_);
  columns_->addWidget(results_, 1);
}

int PlannerPage::heightForWidth(int width) const {
  if (!pane_ || !twoColumns()) return QWidget::heightForWidth(width);
  // Side by side: the results wrap their lines in what the panel leaves.
  const QMargins margins = columns_->contentsMargins();
  int results = width - margins.left() - margins.right();
  if (!panelScroll_->isHidden()) results -= panelScroll_->sizeHint().width() + columns_->spacing();
  return std::max(panelScroll_->minimumSizeHint().height(), results_->heightForWidth(results)) + margins.top() +
         margins.bottom();
}

QSize PlannerPage::minimumSizeHint() const {
  // Side by side, the results' lines wrap at the width they have, not at
  // their narrowest, which a layout would reckon with.
  const QSize least = QWidget::minimumSizeHint();
  if (!pane_ || !twoColumns() || width() < least.width()) return least;
  return {least.width(), heightForWidth(width())};
}

bool PlannerPage::twoColumns() const { return columns_->direction() == QBoxLayout::LeftToRight; }

bool PlannerPage::eventFilter(QObject* watched, QEvent* event) {
  if (pane_ && watched == tab_ && event->type() == QEvent::Resize) Arrange(tab_->size());
  if (watched == panel_ && event->type() == QEvent::LayoutRequest && twoColumns() && panelScroll_->isVisible() &&
      panel_->minimumSizeHint().height() > panelScroll_->viewport()->height())
    emit panelShort();
  return QWidget::eventFilter(watched, event);
}

int PlannerPage::besideWidth() const {
  const QMargins margins = columns_->contentsMargins();
  const int panel = panelScroll_->isHidden() ? 0 : panelScroll_->minimumSizeHint().width() + columns_->spacing();
  return panel + pane_->minimumSizeHint().width() + margins.left() + margins.right();
}

void PlannerPage::Arrange(const QSize& room) {
  // Side by side on a landscape page with room for the panel beside the
  // results at their narrowest; one column on a portrait or narrow one.
  const bool two = room.width() >= room.height() && room.width() >= besideWidth();
  const auto direction = two ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  static_cast<PanelScroll*>(panelScroll_)->SetWhole(!two);
  if (columns_->direction() != direction) columns_->setDirection(direction);
}

QGridLayout* PlannerPage::AddFields() {
  auto* grid = new QGridLayout;
  // Caption, field, unit: the field takes what the panel has over.
  grid->setColumnStretch(1, 1);
  Compact(grid);
  panelLayout_->insertLayout(panelLayout_->count() - 1, grid);
  panelScroll_->show();
  return grid;
}

void PlannerPage::AddGroup(QGroupBox* group) {
  group->setParent(panel_);
  Compact(group);
  panelLayout_->insertWidget(panelLayout_->count() - 1, group);
  panelScroll_->show();
}

void PlannerPage::AddGroups(QGroupBox* first, QGroupBox* second) {
  auto* pair = new QWidget(panel_);
  auto* grid = new QGridLayout(pair);
  grid->setContentsMargins(0, 0, 0, 0);
  Compact(grid);
  for (QGroupBox* group : {first, second}) {
    group->setParent(pair);
    Compact(group);
  }
  const auto arrange = [grid, first, second] {
    const bool closed = !first->isChecked() && !second->isChecked();
    grid->removeWidget(first);
    grid->removeWidget(second);
    grid->addWidget(first, 0, 0, 1, closed ? 1 : 2);
    grid->addWidget(second, closed ? 0 : 1, closed ? 1 : 0, 1, closed ? 1 : 2);
  };
  arrange();
  for (QGroupBox* group : {first, second}) connect(group, &QGroupBox::toggled, pair, arrange);
  panelLayout_->insertWidget(panelLayout_->count() - 1, pair);
  panelScroll_->show();
}

QGridLayout* PlannerPage::AddAnswers() {
  auto* grid = new QGridLayout;
  grid->setColumnStretch(3, 1);
  resultsLayout_->addLayout(grid);
  return grid;
}

void PlannerPage::AddFigures(const char* heading, const QString& name, bool charted) {
  PhraseLabel* label = AddLine(heading);
  pane_ = new FigurePane(name, label, this, charted);
  resultsLayout_->addWidget(pane_, 1);
}

PhraseLabel* PlannerPage::AddLine(const char* name) {
  auto* label = new PhraseLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  resultsLayout_->addWidget(label);
  return label;
}

int PlannerPage::question() const { return std::max(questions_->checkedId(), 0); }

QWidget* PlannerPage::firstControl() const { return questions_->checkedButton(); }

void PlannerPage::Choose(int question) {
  if (QAbstractButton* option = questions_->button(question)) option->setChecked(true);
}

void PlannerPage::OfferQuestion(int question, bool offered) {
  if (QAbstractButton* option = questions_->button(question)) option->setEnabled(offered);
}

void PlannerPage::RenameQuestion(int question, const QString& caption) {
  if (QAbstractButton* option = questions_->button(question)) option->setText(caption);
}

void PlannerPage::AddQuestions(const char* name, const std::vector<std::pair<const char*, QString>>& options,
                               const std::function<void()>& ask) {
  auto* asked = new QGroupBox(QStringLiteral("求めるもの"), this);
  asked->setObjectName(QString::fromLatin1(name));
  // Two to a row, so that the panel stays narrow.
  auto* choices = new QGridLayout(asked);
  questions_ = new QButtonGroup(this);
  for (std::size_t q = 0; q < options.size(); ++q) {
    auto* option = new QRadioButton(options[q].second, asked);
    option->setObjectName(QString::fromLatin1(options[q].first));
    questions_->addButton(option, static_cast<int>(q));
    choices->addWidget(option, static_cast<int>(q) / 2, static_cast<int>(q) % 2);
  }
  questions_->button(0)->setChecked(true);
  connect(questions_, &QButtonGroup::idToggled, this, [ask](int, bool on) {
    if (on) ask();
  });
  AddGroup(asked);
}

void PlannerPage::MarkConventionsPlace() { conventionsAt_ = panelLayout_->count() - 1; }

void PlannerPage::PlaceConventions(ConventionGroup* conventions, core::Flow flow, const QList<QWidget*>& controls) {
  conventions->setParent(panel_);
  Compact(conventions);
  panelLayout_->insertWidget(conventionsAt_, conventions);
  conventions->SetFlow(flow);
  conventions->show();
  QList<QWidget*> chain;
  for (QAbstractButton* option : questions_->buttons()) chain << option;
  chain << controls;
  for (QWidget* control : conventions->controls()) chain << control;
  chain << pane_->chartView() << pane_->table();
  ChainTabs(chain);
}

void ChainTabs(const QList<QWidget*>& widgets) {
  for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace ui
