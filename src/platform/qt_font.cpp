/*
 * Copies font values field by field in both directions between FontSpec and QFont.
 */
#include "platform/qt_font.h"

namespace velmora {

QFont qFontFromSpec(const FontSpec& spec) {
  QFont font(spec.name);
  // Qt accepts only sizes above zero. A QFont sized in pixels reports -1 points, so a spec made
  // from it comes back with the default size.
  if (spec.sizePoints > 0) font.setPointSizeF(spec.sizePoints);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikethrough);
  return font;
}

FontSpec fontSpecFromQFont(const QFont& font) {
  FontSpec spec;
  spec.name = font.family();
  spec.sizePoints = font.pointSizeF();
  spec.bold = font.bold();
  spec.italic = font.italic();
  spec.underline = font.underline();
  spec.strikethrough = font.strikeOut();
  return spec;
}

}  // namespace velmora
