#pragma once

#include <optional>

#include <QString>

class QMimeData;

namespace velmora {

// The file a drag brings when it brings exactly one file of this machine. Anything else (a
// web address, text, several files at once) is not a picture the window can open.
std::optional<QString> droppedLocalFile(const QMimeData* data);

}  // namespace velmora
