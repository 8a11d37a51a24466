// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include "ui/main_window/form1.h"
#include "ui/main_window/planner_loader.h"
#include "ui/shell/application.h"

namespace {

constexpr int kNoWindow = 1;
constexpr int kUsageError = 2;
constexpr int kCannotWrite = 3;

// Standard output written and flushed: false, with a line on standard
// error, when it could not be (a full disk, a closed output).
bool Written(const char* text) {
  if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return true;
  std::fprintf(stderr, "zarumina: cannot write the output: %s\n", std::strerror(errno));
  return false;
}

// --help and --version, answered before any display is opened; the status
// to end with, or nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("ザルミナ: a savings calculator for simple and compound interest.\n"
                     "Its planner (推移表, Ctrl+T) has four pages: 推移 (the main window's\n"
                     "figures year by year), 積立 (a savings plan, solving for the balance,\n"
                     "the monthly deposit, the term or the rate), 取り崩し (how long a\n"
                     "sum lasts, or how much a month it gives) and 係数表 (the six factors\n"
                     "of planning tables over rates and years).\n"
                     "For the same figures on the command line, see zarumina-calc."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "zarumina: %s\nTry 'zarumina --help'.\n", qPrintable(parser.errorText()));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    // Without an application object yet, the parser cannot name the program.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("zarumina"));
    return Written(qPrintable(text)) ? 0 : kCannotWrite;
  }
  if (parser.isSet(version)) {
    const QString line = QStringLiteral("zarumina %1\n").arg(QCoreApplication::applicationVersion());
    return Written(qPrintable(line)) ? 0 : kCannotWrite;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fputs("zarumina: takes no arguments\nTry 'zarumina --help'.\n", stderr);
    return kUsageError;
  }
  return std::nullopt;
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// While the window system is being reached, all that goes to standard error
// (Qt's messages and its libraries' own) is held back in memory: if Qt cannot
// start, it ends the program with a fatal message that suggests reinstalling
// it, and one plain line says more. Once a display answers, the held lines
// follow as they came.
int realStandardError = -1;
int heldStandardError = -1;
bool displayUnreachable = false;
QtMessageHandler qtHandler = nullptr;

void HoldStandardError() {
  std::fflush(stderr);
  heldStandardError = memfd_create("zarumina-startup", MFD_CLOEXEC);
  if (heldStandardError < 0) return;
  realStandardError = dup(STDERR_FILENO);
  dup2(heldStandardError, STDERR_FILENO);
}

void RestoreStandardError(bool replay) {
  if (heldStandardError < 0) return;
  std::fflush(stderr);
  dup2(realStandardError, STDERR_FILENO);
  close(realStandardError);
  if (replay) {
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(heldStandardError, buffer, sizeof buffer, at)) > 0; at += n)
      if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(n)) != n) break;
  }
  close(heldStandardError);
  heldStandardError = -1;
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void OnStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    // What the platform plugins say when no display answers them.
    const QLatin1String category(context.category != nullptr ? context.category : "");
    if ((category == QLatin1String("qt.qpa.xcb") && message.contains(QLatin1String("could not connect to display"))) ||
        (category.startsWith(QLatin1String("qt.qpa.wayland")) && message.contains(QLatin1String("wl_display"))))
      displayUnreachable = true;
    if (qtHandler != nullptr) {
      qtHandler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    return;
  }
  RestoreStandardError(false);
  if (displayUnreachable) {
    std::fprintf(stderr,
                 "zarumina: cannot open a window: no display answers (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n",
                 Setting("DISPLAY"), Setting("WAYLAND_DISPLAY"));
  } else {
    std::fprintf(stderr,
                 "zarumina: cannot open a window: no Qt platform plugin could be started "
                 "(QT_QPA_PLATFORM=%s)\n",
                 Setting("QT_QPA_PLATFORM"));
  }
  std::_Exit(kNoWindow);
}

}  // namespace

int main(int argc, char* argv[]) {
  ui::NameApplication();
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fputs("zarumina: no display to open a window on (neither X11 nor Wayland is set)\n", stderr);
    return kNoWindow;
  }

  // Reading the font configuration and the font caches is the largest single
  // piece of work before the first paint; it runs beside the connection to
  // the display and the loading of Qt's plugins, and is done by the time the
  // first font is asked for (fontconfig makes one configuration, from
  // whichever thread asks first).
  std::thread fontConfiguration([] { FcInit(); });
  HoldStandardError();
  qtHandler = qInstallMessageHandler(OnStartupMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtHandler);
  RestoreStandardError(true);
  fontConfiguration.join();
  ui::SetUpApplication();

  ui::Form1 form(ui::Desktop::System());
  QObject::connect(&form, &ui::Form1::exitRequested, &app, [] { QCoreApplication::exit(0); });
  form.show();
  ui::PreloadInstalledPlanner(&form);
  return QApplication::exec();
}
