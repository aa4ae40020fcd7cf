#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "platform/raster/buffer_pool.h"

namespace velmora {

// A whole file read into memory with one read. The memory comes from the pixel pool: a
// picture file is about the size of its picture, and a block kept warm from the last load
// spares the page faults that would otherwise cost more than the read.
class FileBytes {
 public:
  // On failure the bytes are empty and `error` holds a complete reason.
  static FileBytes read(const QString& path, QString& error);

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
