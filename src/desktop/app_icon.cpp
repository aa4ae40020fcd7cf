/*
 * Paints the icon in layers, tile first, then sheet, then brush, each covering part of the one
 * before. All coordinates are on the 256-unit grid, and one scale set before the first layer fits
 * them to the requested size. The sheet and brush move and turn the painter, so each restores it
 * before the next layer starts.
 */
#include "desktop/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/raster/painted_image.h"

namespace velmora {
namespace {

// Everything is laid out on a 256-unit square and scaled to the size asked for.
constexpr double kGrid = 256;

const QColor kTileLight(0x8E, 0x5C, 0xE6);
const QColor kTileDark(0x3B, 0x24, 0x8F);
const QColor kPaper(0xFF, 0xFD, 0xF6);
const QColor kPaperEdge(0x2A, 0x1A, 0x5E);
const QColor kSky(0x9F, 0xD8, 0xFF);
const QColor kSun(0xFF, 0xC8, 0x2E);
const QColor kHill(0x3C, 0xB0, 0x4A);
const QColor kPaint(0xE5, 0x33, 0x3B);
const QColor kHandle(0xB8, 0x6B, 0x2E);
const QColor kFerrule(0xC9, 0xCE, 0xD6);
const QColor kBristles(0x33, 0x22, 0x22);

void paintTile(QPainter& p) {
  QLinearGradient shade(QPointF(16, 16), QPointF(240, 240));
  shade.setColorAt(0, kTileLight);
  shade.setColorAt(1, kTileDark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  // The tile leaves a margin of 12 on every side: 12 + 232 = 244, and 256 - 244 = 12.
  p.drawRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
}

// A slightly turned sheet with a landscape: sky, sun, a hill and a red stroke of paint.
void paintSheet(QPainter& p) {
  p.save();
  p.translate(120, 132);
  p.rotate(-7);
  // The rectangle is centred on the origin, so the rotation turns the sheet about its own middle.
  const QRectF sheet(-84, -80, 168, 160);
  p.setPen(QPen(kPaperEdge, 6));
  p.setBrush(kPaper);
  p.drawRect(sheet);

  // Clipping 14 units inside the edge leaves a paper margin and lets the shapes below be drawn
  // larger than the picture. The restore at the end lifts the clip.
  p.setClipRect(sheet.adjusted(14, 14, -14, -14));
  p.setPen(Qt::NoPen);
  p.setBrush(kSky);
  p.drawRect(sheet);
  p.setBrush(kSun);
  p.drawEllipse(QPointF(-34, -30), 24, 24);
  p.setBrush(kHill);
  // The hill's top is at 96 - 78 = 18 and the clip ends at 80 - 14 = 66, so only the cap of this
  // ellipse shows.
  p.drawEllipse(QPointF(-20, 96), 120, 78);

  QPainterPath stroke(QPointF(-58, 44));
  stroke.cubicTo(QPointF(-30, 4), QPointF(0, 70), QPointF(40, 20));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPaint, 14, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stroke);
  p.restore();
}

// A brush lying across the sheet's corner, its tip wet with the stroke's red.
void paintBrush(QPainter& p) {
  p.save();
  p.translate(196, 84);
  // Turned by 45 degrees, the brush's downward axis points to the lower left: the tip at (0, 96)
  // lands near (128, 152) on the grid.
  p.rotate(45);
  p.setPen(QPen(kPaperEdge, 5));
  p.setBrush(kHandle);
  p.drawRoundedRect(QRectF(-13, -80, 26, 92), 12, 12);
  p.setBrush(kFerrule);
  // The ferrule starts at 10 and the handle ends at 12, so the overlap hides the handle's rounded
  // end.
  p.drawRect(QRectF(-15, 10, 30, 26));

  QPainterPath tip(QPointF(-15, 36));
  tip.cubicTo(QPointF(-18, 62), QPointF(-4, 80), QPointF(0, 96));
  tip.cubicTo(QPointF(4, 80), QPointF(18, 62), QPointF(15, 36));
  tip.closeSubpath();
  p.setBrush(kBristles);
  p.drawPath(tip);
  // The paint covers the bristles from 70 down to the shared point at 96, so it must be drawn
  // after them.
  QPainterPath wet(QPointF(-9, 70));
  wet.cubicTo(QPointF(-4, 82), QPointF(-2, 88), QPointF(0, 96));
  wet.cubicTo(QPointF(2, 88), QPointF(4, 82), QPointF(9, 70));
  wet.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kPaint);
  p.drawPath(wet);
  p.restore();
}

}  // namespace

QImage appIconImage(int size) {
  return paintedImage(size, [size](QPainter& painter) {
    // kGrid is a double, so small sizes do not round to zero: 64 gives a scale of 0.25.
    painter.scale(size / kGrid, size / kGrid);
    paintTile(painter);
    paintSheet(painter);
    paintBrush(painter);
  });
}

QIcon appIcon() {
  QIcon icon;
  // Each size is painted anew from the shapes, not resized from a larger picture. QPixmap needs
  // the Qt application object to exist first.
  for (const int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
  return icon;
}

}  // namespace velmora
