#include <algorithm>
#include <cmath>
#include <cstring>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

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

// A text is printed one line under the other; a pasted text may end its lines in CR LF.
QStringList textLines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  return lines;
}

}  // namespace

PixelRect DrawingSurface::printText(const QString& text) {
  State& s = *state_;
  const QFont font = qtFont(s.font);
  const QFontMetrics metrics(font);
  const QStringList lines = textLines(text);
  const int x = s.pixelX(s.textX);
  const int top = s.pixelY(s.textY);
  PixelRect changed;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.isEmpty()) continue;
    const int y = top + int(i) * metrics.lineSpacing();
    const QRect inked = metrics.boundingRect(line).translated(x, y + metrics.ascent());
    const QRect bounds = inked.united(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()));
    changed = changed.united(PixelRect{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
  }
  changed = changed.intersected(s.bounds());
  if (!changed.isEmpty()) {
    // Drawn on a copy of the rectangle it changes, which then goes back into the rows: the
    // picture's rows are not one block that Qt could paint on.
    PixelBuffer& pixels = ownPixels(s.pixels);
    const std::size_t rowBytes = std::size_t(changed.width()) * sizeof(Pixel);
    QImage area(changed.width(), changed.height(), QImage::Format_RGB32);
    for (int y = changed.top; y < changed.bottom; ++y)
      std::memcpy(area.scanLine(y - changed.top), pixels.row(y) + changed.left, rowBytes);
    {
      QPainter painter(&area);
      painter.translate(-changed.left, -changed.top);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(pixelFromColour(s.penColour)));
      for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(x, top + int(i) * metrics.lineSpacing() + metrics.ascent()), lines[i]);
    }
    for (int y = changed.top; y < changed.bottom; ++y)
      std::memcpy(pixels.writableRow(y) + changed.left, area.constScanLine(y - changed.top), rowBytes);
  }
  s.textX = 0;
  s.textY += s.unitsFromPixelsY(metrics.lineSpacing() * int(lines.size()));
  return s.record(changed);
}

int DrawingSurface::textWidth(const QString& text) const {
  const QFontMetrics metrics(qtFont(state_->font));
  int widest = 0;
  for (const QString& line : textLines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

int DrawingSurface::textHeight(const QString& text) const {
  return QFontMetrics(qtFont(state_->font)).lineSpacing() * int(textLines(text).size());
}

}  // namespace velmora
