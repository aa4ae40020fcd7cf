#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace velmora {

// A Linux file name is bytes, which need not be UTF-8; Qt's own conversion turns the bytes
// that are not into U+FFFD, after which the file cannot be found again. Here each such byte
// becomes the lone surrogate U+DC80..U+DCFF instead, and turns back into itself, so that any
// name a user gives opens the file it names.
QString fileNameFromBytes(QByteArrayView bytes);
QByteArray fileNameBytes(const QString& name);

}  // namespace velmora
