#include "platform/qt/file_filter.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(NameFiltersTest, OneQtNameFilterPerPair) {
  const struct {
    const char* filter;
    QStringList nameFilters;
  } cases[] = {
      // The main window's list: descriptions that show their patterns keep them; "*.*" lists
      // every file, also names without a dot.
      {"BITMAPS (*.bmp)|*.bmp|ICONS (*.ico)|*.ico|all files (*.*)|*.*",
       {"BITMAPS (*.bmp)", "ICONS (*.ico)", "all files (*)"}},
      // A description without its pattern gets it; Qt wants spaces between patterns.
      {"Pictures|*.bmp;*.dib|Anything|*.*", {"Pictures (*.bmp *.dib)", "Anything (*)"}},
      // Parentheses that don't show the pattern are part of the description.
      {"Bitmap (Windows)|*.bmp", {"Bitmap (Windows) (*.bmp)"}},
      // The pattern shown in another case or with ";" is still the pair's own.
      {"Bitmaps (*.BMP;*.DIB)|*.bmp; *.dib", {"Bitmaps (*.bmp *.dib)"}},
      {"|*.ico", {"(*.ico)"}},
      {"Everything|", {"Everything (*)"}},
      {"ICONS (*.ico)|*.ico|dangling", {"ICONS (*.ico)"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nameFiltersFromFilter(QString::fromUtf8(c.filter)), c.nameFilters) << c.filter;
  }
}

}  // namespace
}  // namespace velmora
