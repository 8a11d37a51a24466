// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/entry_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>
#include <algorithm>

#include "core/format.h"
#include "ui/widgets/figure_fit.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

// Refuses an edit by the user (typing, pasting, dropping) that would leave a
// character the field never holds, or a text that, as the field will show it
// once regrouped, is longer than the field takes. So a pasted figure never
// grows past the limit by its group marks, and the field always shows the
// figure entered, whole.
class Admits : public QValidator {
 public:
  Admits(const FieldKind& kind, QObject* parent) : QValidator(parent), kind_(kind) {}
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      const bool held = (c >= u'0' && c <= u'9') || (c == u'.' && kind_.takesPoint) ||
                        (c == u',' && kind_.takesGroupMarks);
      if (!held) return Invalid;
    }
    const qsizetype shown =
        kind_.pattern ? static_cast<qsizetype>(
                            core::FormatPattern(input.toStdString(), *kind_.pattern).size())
                      : input.size();
    return shown <= kind_.longestText ? Acceptable : Invalid;
  }

 private:
  FieldKind kind_;
};

// The keys that edit as in any field, rather than type.
constexpr QKeySequence::StandardKey kEditingKeys[] = {QKeySequence::SelectAll, QKeySequence::Copy,
                                                      QKeySequence::Cut, QKeySequence::Undo,
                                                      QKeySequence::Redo};

QString TextOf(const QMimeData* data) { return data && data->hasText() ? data->text() : QString(); }

}  // namespace

QString Narrowed(const QString& text) {
  QString narrow = text;
  for (QChar& c : narrow) {
    if (c >= u'\uFF10' && c <= u'\uFF19') {
      c = QChar(u'0' + (c.unicode() - u'\uFF10'));
    } else if (c == u'\uFF0E') {
      c = u'.';
    } else if (c == u'\uFF0C') {
      c = u',';
    }
  }
  return narrow;
}

EntryField::EntryField(const FieldKind& kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextMargins(0, 0, 0, 0);
  KeepFiguresWhole({this}, GothicFont(14.25));
  setValidator(new Admits(kind, this));
  // An input method may commit digits here (a Japanese one in 全角 mode
  // commits ０–９), but composes nothing: see inputMethodEvent.
  setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
  if (kind_.pattern) connect(this, &QLineEdit::textChanged, this, &EntryField::Regroup);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) clear();

  if (event->matches(QKeySequence::Paste)) {
    event->accept();
    Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    return;
  }
  if (std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                  [event](QKeySequence::StandardKey key) { return event->matches(key); })) {
    QLineEdit::keyPressEvent(event);
    return;
  }

  // Every other character counts, control characters too: Enter types
  // nothing here. Keys that type nothing (arrows, Home, End) act as usual.
  // A full-width digit is typed as its ASCII one.
  const QString typed = Narrowed(event->text());
  if (!TypesAll(typed)) {
    event->accept();
    return;
  }
  if (typed != event->text()) {
    event->accept();
    insert(typed);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
  // What is committed is taken as typed; a composition is never shown.
  event->accept();
  const QString committed = Narrowed(event->commitString());
  if (!committed.isEmpty() && TypesAll(committed) && !isReadOnly()) insert(committed);
}

bool EntryField::TypesAll(const QString& typed) const {
  return std::all_of(typed.begin(), typed.end(), [this](QChar c) { return LetsThrough(c); });
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
  // The X selection, pasted by the middle button.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    event->accept();
    Paste(clipboard->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EntryField::dropEvent(QDropEvent* event) {
  // Judged where it lands, so that a refused drop beeps as a refused paste.
  const QString text = TextOf(event->mimeData());
  const std::optional<QString> landing = Landing(text);
  if (!landing) {
    event->ignore();
    emit refused();
    return;
  }
  if (*landing == text) {
    QLineEdit::dropEvent(event);
    return;
  }
  // What it lands as, where it was dropped.
  if (isReadOnly()) return;
  event->acceptProposedAction();
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  insert(*landing);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // Its paste, like the keys', judges the text as typed. Qt names the
  // action only by its text, in the language of its translation.
  const QString pasteText = QLineEdit::tr("&Paste");
  const QList<QAction*> actions = menu->actions();
  const auto paste = std::find_if(actions.begin(), actions.end(), [&pasteText](QAction* action) {
    return action->text().startsWith(pasteText);
  });
  if (paste != actions.end()) {
    disconnect(*paste, &QAction::triggered, nullptr, nullptr);
    connect(*paste, &QAction::triggered, this,
            [this] { Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

bool EntryField::LetsThrough(QChar typed) const {
  if (kind_.takesPoint && typed == u'.') return true;
  return typed >= u'0' && typed <= u'9';
}

bool EntryField::TakesPasted(const QString& text) const {
  if (text.isEmpty()) return false;
  qsizetype points = 0;
  for (const QChar c : text) {
    if (c == u'.' && kind_.takesPoint) {
      ++points;
    } else if (c == u',' && kind_.takesGroupMarks) {
      continue;
    } else if (c < u'0' || c > u'9') {
      return false;
    }
  }
  return points <= 1;
}

std::optional<QString> EntryField::Landing(const QString& pasted) const {
  QString text = Narrowed(pasted);
  if (!TakesPasted(text)) return std::nullopt;
  // An amount's group marks are its own to place: a pasted ",100" or "100,"
  // is its digits, regrouped as they land.
  if (kind_.takesGroupMarks) text.remove(u',');
  if (text.isEmpty()) return std::nullopt;
  return text;
}

void EntryField::Paste(const QString& pasted) {
  if (isReadOnly() || pasted.isEmpty()) return;
  const std::optional<QString> landing = Landing(pasted);
  if (!landing) {
    emit refused();
    return;
  }
  // Through the length limit, as typing goes.
  insert(*landing);
}

void EntryField::Regroup() {
  setCursorPosition(static_cast<int>(text().size()));
  const QString shown =
      QString::fromStdString(core::FormatPattern(text().toStdString(), *kind_.pattern));
  // Setting the text raises this once more, finding it in form.
  if (shown != text()) setText(shown);
}

}  // namespace ui
