// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/phrase_label.h"

#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

// Splits text into phrases, packs them greedily into lines no wider than asked, and sizes and
// paints a label from those lines. The size hints, heightForWidth and paintEvent measure with the
// same font metrics, and the last two share the cached Lines, so the height a layout grants
// matches what is drawn.
bool EndsPhrase(QChar c) {
  // 、, ：, a space, a full-width space
  return c == QChar(0x3001) || c == QChar(0xFF1A) || c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Within the margins a plain QLabel keeps.
int Margins(const QLabel& label) {
  const QMargins m = label.contentsMargins();
  return m.left() + m.right() + 2 * label.margin();
}

// A phrase keeps its 、 or space at its end; a line break in the text is a
// phrase of its own.
QStringList Phrases(const QString& text) {
  QStringList phrases;
  QString phrase;
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) {
      // Two breaks in a row put an empty phrase between them, which becomes a blank line.
      phrases << phrase << QStringLiteral("\n");
      phrase.clear();
      continue;
    }
    phrase += c;
    if (EndsPhrase(c)) {
      phrases << phrase;
      phrase.clear();
    }
  }
  if (!phrase.isEmpty()) phrases << phrase;
  return phrases;
}

}  // namespace

QStringList PhraseLines(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& phrase : Phrases(text)) {
    if (phrase == QLatin1String("\n")) {
      lines << line;
      line.clear();
    } else if (!line.isEmpty() && metrics.horizontalAdvance(line + phrase.trimmed()) > width) {
      // The incoming phrase is measured without its end space, which may hang past the edge: at
      // width 100, a line of 60 takes a phrase of 40 but not one of 41.
      lines << line;
      line = phrase;
    } else {
      line += phrase;
    }
  }
  // Empty text still gives one empty line; a break at the very end adds none.
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

PhraseLabel::PhraseLabel(QWidget* parent) : QLabel(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setTextFormat(Qt::PlainText);
}

QStringList PhraseLabel::Lines(int width) const {
  // The cache is keyed by width alone, so a new text or font must empty it first.
  if (linesText_ != text() || linesFont_ != font()) {
    lines_.clear();
    linesText_ = text();
    linesFont_ = font();
  }
  const auto known = lines_.constFind(width);
  if (known != lines_.constEnd()) return *known;
  return *lines_.insert(width, PhraseLines(text(), fontMetrics(), width));
}

int PhraseLabel::heightForWidth(int width) const {
  // Lines would give one empty line here, and so a line's height.
  if (text().isEmpty()) return 0;
  const QMargins m = contentsMargins();
  return static_cast<int>(Lines(width - Margins(*this)).size()) * fontMetrics().lineSpacing() + m.top() + m.bottom() +
         2 * margin();
}

QSize PhraseLabel::minimumSizeHint() const {
  // The widest phrase, which is never broken.
  int widest = 0;
  for (const QString& phrase : Phrases(text())) widest = std::max(widest, fontMetrics().horizontalAdvance(phrase.trimmed()));
  const int width = widest + Margins(*this);
  return {width, heightForWidth(width)};
}

QSize PhraseLabel::sizeHint() const {
  int whole = 0;
  for (const QString& line : text().split(QLatin1Char('\n'))) whole = std::max(whole, fontMetrics().horizontalAdvance(line));
  // At most 80 average characters wide, unless the widest phrase needs more.
  const int width = std::max(minimumSizeHint().width(), std::min(whole + Margins(*this), fontMetrics().averageCharWidth() * 80));
  return {width, heightForWidth(width)};
}

void PhraseLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  // As wide as heightForWidth reckons with, so the lines break alike.
  const QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  int top = room.top();
  for (const QString& line : Lines(room.width())) {
    painter.drawText(QRect(room.left(), top, room.width(), fontMetrics().lineSpacing()),
                     Qt::AlignLeft | Qt::AlignVCenter, line);
    top += fontMetrics().lineSpacing();
  }
}

}  // namespace ui
