// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: version, copyright and a link to the home page, kept above
// all other windows while it is open. The main window is disabled while it
// is open; it is destroyed when closed.

#include <QDialog>

#include "ui/widgets/desktop.h"

class QFrame;

namespace ui {

class LinkLabel;

class Form2 : public QDialog {
  Q_OBJECT

 public:
  Form2(Desktop desktop, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetLinkColour(const QColor& colour);
  // In the browser; where none takes it, a message gives the address to copy.
  void OpenHomePage();
  void SayNoBrowser();

  Desktop desktop_;
  QFrame* linkFrame_ = nullptr;
  LinkLabel* link_ = nullptr;
};

}  // namespace ui
