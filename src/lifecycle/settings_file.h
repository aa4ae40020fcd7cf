#pragma once

#include <array>
#include <optional>

#include <QByteArray>
#include <QString>

namespace velmora {

constexpr int kSettingsLineCount = 15;

// One line of "velmora.ini" as read: a number, an empty line (a value never set), or nothing
// usable (missing line or text that is not a number).
struct SettingsValue {
  enum class Kind { Missing, Empty, Number } kind = Kind::Missing;
  double number = 0;

  static SettingsValue empty() { return {Kind::Empty, 0}; }
  static SettingsValue of(double value) { return {Kind::Number, value}; }
  bool isMissing() const { return kind == Kind::Missing; }
  bool isEmpty() const { return kind == Kind::Empty; }
  // The value as an integer when it is a whole number in [low, high]; an empty line reads as 0.
  std::optional<long long> integer(long long low, long long high) const;
};

using SettingsLines = std::array<SettingsValue, kSettingsLineCount>;

// Splits the file into its first 15 lines; blanks around a number are allowed, anything else
// that is not a decimal number leaves its line Missing.
SettingsLines parseSettings(const QByteArray& contents);
// Reads at most a small prefix of the file: the settings never need more, and a huge file must
// not cost memory.
SettingsLines readSettingsFile(const QString& path);

// The file's text: one value a line, each line ended by CR LF; an empty value is written as an
// empty line. Every setting fits a float exactly (colours are 24-bit, the rest small integers or
// the float point of the multi-line tool), and each is written as the shortest plain decimal that
// reads back to the same float, never with an exponent, which the reader does not take.
using SettingsValues = std::array<std::optional<float>, kSettingsLineCount>;
QByteArray formatSettings(const SettingsValues& values);

}  // namespace velmora
