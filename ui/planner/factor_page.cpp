// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/factor_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <algorithm>

#include "ui/planner/figure_pane.h"
#include "ui/planner/phrase_label.h"
#include "ui/planner/plan_field.h"
#include "ui/planner/planner_state.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/named_choice.h"

namespace ui {
namespace {

// Turns a choice of factor and five typed texts into a table of factors, and says in words what
// its chosen cell means. Edits only emit changed; the table is read and filled anew when Refresh
// is called. Refresh keeps the grid it read in grid_ and pulls cell_ inside it, and ShowCell then
// writes two lines from both, which Notes hands on. A move in the table takes the shorter way: it
// sets cell_ and calls ShowCell, with no new reading.
constexpr FieldKind kFactorAmountField{11, false, true, core::kPlanAmountPattern};

// Indexes fields_, and so must keep the order of kFields, kStarts and FactorState::texts, which
// are matched to it by position.
enum Field { kRateFrom, kRateTo, kRateStep, kYears, kAmount };

// Each with a tooltip of its own: the factors' limits are theirs, not a plan's.
constexpr std::array<PlanQuantity, 5> kFields{{
    {"txtFactorRateFrom", "年利率の始め(&R)", "％", &kRateField, std::nullopt, "最初の列の年利率、0〜50％"},
    {"txtFactorRateTo", "年利率の終わり(&O)", "％", &kRateField, std::nullopt,
     "最後の列の年利率、0〜50％。なければ一列だけ"},
    {"txtFactorRateStep", "刻み(&S)", "％", &kRateField, std::nullopt, "列から列への年利率の差。なければ1％"},
    {"txtFactorYears", "年数(&Y)", "年", &kTermField, std::nullopt, "1年から何年までの行か、1〜50年"},
    {"txtFactorAmount", "金額(&G)", "円", &kFactorAmountField, std::nullopt,
     "係数を掛ける金額、0〜100,000,000円。なくても可"},
}};

// A textbook's page: 1 to 10 % over 30 years, the cell of 2 % and 10 years chosen.
const std::array<QString, 5> kStarts{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1"),
                                     QStringLiteral("30"), QString()};
// Both count from zero: column 1 is 1 % + 1 × 1 % = 2 %, and row 9 is year 10.
constexpr QPoint kStartCell{1, 9};

}  // namespace

FactorPage::FactorPage(QWidget* page, int stripHeight, const Beep& beep)
    : PlannerPage(page, stripHeight), cell_(kStartCell) {
  QGridLayout* grid = AddFields();
  factor_ = new NamedChoice(this);
  factor_->setObjectName(QStringLiteral("cmbFactor"));
  for (const core::FactorName& factor : core::kFactors)
    factor_->addItem(QString::fromUtf8(factor.caption.data(), static_cast<qsizetype>(factor.caption.size())));
  factor_->setAccessibleName(QStringLiteral("係数"));
  auto* caption = new QLabel(QStringLiteral("係数(&K)"), this);
  caption->setBuddy(factor_);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(factor_, 0, 1, 1, 2);
  // Connected after the items are added, since the first item added makes itself current and would
  // emit changed from a page half built.
  connect(factor_, &QComboBox::currentIndexChanged, this, &FactorPage::changed);
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    auto* field = new PlanField(kFields[i], core::Calculation::Total, false, grid, static_cast<int>(i) + 1, 0, this, beep);
    // Set before the connection below, so that the starting texts are not announced as edits.
    field->entry()->setText(kStarts[i]);
    connect(field, &PlanField::changed, this, &FactorPage::changed);
    fields_[i] = field;
  }
  meaning_ = AddLine("lblFactorMeaning");
  amount_ = AddLine("lblFactorAmount");
  AddFigures("lblFactors", QStringLiteral("factors"), false);
  pane()->table()->setAccessibleName(QStringLiteral("係数表"));
  connect(pane()->table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // While Refresh fills the table, a move of the current cell is not the user's and must
            // not overwrite cell_. An invalid index has row and column −1, which ShowCell would
            // use as subscripts.
            if (showing_ || !current.isValid()) return;
            cell_ = {current.column(), current.row()};
            ShowCell();
          });

  QList<QWidget*> chain{factor_};
  for (const PlanField* field : fields_) chain << field->entry();
  chain << pane()->table();
  ChainTabs(chain);
}

QWidget* FactorPage::first() const { return factor_; }

// Filled by position: the five texts share a type, so a swapped pair would still compile.
FactorInputs FactorPage::inputs() const {
  return {factor_->currentIndex(),   fields_[kRateFrom]->text(), fields_[kRateTo]->text(),
          fields_[kRateStep]->text(), fields_[kYears]->text(),    fields_[kAmount]->text()};
}

// Without figures cell_ is left alone, so the choice returns once the inputs can be read. A
// smaller grid moves it for good: {1, 9} over 5 years becomes {1, 4}, and stays there when the
// years go back to 30.
void FactorPage::Refresh() {
  auto read = ReadFactorGrid(inputs());
  showing_ = true;
  if (const auto* none = std::get_if<NoFigures>(&read)) {
    grid_.reset();
    pane()->Show(*none);
  } else {
    grid_ = std::move(std::get<FactorGrid>(read));
    pane()->Show(FactorView(*grid_));
    // The cell chosen stays chosen, or the nearest one of a smaller table.
    cell_ = {std::min(cell_.x(), static_cast<int>(grid_->rates.size()) - 1), std::min(cell_.y(), grid_->years - 1)};
    QTableView* table = pane()->table();
    table->setCurrentIndex(table->model()->index(cell_.y(), cell_.x()));
  }
  showing_ = false;
  // Called here because the table's own handler is silent while showing_ is set; without a grid it
  // empties both lines.
  ShowCell();
}

// Needs cell_ to lie inside grid_, as the subscripts are not checked. The point is x, y but the
// functions take row, column, hence y first. An empty line is hidden.
void FactorPage::ShowCell() {
  meaning_->setText(grid_ ? CellSentence(*grid_, cell_.y(), cell_.x()) : QString());
  amount_->setText(grid_ ? AmountLine(*grid_, cell_.y(), cell_.x()) : QString());
  meaning_->setVisible(!meaning_->text().isEmpty());
  amount_->setVisible(!amount_->text().isEmpty());
}

// Goes by the text, not by visibility, which is also false while the page itself is not on screen.
QStringList FactorPage::Notes() const {
  QStringList notes;
  for (const PhraseLabel* line : {meaning_, amount_})
    if (!line->text().isEmpty()) notes << line->text();
  return notes;
}

FactorState FactorPage::state() const {
  FactorState state{true, factor_->currentIndex(), {}, cell_};
  for (std::size_t i = 0; i < fields_.size(); ++i) state.texts[i] = fields_[i]->text();
  return state;
}

// Checks the cell only against negatives: a cell beyond the table is pulled in by Refresh, which
// has to follow before the cell is shown.
void FactorPage::Restore(const FactorState& state) {
  if (!state.remembered) return;
  if (state.factor >= 0 && state.factor < factor_->count()) factor_->setCurrentIndex(state.factor);
  for (std::size_t i = 0; i < fields_.size(); ++i) RestoreText(fields_[i]->entry(), state.texts[i]);
  if (state.cell.x() >= 0 && state.cell.y() >= 0) cell_ = state.cell;
}

}  // namespace ui
