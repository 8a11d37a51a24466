#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/form1.h"
#include "ui/application.h"

namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool HasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs("zarumina: no display to open a window on (neither X11 nor Wayland is set)\n",
               stderr);
    return 1;
  }

  QApplication app(argc, argv);
  ui::SetUpApplication();

  ui::Form1 form(ui::Desktop::System());
  QObject::connect(&form, &ui::Form1::exitRequested, &app, [] { QCoreApplication::exit(0); });
  form.show();
  return QApplication::exec();
}
