// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/schedule_group.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui/planner/plan_field.h"
#include "ui/planner/planner_state.h"
#include "ui/widgets/entry_field.h"

namespace ui {
namespace {

// Lets the user vary a plan's deposits by year, with three entry fields and a table of years, and
// turns them into the texts the core reads. Edits in either leave the group as its changed signal,
// while code that fills the table blocks the table's signals so that half-made rows are not
// reported. The buttons and the Insert and Delete keys lead to the same AddRow and RemoveRow. Sums
// writes a table column as text and SumsOf reads such text back in Restore, so their formats must
// agree. A closed group gives empty inputs but keeps its texts.
constexpr int kColumnGap = 3;

constexpr FieldKind kRaiseYenField{10, false, true, core::kPlanAmountPattern};

// Indexes kFields and fields_, sets each field's place in the grid, and gives the first three
// slots of texts() and Restore().
enum Field { kRaise, kRaiseYen, kDepositYears };

constexpr std::array<PlanQuantity, 3> kFields{{
    {"txtRaise", "年の増額率(&J)", "％", &kRateField, core::Input::Raise, "積立額を毎年前の年より増やす率（%1）"},
    {"txtRaiseYen", "年の増額(&K)", "円", &kRaiseYenField, core::Input::RaiseYen,
     "積立額を毎年前の年より増やす金額（%1）"},
    {"txtDepositYears", "積立年数(&S)", "年", &kTermField, core::Input::DepositYears,
     "積み立てる年数（%1）。その後は据え置き。なければ期間のあいだ"},
}};

// The table's columns: the plan year, the deposit from it on, a lump sum at its start.
enum Column { kYear, kChange, kLump };
// In Column order; the size of this array is also the table's column count.
const std::array<QString, 3> kColumns{QStringLiteral("年目"), QStringLiteral("積立額(円)"), QStringLiteral("一括(円)")};

// A cell is typed as a field is: digits, and an amount's group marks.
class DigitsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The cast holds because the cells are made from strings, for which the stock delegate creates
    // a line edit. A cell holding a number would get a spin box instead.
    auto* editor = static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    // Both patterns accept an empty text, so a cell can be cleared. Eleven characters are enough
    // for 100,000,000 with its marks.
    const QString digits = index.column() == kYear ? QStringLiteral("[0-9]{0,2}") : QStringLiteral("[0-9,]{0,11}");
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), editor));
    return editor;
  }
};

// "5:30000,10:0" as sums by plan year; what does not read so is passed over.
QMap<int, QString> SumsOf(const QString& text) {
  QMap<int, QString> sums;
  for (const QString& entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool year = false;
    const int at = entry.section(QLatin1Char(':'), 0, 0).toInt(&year);
    // An entry needs a whole number before its colon: "5" and ":30000" are both dropped. If a year
    // comes twice, the later sum replaces the earlier.
    if (year && entry.contains(QLatin1Char(':'))) sums[at] = entry.section(QLatin1Char(':'), 1);
  }
  return sums;
}

}  // namespace

ScheduleGroup::ScheduleGroup(const Beep& beep, QWidget* parent)
    : FoldingGroup(QStringLiteral("積立の変更(&H)"), QStringLiteral("grpSchedule"),
                   QStringLiteral("年ごとに変わる積立：増額、積立年数、計画年ごとの積立額の変更と一括"), parent) {
  QWidget* body = this->body();
  // Two fields to a row, as 計算条件 has them, the buttons beside the third
  // and the table under them: opened, the group takes little of the
  // panel's height.
  auto* grid = new QGridLayout(body);
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // Each field has three grid columns to itself, so the three start at (0,0), (0,3) and (1,0).
    // That leaves row 1 from column 3 for the buttons and row 2 for the table across all six.
    fields_[i] = new PlanField(kFields[i], core::Calculation::Savings, false, grid, static_cast<int>(i) / 2,
                               static_cast<int>(i) % 2 * 3, body, beep);
    connect(fields_[i], &PlanField::changed, this, &ScheduleGroup::changed);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  // Its longer captions in the columns' narrower gaps: opened, the group
  // asks no more of the panel's width than 計算条件 does. The buttons keep
  // the style's gap between them.
  const int buttonGap = grid->horizontalSpacing();
  // Set only after buttonGap has been read, or the buttons would get this narrow gap too.
  grid->setHorizontalSpacing(kColumnGap);
  table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), body);
  table_->setObjectName(QStringLiteral("tblSchedule"));
  table_->setAccessibleName(QStringLiteral("計画年ごとの積立額の変更と一括"));
  table_->setToolTip(QStringLiteral("その年目からの積立額（0で休止）と、その年の初めの一括。Insertで行を追加、Deleteで削除"));
  table_->setHorizontalHeaderLabels(QStringList(kColumns.begin(), kColumns.end()));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->verticalHeader()->hide();
  // Tab then leaves the table for the next control instead of walking through its cells.
  table_->setTabKeyNavigation(false);
  // The table does not take ownership of a delegate, so the parent given here is what deletes it.
  table_->setItemDelegate(new DigitsDelegate(table_));
  table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
  // Its heading and two rows at the least; more where the panel has the room.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           2 * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth());
  table_->installEventFilter(this);
  // This signal also fires when code sets an item or its alignment, which is why AddRow and
  // Restore block it.
  connect(table_, &QTableWidget::itemChanged, this, &ScheduleGroup::changed);
  grid->addWidget(table_, 2, 0, 1, 6);
  add_ = new QPushButton(QStringLiteral("追加"), body);
  add_->setObjectName(QStringLiteral("cmdAddYear"));
  add_->setAccessibleName(QStringLiteral("計画年の行を追加"));
  remove_ = new QPushButton(QStringLiteral("削除"), body);
  remove_->setObjectName(QStringLiteral("cmdRemoveYear"));
  remove_->setAccessibleName(QStringLiteral("選んだ計画年の行を削除"));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(buttonGap);
  buttons->addStretch();
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  grid->addLayout(buttons, 1, 3, 1, 3);
  connect(add_, &QPushButton::clicked, this, &ScheduleGroup::AddRow);
  connect(remove_, &QPushButton::clicked, this, &ScheduleGroup::RemoveRow);
}

