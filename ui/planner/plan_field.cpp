// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plan_field.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "core/term.h"
#include "ui/planner/plan_view.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/figure_fit.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/refusal_text.h"
#include "ui/widgets/result_box.h"

namespace ui {

// Lays one quantity out as caption, box and unit in three grid cells, and switches the box between
// an entry and a read-only answer. Both start in the same cell of an inner grid, so SetSolved has
// only to show one and hide the other. Typing in the entry or its months emits changed, and text()
// joins the two into one term. Which widgets exist depends on the quantity: without a kind there
// is no entry, and an entry has an answer box only where it is solvable.
PlanField::PlanField(const PlanQuantity& quantity, core::Calculation calculation, bool solvable, QGridLayout* grid, int row, int column, QWidget* page,
                     const Beep& beep)
    : QObject(page) {
  caption_ = new QLabel(QString::fromUtf8(quantity.label), page);
  unit_ = new QLabel(QString::fromUtf8(quantity.unit), page);
  // The caption without its key, which a screen reader says apart.
  const QString name = caption_->text().section(QStringLiteral("(&"), 0, 0);
  // The tip with the input's range; a term's says its limit in months too
  // while its months count.
  const auto tipFor = [&](bool inMonths) {
    // With no tip of its own the text is %1 alone, which the range then fills.
    QString tip = quantity.tip ? QString::fromUtf8(quantity.tip) : QStringLiteral("%1");
    if (!quantity.input) return tip;
    tip.replace(QStringLiteral("%1"), inMonths ? TermRange(calculation) : InputRange(calculation, *quantity.input));
    if (const auto byDefault = InputDefault(calculation, *quantity.input)) tip.replace(QStringLiteral("%2"), *byDefault);
    return tip;
  };
  const QString tip = tipFor(false);
  yearsTip_ = tip;
  if (quantity.withMonths) monthsTip_ = tipFor(true);
  // As wide as the longest figure it takes, an answer as a total's.
  const int wide = QFontMetrics(page->font()).horizontalAdvance(
      QString(quantity.kind ? std::max(quantity.kind->longestText, 9) : kTotalField.longestText, QLatin1Char('0')) +
      QStringLiteral("00"));
  auto* box = box_ = new QWidget(page);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  if (quantity.kind) {
    entry_ = new EntryField(*quantity.kind, box);
    entry_->setObjectName(QString::fromLatin1(quantity.name));
    entry_->setAlignment(Qt::AlignRight);
    entry_->setMinimumWidth(wide);
    entry_->setAccessibleName(name);
    entry_->setToolTip(tip);
    connect(entry_, &EntryField::refused, this, [beep] { beep(); });
    connect(entry_, &QLineEdit::textChanged, this, &PlanField::changed);
    stack->addWidget(entry_, 0, 0);
    caption_->setBuddy(entry_);
  }
  if (quantity.withMonths) {
    // Months beside the years; more than 11 are carried into the years.
    static constexpr FieldKind kMonthsField{2, false, false, std::nullopt};
    // Takes the unit's text before unit_ is set to ヶ月 below, so the row reads years, their unit,
    // months, ヶ月.
    yearsUnit_ = new QLabel(unit_->text(), box);
    months_ = new EntryField(kMonthsField, box);
    months_->setObjectName(QString::fromLatin1(quantity.name) + QStringLiteral("Months"));
    months_->setAlignment(Qt::AlignRight);
    months_->setMinimumWidth(QFontMetrics(page->font()).horizontalAdvance(QStringLiteral("0000")));
    months_->setAccessibleName(name + QStringLiteral("の月数"));
    connect(months_, &EntryField::refused, this, [beep] { beep(); });
    connect(months_, &QLineEdit::textChanged, this, &PlanField::changed);
    stack->addWidget(yearsUnit_, 0, 1);
    stack->addWidget(months_, 0, 2);
    stack->setColumnStretch(0, 1);
    unit_->setText(QStringLiteral("ヶ月"));
    SetMonthsUsed(true, "");
  }
  if (solvable || !quantity.kind) {
    answer_ = new ResultBox(box);
    answer_->setObjectName(QString::fromLatin1(quantity.name) + (quantity.kind ? QStringLiteral("Answer") : QString()));
    answer_->setMinimumWidth(wide);
    answer_->setAccessibleName(name);
    // In the entries' size, made smaller where a long answer would not fit.
    KeepFiguresWhole({answer_}, GothicFont(14.25));
    // Spans the years, their unit and the months, since it stands in for all three.
    stack->addWidget(answer_, 0, 0, 1, months_ ? 3 : 1);
    if (quantity.kind) answer_->hide();
  }
  if (!quantity.kind) {
    caption_->setBuddy(answer_);
    // There is no entry to go back to, so SetSolved leaves such a field alone.
    solved_ = true;
  }
  unitInAnswer_ = quantity.input != core::Input::Years;
  grid->addWidget(caption_, row, column);
  grid->addWidget(box, row, column + 1);
  grid->addWidget(unit_, row, column + 2);
}

void PlanField::Rename(const QString& label) {
  if (caption_->text() == label) return;
  caption_->setText(label);
  const QString name = label.section(QStringLiteral("(&"), 0, 0);
  if (entry_) entry_->setAccessibleName(name);
  if (answer_) answer_->setAccessibleName(name);
}

// Months that are disabled or empty leave the years as typed. Otherwise both become whole months:
// 2 and 18 make 42, and empty years with 6 make 6.
QString PlanField::text() const {
  if (!entry_) return {};
  if (!months_ || !months_->isEnabled() || months_->text().isEmpty()) return entry_->text();
  // Whole months in the term's grammar, as the command line writes them.
  const int months = entry_->text().toInt() * 12 + months_->text().toInt();
  return months == 0 ? QStringLiteral("0") : QString::fromStdString(core::TermArgument(months));
}

// Months typed earlier stay in the field while it is disabled; text() skips them, and they count
// again once it is enabled. `why` is read only when `used` is false.
void PlanField::SetMonthsUsed(bool used, const char* why) {
  if (!months_) return;
  months_->setEnabled(used);
  if (entry_) entry_->setToolTip(used ? monthsTip_ : yearsTip_);
  months_->setToolTip(used ? QStringLiteral("年に足す月数、1〜11ヶ月。なくても可") : QString::fromUtf8(why));
  months_->setAccessibleDescription(used ? QString() : months_->toolTip());
}

void PlanField::SetSolved(bool solved) {
  if (!entry_ || !answer_ || solved == solved_) return;
  solved_ = solved;
  // Asked before anything is hidden, because hiding a focused widget moves the focus elsewhere.
  // The box that takes the place then gets it.
  const bool focused = (solved ? static_cast<QWidget*>(entry_) : answer_)->hasFocus();
  entry_->setVisible(!solved);
  if (months_) {
    months_->setVisible(!solved);
    yearsUnit_->setVisible(!solved);
  }
  answer_->setVisible(solved);
  caption_->setBuddy(solved ? static_cast<QWidget*>(answer_) : entry_);
  unit_->setVisible(!solved || unitInAnswer_);
  if (focused) (solved ? static_cast<QWidget*>(answer_) : entry_)->setFocus();
  // An old answer must not show again the next time this quantity is solved for.
  if (!solved) answer_->clear();
}

void PlanField::SetEnabled(bool enabled) {
  // An answer-only field has a null entry_, hence the test in the loop.
  for (QWidget* widget : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(entry_), static_cast<QWidget*>(unit_)})
    if (widget) widget->setEnabled(enabled);
}

void PlanField::SetVisible(bool visible) {
  caption_->setVisible(visible);
  unit_->setVisible(visible);
  // Hiding the parent leaves the entry's and the answer's own visibility as SetSolved set it, so
  // the right one comes back.
  box_->setVisible(visible);
}

void PlanField::ShowAnswer(const QString& answer, bool theAnswer) {
  if (!answer_) return;
  answer_->setText(answer);
  // An empty answer clears the description too, so that a screen reader is not told of an answer
  // that is gone.
  answer_->setAccessibleDescription(answer.isEmpty() || !theAnswer ? QString() : kAnswer);
}

}  // namespace ui
