#include <gtest/gtest.h>

#include "platform/pictures/file_name_bytes.h"

namespace velmora {
namespace {

TEST(FileNameBytes, AnyNameTurnsBackIntoItsOwnBytes) {
  const QByteArray names[] = {
      "plain.bmp",
      "caf\xC3\xA9 \xF0\x9F\x8E\xA8.bmp",       // UTF-8, with a character beyond 16 bits
      "\xFF\xFE.bmp",                          // bytes no UTF-8 has
      "\xC3(\xE2\x82 \xF0\x9F\x8E.bmp",        // sequences cut short
      "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",  // an overlong slash, a surrogate, past U+10FFFF
      "\xF0\x9F\x8E\xA8\xCC",                  // a pair followed by a lone byte
  };
  for (const QByteArray& bytes : names) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    EXPECT_EQ(fileNameBytes(fileNameFromBytes(bytes)), bytes);
  }
  // Well-formed names read as Qt reads them.
  EXPECT_EQ(fileNameFromBytes(names[1]), QString::fromUtf8(names[1]));
}

}  // namespace
}  // namespace velmora
