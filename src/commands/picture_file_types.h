#pragma once

#include <QString>

#include "platform/services/common_dialog.h"

namespace velmora {

// The picture file types offered by the main window's Open and Save dialogs. PNG comes last, so
// that the first three entries keep their numbers.
inline const QString kPictureFileFilter =
    QStringLiteral("BITMAPS (*.bmp)|*.bmp|ICONS (*.ico)|*.ico|all files (*.*)|*.*|PNG (*.png)|*.png");
inline constexpr int kPngFilterIndex = 4;

// Every Open or Save of a picture starts with the type list and its first entry selected,
// whatever entry the user chose the time before.
inline void offerPictureFileTypes(CommonDialog& dialog) {
  dialog.filter = kPictureFileFilter;
  dialog.filterIndex = 1;
}

}  // namespace velmora
