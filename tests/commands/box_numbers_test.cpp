/*
 * Checks the conversion between text in a box and numbers, both ways. Reading takes a number from
 * the start of the text and ignores the rest; writing rounds to fifteen significant digits. The
 * last test chains the two.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "commands/box_numbers.h"

namespace velmora {
namespace {

// Blanks, tabs and line ends inside a number are skipped, so " 1 2 " reads 12 and "1 e 3" reads
// 1e3. &H and &O prefixes select hexadecimal and octal: &H1F is 16 + 15 = 31, &O17 is 8 + 7 = 15.
TEST(BoxNumbers, LeadingNumberReadsTheLongestNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"300", 300},
      {" 1 2 ", 12},
      {"\t4\n5", 45},
      {"-3.5E2x", -350},
      {"+7", 7},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5},
      {"1 e 3", 1000},
      {"2e-1", 0.2},
      {"12E", 12},    // an exponent without digits is not part of the number
      {"12E+x", 12},
      {"3.5.6", 3.5},
      {"100px", 100},
      {"&H1F", 31},
      {"&h ff", 255},
      {"&O17", 15},
      {"&O19", 1},    // 9 is no octal digit
      {"&Hg", 0},
      {"&X10", 0},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"x12", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Text that starts with no number reads 0 above, yet holds no number at all; a zero typed is one.
TEST(BoxNumbers, TextStartingWithNoNumberHasNone) {
  for (const char* text : {"abc", "", " ", "-", ".", "x12", "&", "&H", "&Hg", "&O9", "&X10"})
    EXPECT_FALSE(typedNumber(QString::fromLatin1(text)).has_value()) << text;
  // "0x" counts as a number because its leading 0 is read and the x ends it.
  for (const char* text : {"0", "-0", ".0", "0x", "&H0", "&O7"})
    EXPECT_TRUE(typedNumber(QString::fromLatin1(text)).has_value()) << text;
}

// A double ends near 1.8e308, so 1e400 overflows to infinity with its sign kept, while 1e-400 is
// too small and becomes zero.
TEST(BoxNumbers, NumbersTooLargeForADoubleReadAsInfinity) {
  EXPECT_EQ(leadingNumber(QStringLiteral("1e400")), HUGE_VAL);
  EXPECT_EQ(leadingNumber(QStringLiteral("-1e400")), -HUGE_VAL);
  EXPECT_EQ(leadingNumber(QStringLiteral("1e-400")), 0.0);
}

// 600 * 337 / 505 is 400.396039603960396..., which at fifteen digits ends in a 0 that is then
// dropped. Negative zero loses its sign.
TEST(BoxNumbers, WrittenWithFifteenSignificantDigitsAndNoTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {600.0 * 337 / 505, "400.39603960396"},
      {150, "150"},
      {0, "0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3 * 1000, "666.666666666667"},
      {0.000125, "0.000125"},
      {123456789012345678.0, "123456789012346000"},
      {99999.99999999999, "100000"},  // rounding carries into a new digit
  };
  for (const auto& c : cases) EXPECT_EQ(boxNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(BoxNumbers, WrittenNumbersReadBackAsTheSameFifteenDigits) {
  // The texts are compared, not the doubles, since digits past the fifteenth are lost:
  // 400.39603960396038 comes back as 400.39603960396.
  for (const double value : {400.39603960396038, 1e-7, 31.25, 1234567.125, 32767.0})
    EXPECT_EQ(boxNumberText(leadingNumber(boxNumberText(value))), boxNumberText(value)) << value;
}

}  // namespace
}  // namespace velmora
