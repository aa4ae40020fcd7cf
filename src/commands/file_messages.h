#pragma once

#include <QString>

namespace velmora {

// The messages shown when a file the user asked for could not be opened or saved, naming the
// file and giving the reason, and when a print job could not be sent.
inline QString couldNotOpenMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Velmora could not open \"%1\".\n\n%2").arg(path, reason);
}

inline QString couldNotSaveMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Velmora could not save \"%1\".\n\n%2").arg(path, reason);
}

inline QString couldNotPasteMessage(const QString& reason) {
  return QStringLiteral("Velmora could not paste the picture on the clipboard.\n\n%1").arg(reason);
}

inline QString couldNotPrintMessage(const QString& reason) {
  return QStringLiteral("Velmora could not print the picture.\n\n%1").arg(reason);
}

}  // namespace velmora
