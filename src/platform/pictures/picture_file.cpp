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

PictureLoad decodeWithQt(std::span<const std::uint8_t> bytes, const char* format) {
  const QtPictureRead read = readWithQt(bytes, format);
  if (!read.error.isEmpty()) return {{}, read.error};
  return {bitmapFromImage(read.image), {}};
}

PictureLoad decodeBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {{}, QStringLiteral("The file is empty.")};
  switch (pictureFileKind(bytes)) {
    case PictureFileKind::Bmp: return decodeBmp(bytes);
    case PictureFileKind::Ico: return decodeIco(bytes);
    case PictureFileKind::Png: return decodeWithQt(bytes, "png");
    case PictureFileKind::Jpeg: return decodeWithQt(bytes, "jpeg");
    case PictureFileKind::Gif: return decodeWithQt(bytes, "gif");
    case PictureFileKind::Unknown: break;
  }
  return {{}, notAPictureReason()};
}

FileResult writtenOrWhyNot(const FileResult& result) {
  if (result.ok()) return result;
  return FileResult::failure(QStringLiteral("The file could not be written (%1).").arg(result.error));
}

PictureLoad withinLimit(PictureLoad load, const PictureLimit& limit) {
  const Picture& picture = load.picture;
  if (picture.isEmpty() || limit.fits(picture.width(), picture.height())) return load;
  return {{}, pictureTooLargeReason(picture.width(), picture.height(), limit)};
}

FileResult nothingToSave() { return FileResult::failure(QStringLiteral("There is no picture to save.")); }

}  // namespace

PictureLoad loadPictureFile(const QString& path, const PictureLimit& limit) {
  if (path.isEmpty()) return {};
  QString error;
  FileBytes file = FileBytes::open(path, error, pictureHeadProblem);
  if (!error.isEmpty()) return {{}, error};
  if (QString problem = pictureHeadProblem(file.head(), limit); !problem.isEmpty()) return {{}, problem};
  if (std::optional<PictureLoad> plain = readPlainBitmap(file)) return withinLimit(std::move(*plain), limit);
  if (!file.readRest(error)) return {{}, error};
  return withinLimit(decodeBytes(file.bytes()), limit);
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
