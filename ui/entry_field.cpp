// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_field.h"

#include <QKeyEvent>
#include <QValidator>

#include "core/format.h"
#include "ui/figure_fit.h"
#include "ui/fonts.h"

namespace ui {
namespace {

// Refuses an edit by the user (typing, pasting, dropping) whose text, as the
// field will show it once regrouped, is longer than the field takes. So a
// pasted figure never grows past the limit by its group marks, and the field
// always shows the figure entered, whole.
class LengthLimit : public QValidator {
 public:
  LengthLimit(const FieldKind& kind, QObject* parent) : QValidator(parent), kind_(kind) {}
  State validate(QString& input, int&) const override {
    const qsizetype shown =
        kind_.pattern ? static_cast<qsizetype>(
                            core::FormatPattern(input.toStdString(), *kind_.pattern).size())
                      : input.size();
    return shown <= kind_.longestText ? Acceptable : Invalid;
  }

 private:
  FieldKind kind_;
};

}  // namespace

EntryField::EntryField(const FieldKind& kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextMargins(0, 0, 0, 0);
  KeepFigureWhole(this, GothicFont(14.25));
  setValidator(new LengthLimit(kind, this));
  // Figures only: no input method composes text here.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
  if (kind_.pattern) connect(this, &QLineEdit::textChanged, this, &EntryField::Regroup);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) clear();

  // Every character counts, control characters too: Enter and the clipboard
  // shortcuts type nothing here. Keys that type nothing (arrows, Home, End)
  // act as usual.
  const QString typed = event->text();
  for (const QChar c : typed) {
    if (!LetsThrough(c)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

bool EntryField::LetsThrough(QChar typed) const {
  if (kind_.takesPoint && typed == u'.') return true;
  return typed >= u'0' && typed <= u'9';
}

void EntryField::Regroup() {
  setCursorPosition(static_cast<int>(text().size()));
  const QString shown =
      QString::fromStdString(core::FormatPattern(text().toStdString(), *kind_.pattern));
  // Setting the text raises this once more, finding it in form.
  if (shown != text()) setText(shown);
}

}  // namespace ui
