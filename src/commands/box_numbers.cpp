/*
 * Reads what was typed into a size box and writes computed sizes back. Both readers share one
 * parser: typedNumber drops the blanks, then takes either the & path or the decimal path, and
 * leadingNumber turns its empty result into 0. The decimal path finds where the number ends and
 * leaves the value to from_chars. boxNumberText goes the other way, from digits and an exponent to
 * plain text.
 */
#include "commands/box_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace velmora {
namespace {

std::string withoutBlanks(const QString& text) {
  std::string kept;
  for (const QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    // Anything outside Latin-1 ends a number as well as any other letter would.
    kept.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x7f');
  }
  return kept;
}

bool isDigit(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base;
  const char lower = char(c | 0x20);
  return base == 16 && lower >= 'a' && lower <= 'f';
}

// Stops at the first character that is no digit of the base: "FFG" in base 16 gives 15 * 16 + 15 =
// 255. Summing in a double keeps a long run of digits from wrapping round.
double radixNumber(const std::string& text, std::size_t at, int base) {
  double value = 0;
  for (; at < text.size() && isDigit(text[at], base); ++at) {
    const char c = char(text[at] | 0x20);
    value = value * base + (c <= '9' ? c - '0' : c - 'a' + 10);
  }
  return value;
}

std::size_t skipDigits(const std::string& text, std::size_t at) {
  while (at < text.size() && isDigit(text[at], 10)) ++at;
  return at;
}

}  // namespace

double leadingNumber(const QString& typed) { return typedNumber(typed).value_or(0); }

std::optional<double> typedNumber(const QString& typed) {
  const std::string text = withoutBlanks(typed);
  if (text.size() >= 2 && text[0] == '&') {
    const char prefix = char(text[1] | 0x20);
    const int base = prefix == 'h' ? 16 : prefix == 'o' ? 8 : 0;
    // A bare "&H", or an & before any other letter, is no number rather than 0.
    if (base == 0 || text.size() < 3 || !isDigit(text[2], base)) return {};
    return radixNumber(text, 2, base);
  }

  std::size_t at = 0;
  // The sign is kept apart and put back at the end, since from_chars takes no leading plus.
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const std::size_t start = at;
  at = skipDigits(text, at);
  // Digits on either side of the point will do: "5." and ".5" are numbers, "." alone is not.
  bool hasDigits = at > start;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = at + 1;
    at = skipDigits(text, fraction);
    hasDigits = hasDigits || at > fraction;
  }
  if (!hasDigits) return {};
  // An exponent counts only with digits after it: "12E" and "12E+" read 12.
  if (at < text.size() && (text[at] | 0x20) == 'e') {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    const std::size_t end = skipDigits(text, exponent);
    if (end > exponent) at = end;
  }

  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + at, value);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; tell overflow from underflow by the exponent's sign.
    const std::size_t e = text.find_first_of("eE", start);
    value = e < at && text[e + 1] == '-' ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

QString boxNumberText(double value) {
  // Fifteen significant digits as d.dddddddddddddde±x, then laid out without the exponent.
  std::array<char, 32> scientific{};
  const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), value,
                                     std::chars_format::scientific, 14);
  const std::string text(scientific.data(), written.ptr);
  const std::size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Zero returns before the sign is added, so -0 is written "0" too.
  if (digits == "0") return QStringLiteral("0");
  const int exponent = std::stoi(text.substr(e + 1));

  std::string plain;
  const int pointAfter = exponent + 1;  // digits before the decimal point
  // For 0.05 the digits are "5" and pointAfter is -1, so one zero goes between "0." and the 5.
  // 1200 has "12" and 4, so two zeros follow; 400.5 has "4005" and 3, so the point falls inside.
  if (pointAfter <= 0) {
    plain = "0." + std::string(std::size_t(-pointAfter), '0') + digits;
  } else if (std::size_t(pointAfter) >= digits.size()) {
    plain = digits + std::string(std::size_t(pointAfter) - digits.size(), '0');
  } else {
    plain = digits.substr(0, std::size_t(pointAfter)) + "." + digits.substr(std::size_t(pointAfter));
  }
  return QString::fromLatin1((negative ? "-" : "") + plain);
}

}  // namespace velmora
