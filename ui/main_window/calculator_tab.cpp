// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/calculator_tab.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/main_window/controls.h"
#include "ui/main_window/refusal_balloon.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/figure_fit.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/refusal_text.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

// Builds the widgets of one calculator page from its TabLook and runs calculations on them.
// BuildCalculatorTab hands one CalculatorTab through the builders, which store their widgets'
// pointers in it; the stale marking is connected after them because it reads those pointers.
// Execute passes the field texts to core::Calculate and either fills the result boxes or shows a
// refusal at one field, while Clear empties fields and boxes. The stale flag of the result boxes
// ties these together: a changed field sets it on boxes holding a figure, and a successful Execute
// or a Clear takes it off.
constexpr int kFirstRowTop = 120;
// Row i starts at 120 + 600 * i twips, so the third is at 1320. A box is 375 high, which leaves
// 225 between rows. The rows box is 2535 high: a fifth row would start at 2520 and be cut off.
constexpr int kRowPitch = 600;

QString SchemeName(const core::Scheme& scheme) {
  // The length goes along with the pointer, so the conversion does not rely on a terminating null.
  return QString::fromUtf8(scheme.name.data(), static_cast<qsizetype>(scheme.name.size()));
}

// A flat face in the given colours in any style, with a dark caption.
QString ExecuteStyle() {
  // The five colour names fill %1 to %5 in the order they are passed. The pressed rule sets only
  // the background, so a focused button keeps its thicker border while it is held down.
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 2px; }"
             "QPushButton:focus { border: 2px solid %4; }"
             "QPushButton:pressed { background-color: %5; }")
      .arg(colour::kLightYellow.name(), colour::kBlack.name(), colour::kDark.name(),
           colour::kHighlight.name(), colour::kLightYellowPressed.name());
}

// The navy panel's right column: title image, and the buttons in a red frame.
void BuildButtonColumn(QWidget* panel, const TabLook& look, CalculatorTab& tab) {
  auto* title = Panel(panel, TwipRect(9480, 240, 1695, 735), colour::kNavy, false);
  auto* image = new Picture(QStringLiteral(":/images/title.png"), title);
  // The picture is a child of the title panel, so it takes the panel's rect(), which starts at
  // 0,0, and not its geometry() within the navy panel.
  image->setGeometry(title->rect());
  image->setAccessibleName(QStringLiteral("ザルミナ"));
  Name(title, look.names.titleImage, QStringLiteral("ザルミナ"));

  auto* frame = new QFrame(panel);
  frame->setGeometry(TwipRect(9480, 3480, 1695, 2055));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetColour(frame, QPalette::WindowText, colour::kRed);
  // Mouse events inside the frame go to what lies beneath it. The buttons are its siblings, not
  // its children; created after it, they stack above it and stay clickable.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  Name(frame, look.names.buttonFrame);

  tab.exit = Button(panel, TwipRect(9720, 3720, 1215, 375), QStringLiteral("終了"),
                    look.names.exit, QStringLiteral("プログラムを終了します。"));
  tab.clear = Button(panel, TwipRect(9720, 4320, 1215, 375), QStringLiteral("消去"),
                     look.names.clear, QStringLiteral("データを全て消去します。"));
  tab.execute = Button(panel, TwipRect(9720, 4920, 1215, 375), QStringLiteral("実行"),
                       look.names.execute, QStringLiteral("計算を実行します。"));
  tab.execute->setStyleSheet(ExecuteStyle());
}

