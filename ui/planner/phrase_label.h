// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that wraps its text only after 、, ： or a space, never inside a
// phrase, so that 元本 10,000,000円 or 年利率 5％ is read whole on one line.
// Its text stays whole for a screen reader and a test.

#include <QFontMetrics>
#include <QMap>
#include <QLabel>

namespace ui {

// `text` in lines of at most `width` pixels, broken only after 、, ： or a
// space or at a line break; a phrase wider than `width` stands alone.
QStringList PhraseLines(const QString& text, const QFontMetrics& metrics, int width);

class PhraseLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PhraseLabel(QWidget* parent);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The lines the text takes in `width` pixels.
  QStringList Lines(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:

  // Layouts ask for the height at a width many times over: the lines for
  // each width asked, for the text and font they were made of.
  mutable QMap<int, QStringList> lines_;
  mutable QString linesText_;
  mutable QFont linesFont_;
};

}  // namespace ui
