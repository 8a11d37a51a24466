// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/desktop.h"

#include <QApplication>
#include <QProcess>

namespace ui {
namespace {

// The desktop's opener, watched to its end: it exits 0 once a browser has
// the page, and 3 or 4 where it finds none (QDesktopServices would say it
// succeeded as soon as the opener started). Only the opener is ended if the
// program quits first; the browser it started goes on.
void OpenWithOpener(const QUrl& url, std::function<void()> failed) {
  auto* opener = new QProcess(qApp);
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failed();
    opener->deleteLater();
  });
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

}  // namespace

Desktop Desktop::System() {
  return {&QApplication::beep, &OpenWithOpener};
}

}  // namespace ui
