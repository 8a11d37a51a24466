// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/calculator_look.h"

#include "ui/widgets/colour.h"
#include "ui/widgets/refusal_text.h"

namespace ui {

// Both pages bound their term and rate alike.
const QString kTermTip = InputTip(core::Calculation::Total, core::Input::Years);
const QString kRateTip = InputTip(core::Calculation::Total, core::Input::Rate);
const QString kYieldTip = QStringLiteral("%1の利回りを表示します。");

// The names fill TabNames by position, and its members are all const char*, so two swapped strings
// would still compile and name the wrong controls. They follow the struct's order: "Picture9" goes
// to titleImage, "Command3" to exit and "siyourai_", at the end, to resultPrefix.
const TabLook kPrincipalToTotal{
    .page = core::Page::PrincipalToTotal,
    .caption = QStringLiteral("元本→元利合計"),
    .names = {"Picture9", "Shape1", "Command3", "Command2", "Command1", "Picture2", "Picture4",
              "Label1", "txtMoney", "Label5", "Label2", "txtYear", "Label7", "Label3", "txtRate",
              "Label6", "Picture11", "Label21", "Picture5", "siyourai_"},
    .panelTip = QStringLiteral("元本→元利合計を求めることが出来ます。"),
    .stripColour = colour::kSalmon,
    .resultsColour = colour::kLightBlue,
    .amountTextColour = colour::kBlack,
    .rowTextColour = colour::kRed,
    .amountKind = kPrincipalField,
    .amountCaption = QString::fromUtf8(core::QuantityOf(core::Calculation::Total, core::Input::Amount).caption),
    .amountTip = InputTip(core::Calculation::Total, core::Input::Amount),
    .resultsCaption = QStringLiteral("元利合計"),
    .resultsCaptionWidth = 1335,
    .resultsTip = QStringLiteral("元利合計を計算表示します。"),
    .unitWidth = 255,
    .rowTip = QStringLiteral("%1の元利合計を表示します。"),
};

// The mirror of the look above: the strip and results colours change places, and so do the two
// text colours. The amount's caption and tip are asked for Calculation::Principal and have to
// agree with the page member, because Execute picks the calculation by the page alone.
const TabLook kTotalToPrincipal{
    .page = core::Page::TotalToPrincipal,
    .caption = QStringLiteral("元利合計→元本"),
    .names = {"Picture10", "Shape2", "Command9", "Command8", "Command7", "Picture8", "Picture6",
              "Label40", "txtMoney_g", "Label36", "Label42", "txtYear_g", "Label38", "Label43",
              "txtRate_g", "Label39", "Picture12", "Label22", "Picture7", "genzai_"},
    .panelTip = QStringLiteral("元利合計→元本を求めることが出来ます。"),
    .stripColour = colour::kLightBlue,
    .resultsColour = colour::kSalmon,
    .amountTextColour = colour::kRed,
    .rowTextColour = colour::kBlack,
    .amountKind = kTotalField,
    .amountCaption = QString::fromUtf8(core::QuantityOf(core::Calculation::Principal, core::Input::Amount).caption),
    .amountTip = InputTip(core::Calculation::Principal, core::Input::Amount),
    .resultsCaption = QStringLiteral("元本"),
    .resultsCaptionWidth = 1095,
    .resultsTip = QStringLiteral("元本を計算表示します。"),
    .unitWidth = 375,
    .rowTip = QStringLiteral("%1での必要な元本を表示します。"),
};

QString ResultName(const TabLook& look, const core::Scheme& scheme, bool yield) {
  // Two periods a year would give 12 / 2 = 6, four would give 3. The division drops any remainder,
  // so 5 and 6 periods would both give 2 and their rows would share a name. Simple interest takes
  // "T" without dividing.
  const QString period = scheme.compounded() ? QString::number(12 / scheme.periodsPerYear)
                                             : QStringLiteral("T");
  // With the prefix "siyourai_" and the period 6, the amount box is "siyourai_6" and the yield box
  // "siyourai_6_r".
  return QLatin1String(look.names.resultPrefix) + period + (yield ? QStringLiteral("_r") : QString());
}

}  // namespace ui
