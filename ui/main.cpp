// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <unistd.h>

#include "ui/application.h"
#include "ui/form1.h"

namespace {

// --help and --version, answered before any display is opened; the status
// to end with, or nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("ザルミナ: a savings calculator for simple and compound interest.\n"
                     "For the same figures on the command line, see zarumina-calc."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "zarumina: %s\nTry 'zarumina --help'.\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (parser.isSet(help)) {
    // Without an application object yet, the parser cannot name the program.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("zarumina"));
    std::fputs(qPrintable(text), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("zarumina %s\n", qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fputs("zarumina: takes no arguments\nTry 'zarumina --help'.\n", stderr);
    return 2;
  }
  return std::nullopt;
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// While the window system is being reached, all that goes to standard error
// (Qt's messages and its libraries' own) is held back: if no display can be
// opened, Qt ends the program with a fatal message that suggests reinstalling
// it, and one plain line says more. Once a display answers, the held lines
// follow as they came.
int realStandardError = -1;
std::FILE* heldStandardError = nullptr;
QtMessageHandler qtHandler = nullptr;

void HoldStandardError() {
  std::fflush(stderr);
  heldStandardError = std::tmpfile();
  if (heldStandardError == nullptr) return;
  realStandardError = dup(STDERR_FILENO);
  dup2(fileno(heldStandardError), STDERR_FILENO);
}

void RestoreStandardError(bool replay) {
  if (heldStandardError == nullptr) return;
  std::fflush(stderr);
  dup2(realStandardError, STDERR_FILENO);
  close(realStandardError);
  if (replay) {
    std::rewind(heldStandardError);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, heldStandardError)) > 0;)
      std::fwrite(buffer, 1, n, stderr);
  }
  std::fclose(heldStandardError);
  heldStandardError = nullptr;
}

void OnStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (qtHandler != nullptr) {
      qtHandler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    return;
  }
  RestoreStandardError(false);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::fprintf(stderr,
               "zarumina: cannot open a window: no display answers (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n",
               display != nullptr ? display : "", wayland != nullptr ? wayland : "");
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  ui::NameApplication();
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fputs("zarumina: no display to open a window on (neither X11 nor Wayland is set)\n", stderr);
    return 1;
  }

  HoldStandardError();
  qtHandler = qInstallMessageHandler(OnStartupMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtHandler);
  RestoreStandardError(true);
  ui::SetUpApplication();

  ui::Form1 form(ui::Desktop::System());
  QObject::connect(&form, &ui::Form1::exitRequested, &app, [] { QCoreApplication::exit(0); });
  form.show();
  return QApplication::exec();
}
