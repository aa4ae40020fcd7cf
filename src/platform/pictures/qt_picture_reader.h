#pragma once

#include <cstdint>
#include <span>

#include <QIODevice>
#include <QImage>
#include <QString>

namespace velmora {

struct QtPictureRead {
  QImage image;
  QString error;  // empty on success
};

// Reads a PNG, JPEG or GIF held in memory with Qt's reader, `format` naming which. Pictures
// over our size limit are refused from their header, before any pixel; Qt is asked for the
// size only where the head does not tell it, for the reason given below.
QtPictureRead readWithQt(std::span<const std::uint8_t> bytes, const char* format);

// The same from a file whose head, and the size it announces, have been judged already: Qt's
// reader then takes from `device` only what it decodes, so a file costs what its picture needs
// and not its length. Qt is not asked for the size again: its GIF reader answers that by
// scanning the whole file for frames, zeros and all.
QtPictureRead readWithQt(QIODevice& device, const char* format);

}  // namespace velmora
