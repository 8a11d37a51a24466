// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calculator_tab.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/colour.h"
#include "ui/press_on_enter.h"
#include "ui/result_box.h"
#include "ui/twips.h"

namespace ui {
namespace {

// Builds a calculator page and does the work of its Execute and Clear buttons. BuildCalculatorTab
// nests coloured panels and passes one CalculatorTab through three builders, which place the
// inputs, results and buttons and store pointers to the controls used later. Positions are in
// twips from the parent panel's corner, while texts, colours, object names and the calculation
// come from a TabLook, so the pages differ only by data. Execute sends the three field texts to
// the calculation and fills the seven boxes, or beeps. Parent widgets own the controls; a
// CalculatorTab only points to them.
const QColor kNavy(0, 0, 128);
const QColor kOlive(128, 128, 0);
const QColor kSalmon(255, 128, 128);
const QColor kLightBlue(128, 128, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

const QString kTermTip = QStringLiteral("最長30年まで入力できます。");
const QString kRateTip = QStringLiteral("最高50％まで入力できます。");
// Indexed by row, like kRowTops and a TabLook's rowTips, so the three must keep the same order.
const std::array<QString, 4> kRowNames{QStringLiteral("単利"), QStringLiteral("一年複利"),
                                       QStringLiteral("半年複利"), QStringLiteral("一ヶ月複利")};
// Simple interest has no entry, so row 1 reads index 0.
const std::array<QString, 3> kYieldTips{QStringLiteral("一年複利の利回りを表示します。"),
                                        QStringLiteral("半年複利の利回りを表示します。"),
                                        QStringLiteral("一ヶ月複利の利回りを表示します。")};
// Name suffixes of the result boxes, in the core's order.
const std::array<const char*, 7> kResultSuffixes{"T", "12", "6", "1", "12_r", "6_r", "1_r"};
// Tops in twips within the rows box, 600 apart. The array's length also sets how many rows
// BuildResults makes.
constexpr std::array<int, 4> kRowTops{120, 720, 1320, 1920};

void Name(QWidget* widget, const char* name, const QString& tip = {}) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setToolTip(tip);
}

QFrame* Panel(QWidget* parent, QRect place, QColor colour, bool sunken) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(place);
  // A child widget fills no background of its own by default; without this the colour set next
  // would not show.
  panel->setAutoFillBackground(true);
  SetColour(panel, QPalette::Window, colour);
  // The two-pixel edge is drawn inside the panel's rectangle, and children still count their
  // position from its outer corner.
  if (sunken) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
  }
  return panel;
}

QLabel* Caption(QWidget* parent, QRect place, const QString& text, QColor colour,
                Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(GothicFont(12));
  // The caller chooses only the horizontal side; the text is centred vertically in either case.
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetColour(label, QPalette::WindowText, colour);
  return label;
}

QPushButton* Button(QWidget* parent, QRect place, const QString& caption, const char* name,
                    const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  button->setFont(GothicFont(12));
  button->setAutoDefault(false);
  PressOnEnter(button);
  Name(button, name, tip);
  return button;
}

// A field beside its caption, which labels it for a screen reader too.
EntryField* Field(QLabel* caption, QRect place, const FieldKind& kind, const char* name,
                  const QString& tip) {
  // The field becomes a sibling of its caption, so both rectangles are measured from the same
  // panel.
  auto* field = new EntryField(kind, caption->parentWidget());
  field->setGeometry(place);
  field->setAccessibleName(caption->text());
  // The captions hold no '&', so the buddy link adds no shortcut key.
  caption->setBuddy(field);
  Name(field, name, tip);
  return field;
}

// A result box, named by its row and column for a screen reader; the figure
// is its text.
ResultBox* Result(QWidget* parent, QRect place, const QByteArray& name, const QString& rowAndColumn,
                  const QString& tip) {
  auto* box = new ResultBox(parent);
  box->setGeometry(place);
  box->setAccessibleName(rowAndColumn);
  // The name's bytes need to live only until this call returns, since fromLatin1 copies them;
  // BuildResults passes a temporary.
  Name(box, name.constData(), tip);
  return box;
}

