#pragma once

#include <QString>

namespace velmora {

// The message shown when a file the user asked for could not be opened or saved: it names the
// file and gives the reason.
inline QString couldNotOpenMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Velmora could not open \"%1\".\n\n%2").arg(path, reason);
}

inline QString couldNotSaveMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Velmora could not save \"%1\".\n\n%2").arg(path, reason);
}

}  // namespace velmora
