/*
 * Pins down the text form of the settings: one value a line, found by its position alone. Parsing
 * sorts each line into number, empty or missing, and integer() then applies the range a setting
 * allows. Formatting is checked both by its exact bytes and by parsing the result again.
 */
#include "lifecycle/settings_file.h"

#include <QList>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Kind = SettingsValue::Kind;

TEST(SettingsFile, ReadsNumbersBlanksEmptyAndUnreadableLines) {
  // Spaces around a number are dropped, but "7 7" is unreadable. The last line counts without a
  // line end, and the eighth expected entry lies past the end of the text.
  const SettingsLines lines = parseSettings(" 12 \r\n\r\n-5\r\nabc\r\n12.5\r\n7 7\r\n16777215");
  const struct {
    Kind kind;
    double number;
  } expected[] = {{Kind::Number, 12}, {Kind::Empty, 0},    {Kind::Number, -5},      {Kind::Missing, 0},
                  {Kind::Number, 12.5}, {Kind::Missing, 0}, {Kind::Number, 16777215}, {Kind::Missing, 0}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(lines[i].kind, expected[i].kind);
    if (expected[i].kind == Kind::Number) {
      EXPECT_EQ(lines[i].number, expected[i].number);
    }
  }
  for (std::size_t i = std::size(expected); i < lines.size(); ++i) EXPECT_TRUE(lines[i].isMissing());
}

TEST(SettingsFile, IntegerAcceptsWholeNumbersOfItsRangeAndReadsEmptyAsZero) {
  EXPECT_EQ(SettingsValue::of(30).integer(1, 30), 30);
  EXPECT_EQ(SettingsValue::of(31).integer(1, 30), std::nullopt);
  EXPECT_EQ(SettingsValue::of(2.5).integer(0, 7), std::nullopt);
  EXPECT_EQ(SettingsValue::empty().integer(0, 1), 0);
  // Empty becomes 0 before the range is checked, so it passes for 0 to 1 and fails for 1 to 30.
  EXPECT_EQ(SettingsValue::empty().integer(1, 30), std::nullopt);
  EXPECT_EQ(SettingsValue{}.integer(0, 1), std::nullopt);
}

TEST(SettingsFile, WritesOneValueALineWithCrLfAndEmptyLinesForUnsetValues) {
  SettingsValues values{};
  values[0] = 3;
  values[3] = 12.5;
  values[6] = 16777215;
  const QByteArray text = formatSettings(values);
  EXPECT_EQ(text, QByteArray("3\r\n\r\n\r\n12.5\r\n\r\n\r\n16777215\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_EQ(parseSettings(text)[3].number, 12.5);
}

TEST(SettingsFile, WritesTheShortestPlainDecimalThatReadsBackToTheSameFloat) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{12.3f, "12.3"},         {0.00001f, "0.00001"}, {-3.0f, "-3"},         {-0.0f, "0"},
               {16777215.0f, "16777215"}, {0.1f, "0.1"}, {-250.75f, "-250.75"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SettingsValues values{};
    values[3] = c.value;
    const QByteArray text = formatSettings(values);
    // Splitting at '\r' leaves the previous line's '\n' at the front of each piece, which
    // trimmed() removes.
    EXPECT_EQ(text.split('\r').at(3).trimmed(), QByteArray(c.text));
    // The -0.0f case passes although its sign is lost, because 0 and -0 compare equal.
    EXPECT_EQ(float(parseSettings(text)[3].number), c.value);
  }
}

}  // namespace
}  // namespace velmora