// The navy panel's right column: title image, and the buttons in a red frame.
void BuildButtonColumn(QWidget* panel, const TabLook& look, CalculatorTab& tab) {
  auto* title = Panel(panel, TwipRect(9480, 240, 1695, 735), kNavy, false);
  auto* image = new QLabel(title);
  image->setPixmap(QPixmap(QStringLiteral(":/images/title.png")));
  // The label fills the title panel and the pixmap is not scaled: from the top left corner, a
  // larger image is cut and a smaller one leaves navy showing.
  image->setGeometry(title->rect());
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setAccessibleName(QStringLiteral("ザルミナ"));
  Name(title, look.names.titleImage, QStringLiteral("ザルミナ"));

  auto* frame = new QFrame(panel);
  frame->setGeometry(TwipRect(9480, 3480, 1695, 2055));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  // A plain box frame draws its line in the WindowText colour, so this is what makes it red.
  SetColour(frame, QPalette::WindowText, kRed);
  // The attribute also shuts out mouse events for a widget's children, so the buttons must stay
  // children of the panel, not of this frame. They are created after it and so lie above it: the
  // frame spans 3480 to 5535 twips down, the buttons 3720 to 5295.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  Name(frame, look.names.buttonFrame);

  tab.exit = Button(panel, TwipRect(9720, 3720, 1215, 375), QStringLiteral("終了"),
                    look.names.exit, QStringLiteral("プログラムを終了します。"));
  tab.clear = Button(panel, TwipRect(9720, 4320, 1215, 375), QStringLiteral("消去"),
                     look.names.clear, QStringLiteral("データを全て消去します。"));
  tab.execute = Button(panel, TwipRect(9720, 4920, 1215, 375), QStringLiteral("実行"),
                       look.names.execute, QStringLiteral("計算を実行します。"));
  // A flat light-yellow face in any style, with a dark caption.
  tab.execute->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: rgb(255, 255, 192); color: black;"
      " border: 1px solid rgb(128, 128, 128); border-radius: 2px; }"
      "QPushButton:focus { border: 2px solid rgb(0, 120, 215); }"
      "QPushButton:pressed { background-color: rgb(235, 235, 170); }"));
}

// The work panel's upper half: amount strip, term and rate.
void BuildInputs(QWidget* work, const TabLook& look, CalculatorTab& tab) {
  const TabNames& names = look.names;
  // The strip's corner is at 120, 120 of the work panel, so positions inside it are 120 less than
  // those of the rows below. The amount field at 1560 thus lines up with the term and rate fields
  // at 1680.
  auto* strip = Panel(work, TwipRect(120, 120, 8895, 615), look.stripColour, false);
  Name(strip, names.amountStrip);
  QLabel* amountLabel =
      Caption(strip, TwipRect(240, 240, 975, 255), look.amountCaption, look.amountTextColour);
  Name(amountLabel, names.amountLabel, look.amountTip);
  tab.amount =
      Field(amountLabel, TwipRect(1560, 120, 2775, 375), look.amountKind, names.amount, look.amountTip);
  Name(Caption(strip, TwipRect(4440, 240, 375, 255), QStringLiteral("円"), look.amountTextColour),
       names.amountUnit);

  QLabel* termLabel = Caption(work, TwipRect(360, 1080, 975, 255), QStringLiteral("期間"), kRed);
  Name(termLabel, names.termLabel, kTermTip);
  tab.years = Field(termLabel, TwipRect(1680, 960, 2775, 375), kTermField, names.term, kTermTip);
  Name(Caption(work, TwipRect(4560, 1080, 375, 255), QStringLiteral("年"), kRed), names.termUnit);

  QLabel* rateLabel = Caption(work, TwipRect(360, 1680, 975, 255), QStringLiteral("年利率"), kRed);
  Name(rateLabel, names.rateLabel, kRateTip);
  tab.rate = Field(rateLabel, TwipRect(1680, 1560, 2775, 375), kRateField, names.rate, kRateTip);
  Name(Caption(work, TwipRect(4560, 1680, 375, 255), QStringLiteral("％"), kRed), names.rateUnit);
}