// The work panel's upper half: amount strip, term and rate.
void BuildInputs(QWidget* work, const TabLook& look, CalculatorTab& tab) {
  const TabNames& names = look.names;
  auto* strip = Panel(work, TwipRect(120, 120, 8895, 615), look.stripColour, false);
  Name(strip, names.amountStrip);
  QLabel* amountLabel =
      Caption(strip, TwipRect(240, 240, 975, 255), look.amountCaption, look.amountTextColour);
  Name(amountLabel, names.amountLabel, look.amountTip);
  // Field puts the new field on its label's parent, here the strip, so the place is counted from
  // the strip's corner: top 120 is 240 in the work panel. The term and rate labels sit on the work
  // panel itself, and so do their fields.
  tab.amount =
      Field(amountLabel, TwipRect(1560, 120, 2775, 375), look.amountKind, names.amount, look.amountTip);
  Name(Caption(strip, TwipRect(4440, 240, 375, 255), QStringLiteral("円"), look.amountTextColour),
       names.amountUnit);

  QLabel* termLabel = Caption(work, TwipRect(360, 1080, 975, 255), QStringLiteral("期間"), colour::kRed);
  Name(termLabel, names.termLabel, kTermTip);
  tab.years = Field(termLabel, TwipRect(1680, 960, 2775, 375), kTermField, names.term, kTermTip);
  Name(Caption(work, TwipRect(4560, 1080, 375, 255), QStringLiteral("年"), colour::kRed), names.termUnit);

  QLabel* rateLabel = Caption(work, TwipRect(360, 1680, 975, 255), QStringLiteral("年利率"), colour::kRed);
  Name(rateLabel, names.rateLabel, kRateTip);
  tab.rate = Field(rateLabel, TwipRect(1680, 1560, 2775, 375), kRateField, names.rate, kRateTip);
  Name(Caption(work, TwipRect(4560, 1680, 375, 255), QStringLiteral("％"), colour::kRed), names.rateUnit);
}

// The work panel's lower half: a row of amounts for each scheme, with the
// compounded ones' yields.
void BuildResults(QWidget* work, const TabLook& look, CalculatorTab& tab) {
  auto* panel = Panel(work, TwipRect(120, 2160, 8895, 3135), look.resultsColour, false);
  Name(panel, look.names.resultsPanel, look.resultsTip);
  Name(Caption(panel, TwipRect(240, 120, look.resultsCaptionWidth, 255), look.resultsCaption,
               look.rowTextColour),
       look.names.resultsHeading, look.resultsTip);
  auto* rows = Panel(panel, TwipRect(600, 480, 8175, 2535), look.resultsColour, true);
  Name(rows, look.names.rowsBox);

  // The index i ties a scheme to its row: tab.rows[i] belongs to core::kSchemes[i], and Execute
  // later fills the rows by the same index.
  for (std::size_t i = 0; i < core::kSchemes.size(); ++i) {
    const core::Scheme& scheme = core::kSchemes[i];
    const int top = kFirstRowTop + kRowPitch * static_cast<int>(i);
    const QString name = SchemeName(scheme);
    const QString tip = look.rowTip.arg(name);
    Caption(rows, TwipRect(240, top + 120, 1215, 255), name, look.rowTextColour)->setToolTip(tip);
    tab.rows[i].amount = Result(rows, TwipRect(1560, top, 2775, 375), ResultName(look, scheme, false),
                                name + u' ' + look.resultsCaption, tip);
    Caption(rows, TwipRect(4440, top + 120, look.unitWidth, 255), QStringLiteral("円"),
            look.rowTextColour);
    // The row's yield pointer stays null here, which is why the code that walks the yields tests
    // it first.
    if (!scheme.compounded()) continue;

    const QString yieldTip = kYieldTip.arg(name);
    Caption(rows, TwipRect(4920, top + 120, 735, 255), QStringLiteral("利回り"),
            look.rowTextColour, Qt::AlignRight)
        ->setToolTip(yieldTip);
    tab.rows[i].yield = Result(rows, TwipRect(5760, top, 1815, 375), ResultName(look, scheme, true),
                               name + QStringLiteral(" 利回り"), yieldTip);
    Caption(rows, TwipRect(7680, top + 120, look.unitWidth, 255), QStringLiteral("％"),
            look.rowTextColour);
  }
  // Each list holds boxes of one width, 2775 twips for the amounts and 1815 for the yields.
  QList<QLineEdit*> amounts;
  QList<QLineEdit*> yields;
  for (const RowBoxes& row : tab.rows) {
    amounts << row.amount;
    if (row.yield) yields << row.yield;
  }
  KeepFiguresWhole(amounts, GothicFont(14.25));
  KeepFiguresWhole(yields, GothicFont(14.25));
}

