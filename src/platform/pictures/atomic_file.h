#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/pictures/file_result.h"

namespace velmora {

// Takes the next piece of a file being written; returns false once writing has failed, after
// which the rest need not be produced.
using ChunkWriter = std::function<bool(const char* data, qsizetype size)>;

// Writes the whole file or leaves the old one as it was (a full disk or a failed write never
// leaves half a file behind).
FileResult writeFileAtomically(const QString& path, const QByteArray& contents);
// The same for contents made piece by piece, so a large file never sits whole in memory.
FileResult writeFileAtomically(const QString& path, const std::function<void(const ChunkWriter& write)>& produce);

}  // namespace velmora
