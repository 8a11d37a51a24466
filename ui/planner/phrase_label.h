// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that wraps its text only after 、 or a space, never inside a
// phrase, so that 元本 10,000,000円 or 年利率 5％ is read whole on one line.
// Its text stays whole for a screen reader and a test.

#include <QMap>
#include <QLabel>

namespace ui {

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
  QStringList Phrases() const;
  QStringList Wrapped(int width) const;

  // Layouts ask for the height at a width many times over: the lines for
  // each width asked, for the text and font they were made of.
  mutable QMap<int, QStringList> lines_;
  mutable QString linesText_;
  mutable QFont linesFont_;
};

}  // namespace ui
