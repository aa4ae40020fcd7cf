#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QString>

namespace velmora {

class FileBytes;

// The bytes of a compressed picture, handed to its decoder a stretch at a time, so that a file
// is read only as far as its picture needs and never held whole.
class PictureStream {
 public:
  virtual ~PictureStream() = default;
  // How many bytes the stream holds from its start.
  virtual std::uint64_t size() const = 0;
  // The first bytes, already in memory, to judge the data by: as many as a file's head holds,
  // so that a picture handed over whole and the same picture in a file are judged alike.
  virtual std::span<const std::uint8_t> start() const = 0;
  // The next bytes, at most `most` of them; empty at the end, or after a read error (error()).
  // They stay valid until the next call.
  virtual std::span<const std::uint8_t> next(std::size_t most) = 0;
  // Why a read failed, or empty.
  const QString& error() const { return error_; }

 protected:
  QString error_;
};

// Bytes already in memory: an embedded picture, or one handed over whole.
class BytesStream final : public PictureStream {
 public:
  explicit BytesStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::span<const std::uint8_t> start() const override;
  std::span<const std::uint8_t> next(std::size_t most) override;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// An open picture file, from its start: its head as already read, then the rest as it is asked for.
class FileStream final : public PictureStream {
 public:
  explicit FileStream(FileBytes& file) : file_(file) {}
  std::uint64_t size() const override;
  std::span<const std::uint8_t> start() const override;
  std::span<const std::uint8_t> next(std::size_t most) override;

 private:
  FileBytes& file_;
  std::uint64_t position_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace velmora
