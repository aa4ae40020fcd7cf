/*
 * Copies the name, size and four style flags between FontAttributes and QFont; other QFont
 * settings are lost on a round trip.
 */
#include "platform/raster/qt_font.h"

namespace velmora {

QFont qFontFromAttributes(const FontAttributes& attributes) {
  QFont font(attributes.name);
  if (attributes.sizePoints > 0) font.setPointSizeF(attributes.sizePoints);
  font.setBold(attributes.bold);
  font.setItalic(attributes.italic);
  font.setUnderline(attributes.underline);
  font.setStrikeOut(attributes.strikethrough);
  return font;
}

FontAttributes fontAttributesFromQFont(const QFont& font) {
  FontAttributes attributes;
  attributes.name = font.family();
  // This is -1 for a font sized in pixels, which qFontFromAttributes then skips, leaving the
  // default size.
  attributes.sizePoints = font.pointSizeF();
  attributes.bold = font.bold();
  attributes.italic = font.italic();
  attributes.underline = font.underline();
  attributes.strikethrough = font.strikeOut();
  return attributes;
}

}  // namespace velmora
