#pragma once

#include <QMimeData>
#include <QStringList>

#include "platform/pictures/picture_file.h"

namespace velmora {

// The image types read from the clipboard, most wanted first: the kinds the picture loader
// opens, under the names programs offer them by.
const QStringList& clipboardPictureTypes();

// Marks contents as a picture this program put on the clipboard itself.
void markAsOwnPicture(QMimeData& data);

// The picture in the clipboard's contents, always a bitmap. One this program put there is taken
// as it is; another program's is taken as encoded data of the first type in
// clipboardPictureTypes() on offer (else of any image type) and read by the picture loader, so
// that its size limit holds before any pixel is made, and a refusal gives the loader's reason.
// An empty picture and no reason when no image is offered.
PictureLoad clipboardPicture(const QMimeData& data);

}  // namespace velmora
