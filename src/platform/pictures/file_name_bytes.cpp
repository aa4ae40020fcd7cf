/*
 * Converts file names between raw bytes and QString. Going in, well-formed UTF-8 is decoded a
 * character at a time, and a byte that starts no such sequence becomes one lone low surrogate.
 * Going out, those surrogates become bytes again and the rest is encoded as UTF-8. Both directions
 * rely on the same kEscapeBase.
 */
#include "platform/pictures/file_name_bytes.h"

namespace velmora {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(QByteArrayView bytes, qsizetype at, unsigned low = 0x80, unsigned high = 0xBF) {
  if (at >= bytes.size()) return false;
  const unsigned byte = static_cast<unsigned char>(bytes[at]);
  return byte >= low && byte <= high;
}

// Bytes in the well-formed UTF-8 sequence at `at`, or 0 when there is none: no overlong forms,
// no surrogates, nothing past U+10FFFF.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at) {
  const unsigned lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return isContinuation(bytes, at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // The second byte carries the extra limits: after E0, anything below A0 is overlong; after ED,
    // anything above 9F is a surrogate. Without the latter, ED B3 A9 would decode to U+DCE9 and be
    // taken for the single byte E9 on the way back.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return isContinuation(bytes, at + 1, low, high) && isContinuation(bytes, at + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // Likewise, F0 followed by less than 90 is overlong, and F4 followed by more than 8F passes
    // U+10FFFF.
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return isContinuation(bytes, at + 1, low, high) && isContinuation(bytes, at + 2) && isContinuation(bytes, at + 3)
               ? 4
               : 0;
  }
  return 0;
}

// Bytes below 0x80 are well-formed on their own and never escaped, so U+DC00 to U+DC7F do not
// count.
bool isEscapedByte(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

}  // namespace

QString fileNameFromBytes(QByteArrayView bytes) {
  QString name;
  qsizetype at = 0;
  while (at < bytes.size()) {
    const qsizetype length = utf8SequenceLength(bytes, at);
    if (length == 0) {
      name += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      // Just one byte is passed over, so a good sequence starting right after a bad byte is still
      // found.
      ++at;
    } else {
      name += QString::fromUtf8(bytes.sliced(at, length));
      at += length;
    }
  }
  return name;
}

QByteArray fileNameBytes(const QString& name) {
  QByteArray bytes;
  qsizetype at = 0;
  while (at < name.size()) {
    // A surrogate pair is one character; only a low surrogate standing alone is a raw byte.
    const bool pair = name[at].isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    if (!pair && isEscapedByte(name[at].unicode())) {
      bytes += char(name[at].unicode() - kEscapeBase);
    } else {
      bytes += QStringView(name).sliced(at, length).toUtf8();
    }
    at += length;
  }
  return bytes;
}

}  // namespace velmora