// Leaves an item in each cell of the new row, which the alignment loop relies on, and reports one
// change at the end.
void ScheduleGroup::AddRow() {
  const int row = table_->rowCount();
  table_->insertRow(row);
  // The year after the last, to be typed over.
  const int last = row > 0 ? table_->item(row - 1, kYear) ? table_->item(row - 1, kYear)->text().toInt() : 0 : 1;
  // Blocks only what the table itself emits. Its model is a separate object, so the view still
  // learns of the new cells.
  table_->blockSignals(true);
  // An empty table starts at year 2, as `last` is then 1. After a row for year 5 comes 6, and
  // after a year that is blank or missing, which reads as 0, comes 1.
  table_->setItem(row, kYear, new QTableWidgetItem(QString::number(last + 1)));
  for (const Column column : {kChange, kLump}) table_->setItem(row, column, new QTableWidgetItem);
  for (int column = 0; column < table_->columnCount(); ++column)
    table_->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table_->blockSignals(false);
  table_->setFocus();
  // The deposit cell is made current so that typing goes straight into it.
  table_->setCurrentCell(row, kChange);
  emit changed();
}

void ScheduleGroup::RemoveRow() {
  const int row = table_->currentRow();
  // No cell is current, as in an empty table: nothing is removed and no change is reported.
  if (row < 0) return;
  table_->removeRow(row);
  table_->setFocus();
  // Removing a row does not fire itemChanged, so the change is reported here.
  emit changed();
}

bool ScheduleGroup::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is edited, its keys go to its editor, not here.
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) {
      AddRow();
      // True keeps the key from the table, where a key press can otherwise start an edit.
      return true;
    }
    if (key == Qt::Key_Delete) {
      RemoveRow();
      return true;
    }
  }
  return FoldingGroup::eventFilter(watched, event);
}

// Rows go out in table order, neither sorted nor merged. A row of year 5 with 30,000 and no lump
// sum gives "5:30000" for kChange and nothing for kLump.
QString ScheduleGroup::Sums(int column) const {
  QStringList sums;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* year = table_->item(row, kYear);
    const QTableWidgetItem* sum = table_->item(row, column);
    // Only an empty cell is skipped. A 0 is kept, since it pauses the deposits from that year.
    if (!sum || sum->text().isEmpty()) continue;
    // Group marks must go, because a comma separates the entries. A sum with no year is still
    // passed on, as ":30000".
    sums << (year ? year->text() : QString()) + QLatin1Char(':') + QString(sum->text()).remove(QLatin1Char(','));
  }
  return sums.join(QLatin1Char(','));
}

ScheduleInputs ScheduleGroup::inputs() const {
  if (!isChecked()) return {};
  // The changes come before the deposit years here, while texts() has them the other way round.
  return {fields_[kRaise]->text(), fields_[kRaiseYen]->text(), Sums(kChange), fields_[kDepositYears]->text(),
          Sums(kLump)};
}

QList<QWidget*> ScheduleGroup::controls() const {
  // The list holds plain widget pointers, hence the cast in a const method; the group itself comes
  // first.
  QList<QWidget*> controls{const_cast<ScheduleGroup*>(this)};
  for (const PlanField* field : fields_) controls << field->entry();
  controls << table_ << add_ << remove_;
  return controls;
}

std::array<QString, 5> ScheduleGroup::texts() const {
  // Read whether the group is open or closed, so that closing it loses nothing that was typed.
  return {fields_[kRaise]->text(), fields_[kRaiseYen]->text(), fields_[kDepositYears]->text(), Sums(kChange),
          Sums(kLump)};
}

void ScheduleGroup::Restore(bool open, const std::array<QString, 5>& texts) {
  for (std::size_t i = 0; i < fields_.size(); ++i) RestoreText(fields_[i]->entry(), texts[i]);
  const QMap<int, QString> changes = SumsOf(texts[3]), lumps = SumsOf(texts[4]);
  // One row for each year found in either text. Changes "5:30000,10:0" with lump sums "5:100000"
  // give 5, 10, 5, then 5 and 10 once sorted and made unique; unique drops only neighbours, so the
  // sort must come first.
  QList<int> years = changes.keys() + lumps.keys();
  std::sort(years.begin(), years.end());
  years.erase(std::unique(years.begin(), years.end()), years.end());
  table_->blockSignals(true);
  table_->setRowCount(0);
  for (const int year : years) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    // A year missing from one of the maps gives an empty cell there: in the example above, year 10
    // has a change of 0 and no lump sum.
    const std::array<QString, 3> cells{QString::number(year), changes.value(year), lumps.value(year)};
    for (int column = 0; column < table_->columnCount(); ++column) {
      auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  table_->blockSignals(false);
  setChecked(open);
}

}  // namespace ui
