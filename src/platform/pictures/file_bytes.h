#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "platform/raster/buffer_pool.h"

namespace velmora {

// A whole regular file read into memory: its head first, then the rest with one read. The
// memory comes from the pixel pool: a picture file is about the size of its picture, and a
// block kept warm from the last load spares the page faults that would otherwise cost more
// than the read.
class FileBytes {
 public:
  // Judges the file from its first kHeadBytes (all of it when shorter) before the rest is
  // read: returns the reason to stop there, or an empty string.
  using HeadCheck = QString (*)(std::span<const std::uint8_t> head);
  static constexpr std::size_t kHeadBytes = 16 * 1024;

  // On failure the bytes are empty and `error` holds a complete reason.
  static FileBytes read(const QString& path, QString& error, HeadCheck checkHead);

  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&&) = delete;
  FileBytes(const FileBytes&) = delete;
  ~FileBytes();

  std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(block_.data), size_}; }

 private:
  FileBytes() = default;

  PooledBlock block_;
  std::size_t size_ = 0;
};

}  // namespace velmora
