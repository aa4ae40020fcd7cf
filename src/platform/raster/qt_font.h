#pragma once

#include <QFont>

#include "platform/raster/font_attributes.h"

namespace velmora {

// Between the font values the program keeps and Qt's fonts.
QFont qFontFromAttributes(const FontAttributes& attributes);
FontAttributes fontAttributesFromQFont(const QFont& font);

}  // namespace velmora
