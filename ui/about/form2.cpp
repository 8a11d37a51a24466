// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/form2.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/about/link_label.h"
#include "ui/widgets/colour.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/own_tooltips.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/rule_line.h"
#include "ui/widgets/twips.h"
#include "version.h"

namespace ui {
namespace {

template <typename T>
T* Place(T* widget, const char* name, QRect place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

QLabel* PictureAt(QWidget* parent, const char* name, QRect place, const QString& image) {
  return Place(new Picture(image, parent), name, place);
}

}  // namespace

Form2::Form2(Desktop desktop, QWidget* parent)
    : QDialog(parent), desktop_(std::move(desktop)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  // A dialog of the main window (so not in the taskbar), with a close box
  // only, above every other window while it is open.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);
  // No icon of its own, and not the program's either.
  QPixmap none(16, 16);
  none.fill(Qt::transparent);
  setWindowIcon(QIcon(none));
  setFixedSize(Px(5565), Px(1830));
  setAutoFillBackground(true);
  SetColour(this, QPalette::Window, colour::kWhite);

  auto* panel = Place(new QFrame(this), "Picture1", TwipRect(0, 0, 5535, 1815));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);

  PictureAt(panel, "Picture3", TwipRect(240, 120, 495, 495), QStringLiteral(":/icons/zarumina.png"))
      ->setAccessibleName(QStringLiteral("ザルミナ"));
  PictureAt(panel, "Picture2", TwipRect(960, 120, 3375, 495), QStringLiteral(":/images/banner.png"))
      ->setAccessibleName(QStringLiteral("複利･単利計算機"));
  // Fonts of their own, as the main window's, so that no desktop font size
  // pushes their text past the labels.
  Place(new QLabel(QStringLiteral("Ver %1").arg(QLatin1String(build::kVersion)), panel), "Label3",
        TwipRect(4440, 360, 735, 255))
      ->setFont(GothicFont(9));
  Place(new QLabel(QStringLiteral("Copyright © %1 ザルミナ開発者").arg(QLatin1String(build::kCopyrightYear)),
                   panel),
        "Label2", TwipRect(1080, 720, 3615, 255))
      ->setFont(GothicFont(9));

  RuleLine(panel, "Line1", QRect(Px(120), Px(1080), Px(5400 - 120), 1), QPalette::Dark);

  linkFrame_ = Place(new QFrame(panel), "Frame1", TwipRect(840, 1200, 3135, 495));
  linkFrame_->setMouseTracking(true);
  const QString homePage = QString::fromLatin1(build::kHomePage);
  link_ = Place(new LinkLabel(homePage, linkFrame_), "Label1", TwipRect(120, 120, 2895, 255));
  link_->setFont(GothicFont(9.75, /*underline=*/true));
  link_->setToolTip(QStringLiteral("作者のホームページへ移動します"));
  link_->setAccessibleName(homePage);
  link_->setMouseTracking(true);
  SetLinkColour(colour::kLinkBlue);
  connect(link_, &LinkLabel::activated, this, &Form2::OpenHomePage);
  // Only now that both exist, so that the filter never meets a link not yet made.
  linkFrame_->installEventFilter(this);
  link_->installEventFilter(this);

  auto* ok = Place(new QPushButton(QStringLiteral("OK"), panel), "Command1",
                   TwipRect(4200, 1280, 1095, 375));
  ok->setFont(GothicFont(9));
  ok->setDefault(true);
  // Enter closes the box at once; Tab goes on to the link.
  ok->setFocus(Qt::OtherFocusReason);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
  ShowOwnTooltipsOnly(this);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // On the label red; just off it, over the frame around it, blue again.
    // The label's own move stops there, or the frame would see it too.
    SetLinkColour(watched == link_ ? colour::kLinkHover : colour::kLinkBlue);
    return watched == link_;
  }
  return QDialog::eventFilter(watched, event);
}

void Form2::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Escape does not close the box.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form2::SetLinkColour(const QColor& colour) {
  SetColour(link_, QPalette::WindowText, colour);
}

void Form2::OpenHomePage() {
  const QString homePage = QString::fromLatin1(build::kHomePage);
  // Where no browser takes it, the address is given to copy, if the box is
  // still open when the opener says so.
  desktop_.openUrl(QUrl(homePage), [about = QPointer<Form2>(this)] {
    if (about) about->SayNoBrowser();
  });
}

void Form2::SayNoBrowser() {
  const QString homePage = QString::fromLatin1(build::kHomePage);
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("ホームページ"),
                              QStringLiteral("ブラウザを開けませんでした。アドレスをコピーしてお使いください。\n\n%1")
                                  .arg(homePage),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("NoBrowser"));
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace ui