// Once an input changes, the figures shown belong to the inputs before.
void MarkFiguresStaleOnChange(const CalculatorTab& tab) {
  // The lambdas keep their own copy of this pointer list and no reference to the tab, which is a
  // local of BuildCalculatorTab and is returned by value. The rows must therefore be filled by
  // now; a box added later would not be marked.
  const QList<ResultBox*> boxes = tab.resultBoxes();
  for (EntryField* field : tab.fields()) {
    // textChanged also fires when code changes the text, so Clear sets this off as typing does.
    // Boxes without a figure are left unmarked.
    QObject::connect(field, &QLineEdit::textChanged, field, [boxes] {
      for (ResultBox* box : boxes)
        if (!box->text().isEmpty()) box->setStale(true);
    });
  }
}

}  // namespace

QList<ResultBox*> CalculatorTab::resultBoxes() const {
  QList<ResultBox*> boxes;
  for (const RowBoxes& row : rows) boxes << row.amount;
  // A second pass keeps the yields behind all the amounts. Form1 chains its tab order from this
  // list, so a change of order here also changes the way Tab moves through the boxes.
  for (const RowBoxes& row : rows)
    if (row.yield) boxes << row.yield;
  return boxes;
}

CalculatorTab BuildCalculatorTab(QWidget* page, const TabLook& look) {
  // The braces set every pointer to null before the builders run.
  CalculatorTab tab{};
  tab.page = look.page;
  auto* panel = Panel(page, TwipRect(120, 390, 11460, 5715), colour::kNavy, true);
  panel->setToolTip(look.panelTip);
  auto* work = Panel(panel, TwipRect(120, 120, 9135, 5415), colour::kOlive, false);
  Name(work, look.names.workPanel);
  BuildInputs(work, look, tab);
  BuildResults(work, look, tab);
  BuildButtonColumn(panel, look, tab);
  MarkFiguresStaleOnChange(tab);
  return tab;
}

bool Execute(const CalculatorTab& tab, const Beep& beep) {
  const core::Outcome outcome =
      core::Calculate(tab.page, tab.amount->text().toStdString(), tab.years->text().toStdString(),
                      tab.rate->text().toStdString());
  // Null when the outcome holds a refusal. No box has been touched by then, so earlier figures
  // stay on show with whatever stale marks they had.
  const auto* results = std::get_if<core::Results>(&outcome);
  if (results == nullptr) {
    beep();
    const core::Rejected refusal = std::get<core::Rejected>(outcome);
    // An input other than Years or Rate falls through to the amount field.
    EntryField* field = refusal.input == core::Input::Years  ? tab.years
                        : refusal.input == core::Input::Rate ? tab.rate
                                                             : tab.amount;
    ShowRefusal(field, RefusalText(refusal, core::CalculationOf(tab.page)));
    return false;
  }
  // Row i of the results goes to row i of the page, so core must answer in the order of
  // core::kSchemes.
  for (std::size_t i = 0; i < tab.rows.size(); ++i) {
    const core::Row& row = results->rows[i];
    tab.rows[i].amount->setText(QString::fromStdString(row.amountText));
    if (tab.rows[i].yield) tab.rows[i].yield->setText(QString::fromStdString(row.yieldText));
  }
  for (ResultBox* box : tab.resultBoxes()) box->setStale(false);
  return true;
}

void Clear(const CalculatorTab& tab, const Beep& beep) {
  const QList<EntryField*> fields = tab.fields();
  const QList<ResultBox*> boxes = tab.resultBoxes();
  // Judged before anything is cleared. The boxes count too: with empty fields but figures still
  // shown there is something to empty, and no beep.
  const bool empty =
      std::all_of(fields.begin(), fields.end(), [](EntryField* f) { return f->text().isEmpty(); }) &&
      std::all_of(boxes.begin(), boxes.end(), [](ResultBox* box) { return box->text().isEmpty(); });
  if (empty) beep();
  // Emptying a filled field marks the boxes that still hold figures as stale. The loop over the
  // boxes has to come afterwards to take that mark off again.
  for (EntryField* field : fields) field->clear();
  for (ResultBox* box : boxes) {
    box->clear();
    box->setStale(false);
  }
  tab.amount->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
