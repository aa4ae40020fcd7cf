#include "platform/pictures/plain_bitmap_file.h"

#include <vector>

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/dib_pixels.h"
#include "platform/pictures/picture_file_kind.h"

namespace velmora {
namespace {

class RowsInFile : public StoredRows {
 public:
  RowsInFile(FileBytes& file, std::uint64_t start) : file_(file), start_(start) {}

  std::span<const std::uint8_t> read(std::uint64_t offset, std::uint64_t length) override {
    if (!error_.isEmpty()) return {};
    buffer_.resize(length);
    const std::int64_t read = file_.readAt(start_ + offset, buffer_, error_);
    return {buffer_.data(), read < 0 ? 0 : std::size_t(read)};
  }

  // Why a read failed, or empty. The rows after a failure read as missing.
  const QString& error() const { return error_; }

 private:
  FileBytes& file_;
  std::uint64_t start_;
  std::vector<std::uint8_t> buffer_;
  QString error_;
};

}  // namespace

std::optional<PictureLoad> readPlainBitmap(FileBytes& file) {
  const std::span<const std::uint8_t> head = file.head();
  if (pictureFileKind(head) != PictureFileKind::Bmp) return std::nullopt;
  const BmpPixelsAt at = locateBmpPixels(ByteReader(head), file.fileSize());
  // A reason found in the head alone may be only that the head ends too soon.
  if (!at.error.isEmpty() || at.header.end > head.size() || !hasPlainRows(at.header)) return std::nullopt;

  RowsInFile rows(file, at.start);
  const DibPixels pixels = decodeStoredRows(at.header, rows, DibAlpha::Drop);
  if (!rows.error().isEmpty()) return PictureLoad{{}, rows.error()};
  return PictureLoad{Picture::bitmap(pixels.pixels), {}};
}

}  // namespace velmora
