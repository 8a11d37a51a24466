// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures at each size and scale they are shipped in:
// `artwork ASSETS_DIR`. The icon follows assets/icons/zarumina.svg; the title
// image and the banner are text in IPA P Gothic. Run by `make artwork`; the
// PNG files it writes are kept in the tree.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "version.h"

namespace {

using Draw = std::function<void(QPainter&)>;

// The picture at `scale` times its size in pixels.
bool Save(const QString& path, QSize size, int scale, const Draw& draw) {
  // A 113 by 49 picture at scale 2 gets 226 by 98 pixels, while the drawing function goes on using
  // 113 by 49 coordinates.
  QImage image(size * scale, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so whatever the drawing leaves bare, such as the icon's
  // corners, needs this fill.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  draw(painter);
  // Painting must be over before the image is saved.
  painter.end();
  return image.save(path);
}

// Sized in pixels, not points, so the screen's DPI does not change the text; the painter's scale
// enlarges it.
QFont Gothic(int pixels) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(pixels);
  return font;
}

// Draws in a square of 32 units; the caller scales the painter for other sizes.
void Icon(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
  p.setPen(QPen(QColor(0x8a, 0x6d, 0x1f), 0.8));
  p.setBrush(QColor(0xf2, 0xc9, 0x4c));
  // Stacks of one, two and four coins, each listed from the bottom up. A coin is 4 high and the
  // next sits 3 above it, so each overlaps the one below.
  const QPointF coins[] = {{9, 25}, {16, 25}, {16, 22}, {23, 25}, {23, 22}, {23, 19}, {23, 16}};
  for (const QPointF& centre : coins) p.drawEllipse(centre, 5, 2);
  const QColor arrow(0xff, 0x80, 0x80);
  p.setPen(QPen(arrow, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const QPointF rise[] = {{4, 17}, {11, 11}, {15, 14}, {24, 6}};
  p.drawPolyline(rise, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(arrow);
  const QPointF head[] = {{20, 5}, {26, 4}, {25, 10}};
  p.drawPolygon(head, 3);
}

void Title(QPainter& p) {
  p.fillRect(QRect(0, 0, 113, 49), QColor(0, 0, 128));
  p.setFont(Gothic(22));
  p.setPen(QColor(255, 255, 128));
  p.drawText(QRect(0, 2, 113, 28), Qt::AlignCenter, QStringLiteral("ザルミナ"));
  p.setFont(Gothic(11));
  p.setPen(QColor(255, 128, 192));
  p.drawText(QRect(0, 30, 113, 16), Qt::AlignCenter, QStringLiteral("Zarumina"));
}

void Banner(QPainter& p) {
  p.fillRect(QRect(0, 0, 237, 32), Qt::white);
  p.setFont(Gothic(26));
  p.setPen(QColor(0, 0, 128));
  p.drawText(QRect(4, 0, 100, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ザルミナ"));
  p.setFont(Gothic(14));
  p.setPen(QColor(128, 128, 0));
  p.drawText(QRect(104, 4, 133, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("複利･単利計算機"));
}

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts need an application object before any text is drawn.
  QGuiApplication app(argc, argv);
  const QDir assets(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets"));
  // Combined with &=, which does not short-circuit: after a failed save the other pictures are
  // still written, and the exit code is 1. Saving creates no folders, so a missing one counts as a
  // failure.
  bool saved = true;
  for (const int pixels : build::kIconSizes)
    saved &= Save(assets.filePath(QStringLiteral("icons/hicolor/%1.png").arg(pixels)),
                  QSize(pixels, pixels), 1,
                  [pixels](QPainter& p) { p.scale(pixels / 32.0, pixels / 32.0); Icon(p); });
  for (const int scale : {1, 2}) {
    // Qt picks the file marked @2x by itself on a high-density screen.
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    saved &= Save(assets.filePath(QStringLiteral("icons/zarumina%1.png").arg(suffix)), {32, 32}, scale, Icon);
    saved &= Save(assets.filePath(QStringLiteral("images/title%1.png").arg(suffix)), {113, 49}, scale, Title);
    saved &= Save(assets.filePath(QStringLiteral("images/banner%1.png").arg(suffix)), {237, 32}, scale, Banner);
  }
  return saved ? 0 : 1;
}
