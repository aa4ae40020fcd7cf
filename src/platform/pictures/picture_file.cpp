#include "platform/pictures/picture_file.h"

#include "platform/pictures/atomic_file.h"
#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/bmp_encoder.h"
#include "platform/pictures/file_bytes.h"
#include "platform/pictures/ico_decoder.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_head_check.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/plain_bitmap_file.h"
#include "platform/pictures/qt_picture_reader.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

PictureLoad bitmapFrom(const QtPictureRead& read) {
  if (!read.error.isEmpty()) return {{}, read.error};
  return {bitmapFromImage(read.image), {}};
}

PictureLoad decodeBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {{}, QStringLiteral("The file is empty.")};
  switch (pictureFileKind(bytes)) {
    case PictureFileKind::Bmp: return decodeBmp(bytes);
    case PictureFileKind::Ico: return decodeIco(bytes);
    case PictureFileKind::Png: return bitmapFrom(readWithQt(bytes, "png"));
    case PictureFileKind::Jpeg: return bitmapFrom(readWithQt(bytes, "jpeg"));
    case PictureFileKind::Gif: return bitmapFrom(readWithQt(bytes, "gif"));
    case PictureFileKind::Unknown: break;
  }
  return {{}, notAPictureReason()};
}

FileResult writtenOrWhyNot(const FileResult& result) {
  if (result.ok()) return result;
  return FileResult::failure(QStringLiteral("The file could not be written (%1).").arg(result.error));
}

FileResult nothingToSave() { return FileResult::failure(QStringLiteral("There is no picture to save.")); }

}  // namespace

PictureLoad loadPictureFile(const QString& path) {
  if (path.isEmpty()) return {};
  QString error;
  FileBytes file = FileBytes::open(path, error, pictureHeadProblem);
  if (!error.isEmpty()) return {{}, error};
  if (std::optional<PictureLoad> plain = readPlainBitmap(file)) return std::move(*plain);
  // Qt's GIF reader takes the file as it decodes and stops where the data goes wrong: the
  // file is not read whole first.
  if (pictureFileKind(file.head()) == PictureFileKind::Gif) return bitmapFrom(readWithQt(file.device(), "gif"));
  if (!file.readRest(error)) return {{}, error};
  return decodeBytes(file.bytes());
}

PictureLoad decodePicture(const QByteArray& bytes) {
  return decodeBytes({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

FileResult saveBitmapFile(const Picture& picture, const QString& path) {
  if (picture.isEmpty()) return nothingToSave();
  return writtenOrWhyNot(
      writeFileAtomically(path, [&picture](const ChunkWriter& write) { writeBmp(*picture.pixels(), write); }));
}

FileResult savePictureFile(const Picture& picture, const QString& path) {
  if (!picture.isIcon()) return saveBitmapFile(picture, path);
  const QByteArray file = encodeIco(picture);
  if (file.isEmpty()) return FileResult::failure(QStringLiteral("The icon could not be encoded."));
  return writtenOrWhyNot(writeFileAtomically(path, file));
}

}  // namespace velmora
