// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/high_contrast.h"

#include <QColor>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>

#include "ui/widgets/colour.h"

namespace ui {
namespace {

bool highContrast = false;

// The designed colours, kept on each widget the first time it is recoloured.
constexpr char kDesignedWindow[] = "zaruminaDesignedWindow";
constexpr char kDesignedText[] = "zaruminaDesignedText";

double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// A coloured panel becomes black when dark and white when light; greys and
// white stay, as the form's own grey does.
QColor HighContrastBackground(const QColor& colour) {
  if (colour.hsvSaturation() == 0) return colour;
  return Luminance(colour) < 0.18 ? colour::kBlack : colour::kWhite;
}

// The designed colour where it is readable already, else black on light and
// yellow on dark.
QColor ReadableOn(const QColor& text, const QColor& background) {
  if (ContrastRatio(text, background) >= 4.5) return text;
  return Luminance(background) > 0.18 ? colour::kBlack : QColor(255, 255, 0);
}

// What a widget's text is drawn on: its own colour when it fills its
// background, else that of the nearest ancestor that does.
QColor BackgroundOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground()) return w->palette().color(QPalette::Window);
  return widget->palette().color(QPalette::Window);
}

void Recolour(QWidget* widget, bool on) {
  if (!widget->testAttribute(Qt::WA_SetPalette) && !widget->property(kDesignedWindow).isValid()) return;
  if (!widget->property(kDesignedWindow).isValid()) {
    widget->setProperty(kDesignedWindow, widget->palette().color(QPalette::Window));
    widget->setProperty(kDesignedText, widget->palette().color(QPalette::WindowText));
  }
  const QColor window = widget->property(kDesignedWindow).value<QColor>();
  const QColor text = widget->property(kDesignedText).value<QColor>();
  QPalette palette = widget->palette();
  const bool fills = widget->autoFillBackground();
  // Every colour group, so that the window held disabled looks the same.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (fills) palette.setColor(group, QPalette::Window, on ? HighContrastBackground(window) : window);
    palette.setColor(group, QPalette::WindowText, text);
  }
  widget->setPalette(palette);
  if (on) {
    const QColor readable = ReadableOn(text, BackgroundOf(widget));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, QPalette::WindowText, readable);
    widget->setPalette(palette);
  }
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void SetHighContrast(QWidget* window, bool on) {
  highContrast = on;
  // Parents before children (findChildren goes down the tree in order), so
  // that each caption is judged on its panel's new colour.
  Recolour(window, on);
  for (QWidget* widget : window->findChildren<QWidget*>()) Recolour(widget, on);
}

bool IsHighContrast() { return highContrast; }

bool DesktopAsksForHighContrast() {
  const auto highContrastName = [](const QString& theme) {
    return theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
  };
  if (highContrastName(qEnvironmentVariable("GTK_THEME"))) return true;
  const QString gtk = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                             QStringLiteral("gtk-3.0/settings.ini"));
  if (gtk.isEmpty()) return false;
  const QSettings settings(gtk, QSettings::IniFormat);
  return highContrastName(settings.value(QStringLiteral("Settings/gtk-theme-name")).toString());
}

}  // namespace ui
