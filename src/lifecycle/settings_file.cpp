/*
 * Converts between the settings file's text and a fixed array with one entry per line. Reading
 * never fails as a whole: a bad or absent line stays Missing, and the caller decides what that
 * means. Writing keeps a line for every entry, so positions hold.
 */
#include "lifecycle/settings_file.h"

#include "model/plain_decimal.h"
#include "platform/pictures/regular_file.h"

#include <cmath>

#include <QFile>
#include <QList>

namespace velmora {
namespace {

// Caps what is read into memory, whatever the file's size.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

SettingsValue parseLine(QByteArray line) {
  if (line.endsWith('\r')) line.chop(1);
  const QByteArray text = line.trimmed();
  if (text.isEmpty()) return SettingsValue::empty();
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return {};
  return SettingsValue::of(value);
}

}  // namespace

std::optional<long long> SettingsValue::integer(long long low, long long high) const {
  if (kind == Kind::Missing) return std::nullopt;
  const double value = kind == Kind::Empty ? 0.0 : number;
  // 2.5 is refused rather than rounded, and the range is checked before the cast. An empty line
  // counts as 0, so it passes only where 0 is in range.
  if (value != std::floor(value) || value < double(low) || value > double(high)) return std::nullopt;
  return static_cast<long long>(value);
}

SettingsLines parseSettings(const QByteArray& contents) {
  SettingsLines lines{};
  const QList<QByteArray> rows = contents.split('\n');
  // A final line end does not start another line.
  const int count = int(rows.size()) - (contents.endsWith('\n') ? 1 : 0);
  // "1\n2\n" splits into three pieces but counts as two lines; entries past the end stay Missing.
  for (int i = 0; i < kSettingsLineCount && i < count; ++i) lines[i] = parseLine(rows[i]);
  return lines;
}

SettingsLines readSettingsFile(const QString& path) {
  QFile file;
  QString error;
  // A file that cannot be opened gives all lines Missing, so applySettings changes nothing.
  if (!openRegularFile(file, path, error)) return {};
  return parseSettings(file.read(kMaxSettingsBytes));
}

QByteArray formatSettings(const SettingsValues& values) {
  QByteArray text;
  for (const auto& value : values) {
    if (value) text += plainDecimal(*value).toLatin1();
    // Written even without a value, so that later values keep their line numbers.
    text += "\r\n";
  }
  return text;
}

}  // namespace velmora
