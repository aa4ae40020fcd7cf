#pragma once

#include <QFile>
#include <QString>

namespace velmora {

// Opens `path` for reading, unbuffered, only when it is a regular file. A named pipe would
// block the program until someone writes to it and a device may never end, so both are
// refused without waiting. On failure `error` holds a complete reason.
bool openRegularFile(QFile& file, const QString& path, QString& error);

}  // namespace velmora
