#include "platform/pictures/picture_file.h"

#include <algorithm>
#include <optional>

#include "platform/pictures/atomic_file.h"
#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/bmp_encoder.h"
#include "platform/pictures/declared_picture_size.h"
#include "platform/pictures/file_bytes.h"
#include "platform/pictures/gif_canvas.h"
#include "platform/pictures/ico_decoder.h"
#include "platform/pictures/ico_encoder.h"
#include "platform/pictures/jpeg_reader.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_head_check.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/plain_bitmap_file.h"
#include "platform/pictures/picture_stream.h"
#include "platform/pictures/png_reader.h"
#include "platform/pictures/png_writer.h"
#include "platform/pictures/qt_picture_reader.h"
#include "platform/raster/picture_image.h"

namespace velmora {
namespace {

PictureLoad bitmapFrom(const QtPictureRead& read) {
  if (!read.error.isEmpty()) return {{}, read.error};
  return {bitmapFromImage(read.image), {}};
}

// An LZW code of at most 12 bits stands for at most 4096 pixels, so a GIF holds a byte for every
// 2731 pixels at the least. Qt makes the whole screen the GIF announces, or what its first frame
// reaches where the screen says less, whatever the frames hold, so that is what the data must be
// able to cover.
constexpr std::uint64_t kGifPixelsPerByte = 4096;

template <typename Read>
PictureLoad readGif(std::span<const std::uint8_t> head, std::uint64_t fileSize, Read read) {
  if (QString problem = declaredSizeProblem(head); !problem.isEmpty()) return {{}, std::move(problem)};
  const std::optional<DeclaredSize> canvas = gifCanvasBound(head);
  if (canvas && !dataCanCover(canvas->width, canvas->height, fileSize, kGifPixelsPerByte)) {
    return {{}, cutShortReason(fileSize, canvas->width, canvas->height)};
  }
  return bitmapFrom(read());
}

// PNG and JPEG are decoded as they are read, from the file or from memory alike.
std::optional<PictureLoad> readStreamed(PictureFileKind kind, PictureStream& stream) {
  if (kind == PictureFileKind::Png) return readPng(stream, PngAs::Bitmap);
  if (kind == PictureFileKind::Jpeg) return readJpeg(stream);
  return std::nullopt;
}

PictureLoad decodeBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {{}, QStringLiteral("The file is empty.")};
  // Judged from the same head as a file, first, so that bytes and file get the same verdict.
  const auto head = bytes.first(std::min(bytes.size(), FileBytes::kHeadBytes));
  if (QString problem = pictureHeadProblem(head); !problem.isEmpty()) return {{}, std::move(problem)};
  const PictureFileKind kind = pictureFileKind(bytes);
  BytesStream stream(bytes);
  if (std::optional<PictureLoad> streamed = readStreamed(kind, stream)) return std::move(*streamed);
  switch (kind) {
    case PictureFileKind::Bmp: return decodeBmp(bytes);
    case PictureFileKind::Ico: return decodeIco(bytes);
    case PictureFileKind::Gif: return readGif(bytes, bytes.size(), [&] { return readWithQt(bytes, "gif"); });
    case PictureFileKind::Png:
    case PictureFileKind::Jpeg:
    case PictureFileKind::Unknown: break;
  }
  return {{}, notAPictureReason()};
}

FileResult writtenOrWhyNot(const FileResult& result) {
  if (result.ok()) return result;
  return FileResult::failure(QStringLiteral("The file could not be written (%1).").arg(result.error));
}

// An empty encoding is the encoder's refusal; `what` names the kind of file in the message.
FileResult writeEncoded(const QByteArray& file, const char* what, const QString& path) {
  if (file.isEmpty()) return FileResult::failure(QStringLiteral("The %1 could not be encoded.").arg(QLatin1String(what)));
  return writtenOrWhyNot(writeFileAtomically(path, file));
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
  // Qt's GIF reader takes the file as it decodes and stops where the data goes wrong: the
  // file is not read whole first.
  if (pictureFileKind(file.head()) == PictureFileKind::Gif) {
    return withinLimit(readGif(file.head(), file.fileSize(), [&] { return readWithQt(file.device(), "gif"); }), limit);
  }
  FileStream stream(file);
  if (std::optional<PictureLoad> streamed = readStreamed(pictureFileKind(file.head()), stream)) {
    return withinLimit(std::move(*streamed), limit);
  }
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

FileResult savePngFile(const Picture& picture, const QString& path) {
  if (picture.isEmpty()) return nothingToSave();
  return writeEncoded(encodePng(*picture.pixels()), "PNG picture", path);
}

FileResult savePictureFile(const Picture& picture, const QString& path) {
  if (!picture.isIcon()) return saveBitmapFile(picture, path);
  return writeEncoded(encodeIco(picture), "icon", path);
}

}  // namespace velmora