// The work panel's lower half: four rows of amounts, three with yields.
void BuildResults(QWidget* work, const TabLook& look, CalculatorTab& tab) {
  auto* panel = Panel(work, TwipRect(120, 2160, 8895, 3135), look.resultsColour, false);
  Name(panel, look.names.resultsPanel, look.resultsTip);
  Name(Caption(panel, TwipRect(240, 120, look.resultsCaptionWidth, 255), look.resultsCaption,
               look.rowTextColour),
       look.names.resultsHeading, look.resultsTip);
  auto* rows = Panel(panel, TwipRect(600, 480, 8175, 2535), look.resultsColour, true);
  Name(rows, look.names.rowsBox);

  // Index 4 with the prefix "siyourai_" gives "siyourai_12_r"; index 0 gives "siyourai_T".
  const auto resultName = [&](std::size_t index) {
    return QByteArray(look.names.resultPrefix) + kResultSuffixes[index];
  };
  // Row r fills results[r] with its amount and, from row 1 on, results[r + 3] with its yield. Row
  // 2 fills 2 and 5, so the four rows together set indexes 0 to 6 once each, in the order Execute
  // relies on.
  for (std::size_t row = 0; row < kRowTops.size(); ++row) {
    const int top = kRowTops[row];
    const QString& tip = look.rowTips[row];
    // A caption starts 120 below the row's top and is 255 high, so it ends level with the box,
    // which is 375 high.
    Caption(rows, TwipRect(240, top + 120, 1215, 255), kRowNames[row], look.rowTextColour)
        ->setToolTip(tip);
    tab.results[row] = Result(rows, TwipRect(1560, top, 2775, 375), resultName(row),
                              kRowNames[row] + u' ' + look.resultsCaption, tip);
    // Even the wider unit of 375 ends at 4815, short of the yield caption at 4920.
    Caption(rows, TwipRect(4440, top + 120, look.unitWidth, 255), QStringLiteral("円"),
            look.rowTextColour);
    if (row == 0) continue;  // simple interest has no yield

    // Row 0 has already gone on to the next turn, so the unsigned row - 1 cannot wrap round.
    const QString& yieldTip = kYieldTips[row - 1];
    Caption(rows, TwipRect(4920, top + 120, 735, 255), QStringLiteral("利回り"),
            look.rowTextColour, Qt::AlignRight)
        ->setToolTip(yieldTip);
    tab.results[row + 3] = Result(rows, TwipRect(5760, top, 1815, 375), resultName(row + 3),
                                  kRowNames[row] + QStringLiteral(" 利回り"), yieldTip);
    Caption(rows, TwipRect(7680, top + 120, look.unitWidth, 255), QStringLiteral("％"),
            look.rowTextColour);
  }
}

}  // namespace

// The names are filled by position in TabNames' order, and all are plain strings, so the compiler
// would not notice two swapped. The header's extern declaration gives this const object external
// linkage, which Form1 needs. The limit in amountTip, 100,000,000, is 11 characters with its
// commas, exactly what kPrincipalField takes.
const TabLook kPrincipalToTotal{
    .calculate = &core::CalcSiyourai,
    .names = {"Picture9", "Shape1", "Command3", "Command2", "Command1", "Picture2", "Picture4",
              "Label1", "txtMoney", "Label5", "Label2", "txtYear", "Label7", "Label3", "txtRate",
              "Label6", "Picture11", "Label21", "Picture5", "siyourai_"},
    .panelTip = QStringLiteral("元本→元利合計を求めることが出来ます。"),
    .stripColour = kSalmon,
    .resultsColour = kLightBlue,
    .amountTextColour = kBlack,
    .rowTextColour = kRed,
    .amountKind = kPrincipalField,
    .amountCaption = QStringLiteral("元本"),
    .amountTip = QStringLiteral("最高一億円まで入力できます。"),
    .resultsCaption = QStringLiteral("元利合計"),
    .resultsCaptionWidth = 1335,
    .resultsTip = QStringLiteral("元利合計を計算表示します。"),
    .unitWidth = 255,
    .rowTips = {QStringLiteral("単利の元利合計を表示します。"),
                QStringLiteral("一年複利の元利合計を表示します。"),
                QStringLiteral("半年複利の元利合計を表示します。"),
                QStringLiteral("一ヶ月複利の元利合計を表示します。")},
};

