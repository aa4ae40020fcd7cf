#pragma once

#include <cstdint>
#include <span>

#include <QImage>
#include <QString>

namespace velmora {

struct QtPictureRead {
  QImage image;
  QString error;  // empty on success
};

// Reads a PNG, JPEG or GIF held in memory with Qt's reader, `format` naming which. Pictures
// over our size limit are refused from their header, before any pixel.
QtPictureRead readWithQt(std::span<const std::uint8_t> bytes, const char* format);

}  // namespace velmora
