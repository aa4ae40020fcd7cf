#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <QByteArray>
#include <QString>

namespace velmora::fuzz {

// Qt's reader plugins and the services need an application object; one made once, offscreen.
void startQt();

// A folder of this process's own for the files a target hands to readers that take a path.
QString scratchPath(const QString& name);
void writeScratchFile(const QString& path, std::span<const std::uint8_t> bytes);

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken promise of the code under test: libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace velmora::fuzz