// The reverse page: strip and results swap colours, and so do the two text colours. The limit in
// amountTip, 241,188,227,426,903, is 19 characters with its commas, exactly what kTotalField
// takes.
const TabLook kTotalToPrincipal{
    .calculate = &core::CalcGenzai,
    .names = {"Picture10", "Shape2", "Command9", "Command8", "Command7", "Picture8", "Picture6",
              "Label40", "txtMoney_g", "Label36", "Label42", "txtYear_g", "Label38", "Label43",
              "txtRate_g", "Label39", "Picture12", "Label22", "Picture7", "genzai_"},
    .panelTip = QStringLiteral("元利合計→元本を求めることが出来ます。"),
    .stripColour = kLightBlue,
    .resultsColour = kSalmon,
    .amountTextColour = kRed,
    .rowTextColour = kBlack,
    .amountKind = kTotalField,
    .amountCaption = QStringLiteral("元利合計"),
    .amountTip = QStringLiteral("最高241,188,227,426,903円まで入力できます。"),
    .resultsCaption = QStringLiteral("元本"),
    .resultsCaptionWidth = 1095,
    .resultsTip = QStringLiteral("元本を計算表示します。"),
    .unitWidth = 375,
    .rowTips = {QStringLiteral("単利での必要な元本を表示します。"),
                QStringLiteral("一年複利での必要な元本を表示します。"),
                QStringLiteral("半年複利での必要な元本を表示します。"),
                QStringLiteral("一ヶ月複利での必要な元本を表示します。")},
};

CalculatorTab BuildCalculatorTab(QWidget* page, const TabLook& look) {
  // The braces start every pointer at null; each builder below fills its own share, and together
  // they set them all.
  CalculatorTab tab{};
  tab.calculate = look.calculate;
  auto* panel = Panel(page, TwipRect(120, 390, 11460, 5715), kNavy, true);
  panel->setToolTip(look.panelTip);
  // The work panel ends at 120 + 9135 = 9255, which leaves room for the button column at 9480.
  auto* work = Panel(panel, TwipRect(120, 120, 9135, 5415), kOlive, false);
  Name(work, look.names.workPanel);
  BuildInputs(work, look, tab);
  BuildResults(work, look, tab);
  BuildButtonColumn(panel, look, tab);
  return tab;
}

void Execute(const CalculatorTab& tab, const Beep& beep) {
  // The texts go in with their group marks. The calculation's string_view parameters look into
  // temporary strings that live only until this statement ends, so it must not keep them or return
  // views of them.
  const core::Outcome outcome = tab.calculate(tab.amount->text().toStdString(),
                                              tab.years->text().toStdString(),
                                              tab.rate->text().toStdString());
  // This test must come before the loop, which reads the texts out of the outcome. Returning here
  // leaves the results of an earlier calculation on show.
  if (outcome == core::Rejected) {
    beep();
    return;
  }
  for (std::size_t i = 0; i < tab.results.size(); ++i)
    tab.results[i]->setText(QString::fromStdString((*outcome)[i]));
}

void Clear(const CalculatorTab& tab, const Beep& beep) {
  const std::array<QLineEdit*, 3> fields{tab.amount, tab.years, tab.rate};
  // Worked out before anything is emptied, or it would be true each time. One remaining text is
  // enough to make it false, such as a rate typed alone or a result whose fields were emptied by
  // hand.
  const bool empty =
      std::all_of(fields.begin(), fields.end(), [](QLineEdit* f) { return f->text().isEmpty(); }) &&
      std::all_of(tab.results.begin(), tab.results.end(),
                  [](ResultBox* box) { return box->text().isEmpty(); });
  // There is no return after the beep; clearing empty controls changes no text.
  if (empty) beep();
  for (QLineEdit* field : fields) field->clear();
  for (ResultBox* box : tab.results) box->clear();
}

}  // namespace ui
