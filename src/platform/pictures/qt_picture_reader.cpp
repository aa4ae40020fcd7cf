#include "platform/pictures/qt_picture_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/pictures/declared_picture_size.h"
#include "platform/pictures/picture_file_kind.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/picture_load_reasons.h"
#include "platform/pictures/png_chunks.h"

namespace velmora {
namespace {

// Qt refuses images over 128 MB unless told otherwise; ours may be as large as the size limit
// allows, decoded at up to 8 bytes a pixel (16-bit channels) before we convert them.
constexpr int kAllocationLimitMb = int(kMaxPicturePixels * 8 / (1 << 20)) + 1;

void prepare(QImageReader& reader) {
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(true);  // a photo shows the way up its camera recorded
}

QtPictureRead readPicture(QImageReader& reader) {
  QImage image;
  if (!reader.read(&image)) {
    QString detail = reader.errorString();
    if (!detail.isEmpty()) detail[0] = detail[0].toLower();
    return {{}, damagedFileReason(detail)};
  }
  // What a reader announces and what it decodes need not agree; the picture is what counts.
  if (!fitsPictureLimit(image.width(), image.height())) return {{}, pictureTooLargeReason(image.width(), image.height())};
  return {std::move(image), {}};
}

}  // namespace

QtPictureRead readWithQt(std::span<const std::uint8_t> bytes, const char* format) {
  // The announced size first, as when a file is judged by its head before it is read.
  if (QString problem = declaredSizeProblem(bytes); !problem.isEmpty()) return {{}, std::move(problem)};
  if (pictureFileKind(bytes) == PictureFileKind::Png && !pngChunksWithinData(bytes)) {
    return {{}, damagedFileReason(QStringLiteral("one of its chunks runs past the end of the data"))};
  }
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  if (declaredPictureSize(bytes)) return readWithQt(buffer, format);
  // Only where the head does not tell the size is Qt asked for it, before any pixel.
  QImageReader reader(&buffer, format);
  prepare(reader);
  const QSize size = reader.size();
  if (!size.isEmpty() && !fitsPictureLimit(size.width(), size.height())) {
    return {{}, pictureTooLargeReason(size.width(), size.height())};
  }
  return readPicture(reader);
}

QtPictureRead readWithQt(QIODevice& device, const char* format) {
  QImageReader reader(&device, format);
  prepare(reader);
  return readPicture(reader);
}

}  // namespace velmora
