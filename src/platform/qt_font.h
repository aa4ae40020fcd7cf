#pragma once

#include <QFont>

#include "platform/font_spec.h"

namespace velmora {

// Between the font values the program keeps and Qt's fonts.
QFont qFontFromSpec(const FontSpec& spec);
FontSpec fontSpecFromQFont(const QFont& font);

}  // namespace velmora
