// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/figure_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace ui {
namespace {

// What QLineEdit keeps clear inside its contents: two pixels each side, one
// above and below, and a pixel for the caret.
constexpr int kSideMargin = 2;
constexpr int kCaretWidth = 1;
constexpr int kSmallestPixels = 6;

// All the characters a figure is made of.
const QString kFigureCharacters = QStringLiteral("0123456789,.");

QRect TextArea(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

// The figure's room across: the text area less QLineEdit's margins and caret.
QRect InnerArea(const QLineEdit* box) {
  const QMargins sides(box->textMargins().left(), 0, box->textMargins().right(), 0);
  return TextArea(box).marginsRemoved(sides);
}

// The largest size, down from the designed one, in which the box's text fits.
int FittingPixels(const QLineEdit* box, const QFont& designed) {
  const int width = InnerArea(box).width() - 2 * kSideMargin - kCaretWidth;
  QFont font = designed;
  int pixels = designed.pixelSize();
  for (; pixels > kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(box->text()) <= width) break;
  }
  return pixels;
}

// Shows the box's text at this size, its ink centred up and down.
void Show(QLineEdit* box, const QFont& font) {
  if (box->font() != font) box->setFont(font);
  const QRect inner = InnerArea(box);
  const QMargins sides(box->textMargins().left(), 0, box->textMargins().right(), 0);

  // QLineEdit centres the font's whole line, which in some faces is taller
  // than the box. Centre the figure's own ink instead, by moving the area the
  // line is centred in (and clipped to) up or down, never making it smaller.
  const QFontMetrics metrics(font);
  const QRect ink = metrics.tightBoundingRect(kFigureCharacters);
  const auto baselineIn = [&](int top, int height) {
    return top + (height - metrics.height() + 1) / 2 + metrics.ascent();
  };
  const int wanted = inner.top() + (inner.height() - ink.height()) / 2 - ink.top();
  const int shift = wanted - baselineIn(inner.top(), inner.height());
  int top = shift < 0 ? 2 * shift : 0;
  int bottom = shift > 0 ? -2 * shift : 0;
  // Integer halves can leave it a pixel off; settle it exactly.
  const int off = wanted - baselineIn(inner.top() + top, inner.height() - top - bottom);
  if (off < 0) top += 2 * off;
  if (off > 0) bottom -= 2 * off;
  const QMargins margins(sides.left(), top, sides.right(), bottom);
  if (box->textMargins() != margins) box->setTextMargins(margins);
}

void Fit(const QList<QLineEdit*>& column, const QFont& designed) {
  int pixels = designed.pixelSize();
  for (const QLineEdit* box : column) pixels = std::min(pixels, FittingPixels(box, designed));
  QFont font = designed;
  font.setPixelSize(pixels);
  for (QLineEdit* box : column) Show(box, font);
}

}  // namespace

// Fits the column again whenever a box's size or text changes.
class Refit : public QObject {
 public:
  Refit(const QList<QLineEdit*>& column, const QFont& designed)
      : QObject(column.first()), column_(column), designed_(designed) {
    for (QLineEdit* box : column) {
      box->installEventFilter(this);
      connect(box, &QLineEdit::textChanged, this, [this] { Fit(column_, designed_); });
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange) Fit(column_, designed_);
    return false;
  }

 private:
  QList<QLineEdit*> column_;
  QFont designed_;
};

void KeepFiguresWhole(const QList<QLineEdit*>& column, const QFont& designed) {
  for (QLineEdit* box : column) box->setFont(designed);
  new Refit(column, designed);
  Fit(column, designed);
}

}  // namespace ui
