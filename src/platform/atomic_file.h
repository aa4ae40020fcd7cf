#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_result.h"

namespace velmora {

// Writes the whole file or leaves the old one as it was (a full disk or a failed write never
// leaves half a file behind).
FileResult writeFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace velmora
