#include <algorithm>
#include <cmath>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/raster/copy_on_write.h"
#include "platform/raster/drawing_surface.h"
#include "platform/raster/qt_font.h"
#include "platform/raster/surface_state.h"

namespace velmora {
namespace {

// Text is sized at 96 dots per inch, the resolution the program lays everything out in, whatever
// the screen: the same text covers the same pixels everywhere. No antialiasing, so glyphs are
// exactly the pen colour and fills and colour picks around them stay exact.
QFont qtFont(const FontAttributes& attributes) {
  QFont font = qFontFromAttributes(attributes);
  font.setPixelSize(std::max(1, int(std::lround(attributes.sizePoints * 96.0 / 72.0))));
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

PixelRect DrawingSurface::printText(const QString& text) {
  State& s = *state_;
  const QFont font = qtFont(s.font);
  const QFontMetrics metrics(font);
  PixelRect changed;
  if (!text.isEmpty()) {
    const int x = s.pixelX(s.textX);
    const int y = s.pixelY(s.textY);
    const QRect inked = metrics.boundingRect(text).translated(x, y + metrics.ascent());
    const QRect bounds = inked.united(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()));
    changed = PixelRect{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1}.intersected(s.bounds());
    if (!changed.isEmpty()) {
      PixelBuffer& pixels = ownPixels(s.pixels);
      QImage view(reinterpret_cast<uchar*>(pixels.data()), pixels.width(), pixels.height(),
                  qsizetype(pixels.width()) * qsizetype(sizeof(Pixel)), QImage::Format_RGB32);
      QPainter painter(&view);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(pixelFromColour(s.penColour)));
      painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }
  }
  s.textX = 0;
  s.textY += s.unitsFromPixelsY(metrics.lineSpacing());
  return s.record(changed);
}

int DrawingSurface::textWidth(const QString& text) const {
  return QFontMetrics(qtFont(state_->font)).horizontalAdvance(text);
}

// Text is printed a line at a time, so any text is one line high: the step printText moves down.
int DrawingSurface::textHeight(const QString& /*text*/) const {
  return QFontMetrics(qtFont(state_->font)).lineSpacing();
}

}  // namespace velmora
