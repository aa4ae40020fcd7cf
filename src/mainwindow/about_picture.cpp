/*
 * Paints the picture for the about box in code, back to front on one image. The sky comes first
 * and covers the whole area, then the easel, the palette and the name go over it. Each step sets
 * the pen and brush it needs, because the shared painter keeps them from the step before.
 */
#include "mainwindow/about_picture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 120;

void drawSky(QPainter& painter) {
  // Both ends have x = 0, so the colours change only from top to bottom.
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(40, 56, 120));
  sky.setColorAt(0.7, QColor(220, 120, 90));
  sky.setColorAt(1.0, QColor(250, 200, 120));
  painter.fillRect(0, 0, kWidth, kHeight, sky);
}

// An easel's canvas at the left with a wave of paint across it.
void drawCanvas(QPainter& painter) {
  painter.setPen(QPen(QColor(90, 60, 30), 4));
  // The legs go first, so that the canvas hides them down to y = 74 and only their lower parts
  // show.
  painter.drawLine(30, 110, 50, 20);
  painter.drawLine(90, 110, 70, 20);
  painter.fillRect(24, 18, 72, 56, Qt::white);
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.drawRect(24, 18, 72, 56);
  QPainterPath wave(QPointF(30, 60));
  // The first control point pulls the curve up and the second pulls it down, which makes the wave.
  wave.cubicTo(45, 25, 65, 80, 90, 35);
  painter.setPen(QPen(QColor(0, 0, 255), 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(wave);
  painter.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  // The same wave 10 pixels lower, thinner and drawn over the blue one.
  painter.drawPath(wave.translated(0, 10));
}

// A palette with the four pen colours the program starts with and a brush across it.
void drawPalette(QPainter& painter) {
  painter.setPen(QPen(QColor(120, 80, 40), 2));
  painter.setBrush(QColor(225, 190, 140));
  painter.drawEllipse(QRectF(112, 62, 70, 46));
  painter.setBrush(QColor(192, 192, 192));
  painter.drawEllipse(QRectF(160, 88, 12, 10));
  const QColor blobs[] = {Qt::black, Qt::white, QColor(255, 0, 0), QColor(0, 0, 255)};
  int x = 122;
  for (const QColor& colour : blobs) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(x, 70, 11, 9));
    // Blobs 11 wide at steps of 14 leave gaps of 3: they start at 122, 136, 150 and 164.
    x += 14;
  }
  painter.setPen(QPen(QColor(150, 90, 40), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(118, 112, 170, 60);
  painter.setPen(QPen(QColor(0, 0, 255), 6, Qt::SolidLine, Qt::RoundCap));
  // The bristles start where the handle ends, at (170, 60), and carry on upwards to the right.
  painter.drawLine(170, 60, 176, 54);
}

// As large as fits beside the palette in whatever serif face the desktop has.
void drawName(QPainter& painter) {
  const QString name = QStringLiteral("Velmora");
  // 124 pixels wide, from 188 to 312, which leaves 8 free at the right edge.
  const QRect place(188, 20, kWidth - 196, 60);
  QFont font(QStringLiteral("Serif"));
  font.setBold(true);
  font.setItalic(true);
  // Tries 34 down to 9 and stops at the first size that fits; if none does, 9 remains.
  for (int size = 34; size > 8; --size) {
    font.setPixelSize(size);
    // The 4 extra pixels leave room for the shadow's offset, so the name itself may be at most 120
    // wide.
    if (QFontMetrics(font).boundingRect(name).width() + 4 <= place.width()) break;
  }
  painter.setFont(font);
  painter.setPen(QColor(20, 20, 40));
  // The dark copy, 2 pixels down and right, is the shadow and must come before the white text.
  painter.drawText(place.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, name);
  painter.setPen(Qt::white);
  painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, name);
}

}  // namespace

QImage aboutPicture() {
  // A new QImage holds undefined pixels, so drawSky has to fill all of it before anything else is
  // drawn.
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  drawSky(painter);
  drawCanvas(painter);
  drawPalette(painter);
  drawName(painter);
  return picture;
}

}  // namespace velmora
