// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every colour of the windows, by what it is, and the one way to give a
// widget one. The windows were designed in these fixed colours; the light
// palette keeps any desktop theme from mixing others in.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui::colour {

// The main window's panels and captions.
inline const QColor kFormGrey(192, 192, 192);
inline const QColor kNavy(0, 0, 128);
inline const QColor kOlive(128, 128, 0);
inline const QColor kSalmon(255, 128, 128);
inline const QColor kLightBlue(128, 128, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
// Result boxes and the Execute button's face.
inline const QColor kLightYellow(255, 255, 192);
inline const QColor kLightYellowPressed(235, 235, 170);
// Figures that belong to inputs changed since they were shown.
inline const QColor kStaleFigure(128, 128, 128);
// The same in high contrast: 6.8:1 on a result box.
inline const QColor kStaleFigureHighContrast(89, 89, 89);
// The About box's link, and red while the mouse is over it.
inline const QColor kLinkBlue(0, 0, 255);
inline const QColor kLinkHover(255, 0, 0);

// The light palette every window starts from.
inline const QColor kFace(240, 240, 240);
inline const QColor kAlternateBase(245, 245, 245);
inline const QColor kGreyText(120, 120, 120);
inline const QColor kMidlight(227, 227, 227);
inline const QColor kMid(160, 160, 160);
inline const QColor kDark(128, 128, 128);
inline const QColor kShadow(64, 64, 64);
inline const QColor kHighlight(0, 120, 215);
inline const QColor kDisabledHighlight(200, 200, 200);
inline const QColor kLinkVisited(128, 0, 128);
inline const QColor kToolTipBase(255, 255, 225);

}  // namespace ui::colour

namespace ui {

// Gives one colour role of a widget's palette a colour of its own.
inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace ui

namespace ui::colour {

// The planner's chart, in Okabe and Ito's palette, which readers with any
// of the common colour blindnesses tell apart: a line per scheme in the
// order of core::kSchemes, and the savings bands from the bottom up.
inline const QColor kChartSeries[] = {{0, 114, 178}, {213, 94, 0}, {0, 158, 115}, {204, 121, 167}};
inline const QColor kChartBands[] = {{86, 180, 233}, {0, 158, 115}, {240, 228, 66}};
inline const QColor kChartTop(0, 0, 0);
// Lines over the bands, each in a dash of its own: a target, today's yen, a
// taxable account's balance beside NISA's.
inline const QColor kChartOverlays[] = {{204, 121, 167}, {213, 94, 0}, {0, 114, 178}};
// A month marked upright across the chart, and its row in the table, in
// black on it whatever the desktop's theme.
inline const QColor kChartMark(230, 159, 0);
// The ranges of outcomes: see-through bands and their median, Okabe–Ito's
// blue, told from the lines by their fill.
inline const QColor kChartRange(0, 114, 178);
// How opaque the 5–95 % band is, and the 25–75 % band over it. In high
// contrast the bands stand at least 3:1 (WCAG's ratio for graphics) on the
// white plot, 3.3:1 and 4.0:1, and their black borders 5:1 on either.
inline constexpr int kRangeAlphas[] = {70, 110};
inline constexpr int kRangeAlphasHighContrast[] = {190, 110};
// The median over the inner band: 4.0:1 on it, and 3.9:1 in high contrast.
inline const QColor kChartMedian(0, 71, 111);
inline const QColor kChartMedianHighContrast(0, 38, 59);
inline const QColor kMarkedRow(255, 236, 204);
inline const QColor kChartGrid(208, 208, 208);
inline const QColor kChartGridHighContrast(96, 96, 96);

}  // namespace ui::colour
