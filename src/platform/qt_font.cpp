#include "platform/qt_font.h"

namespace velmora {

QFont qFontFromSpec(const FontSpec& spec) {
  QFont font(spec.name);
  if (spec.sizePoints > 0) font.setPointSizeF(spec.sizePoints);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikethrough);
  return font;
}

FontSpec fontSpecFromQFont(const QFont& font) {
  return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(),
          font.strikeOut()};
}

}  // namespace velmora
