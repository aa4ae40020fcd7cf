#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QFile>
#include <QString>

#include "platform/raster/buffer_pool.h"

namespace velmora {

// A regular file opened for a picture. Its head is read and judged first; the rest is then
// read whole, for decoders that want the file in memory, a stretch at a time, so that a large
// bitmap costs its picture and not its file as well, or by a reader that takes it as it goes.
class FileBytes {
 public:
  // Judges the file from its first kHeadBytes (all of it when shorter) before the rest is
  // read: returns the reason to stop there, or an empty string.
  using HeadCheck = QString (*)(std::span<const std::uint8_t> head);
  static constexpr std::size_t kHeadBytes = 16 * 1024;

  // On failure `error` holds a complete reason.
  static FileBytes open(const QString& path, QString& error, HeadCheck checkHead);

  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&&) = delete;
  FileBytes(const FileBytes&) = delete;
  ~FileBytes();

  std::uint64_t fileSize() const { return fileSize_; }
  std::span<const std::uint8_t> head() const { return head_; }

  // Reads what follows the head, so that bytes() holds the whole file. The memory comes from
  // the pixel pool: a picture file is about the size of its picture, and a block kept warm
  // from the last load spares the page faults that would otherwise cost more than the read.
  bool readRest(QString& error);
  std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(block_.data), size_}; }

  // The file itself from its start, for a reader that takes what it decodes as it goes.
  QIODevice& device();

  // Reads into `out` from `offset` on, beside bytes(): returns the count read, short only
  // where the file ends, or -1 with `error` set.
  std::int64_t readAt(std::uint64_t offset, std::span<std::uint8_t> out, QString& error);

 private:
  FileBytes() = default;

  std::unique_ptr<QFile> file_;
  std::uint64_t fileSize_ = 0;
  std::vector<std::uint8_t> head_;
  PooledBlock block_;
  std::size_t size_ = 0;
};

}  // namespace velmora
