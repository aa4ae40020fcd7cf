#include "platform/file_filter.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct FilterCase {
  const char* filter;
  QStringList nameFilters;
};

class NameFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFiltersTest, OneQtNameFilterPerPair) {
  EXPECT_EQ(nameFiltersFromFilter(QString::fromUtf8(GetParam().filter)), GetParam().nameFilters);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, NameFiltersTest,
    ::testing::Values(
        // The main window's list: descriptions that show their patterns keep them; "*.*" lists
        // every file, also names without a dot.
        FilterCase{"BITMAPS (*.bmp)|*.bmp|ICONS (*.ico)|*.ico|all files (*.*)|*.*",
                   {"BITMAPS (*.bmp)", "ICONS (*.ico)", "all files (*)"}},
        // A description without its pattern gets it; Qt wants spaces between patterns.
        FilterCase{"Pictures|*.bmp;*.dib|Anything|*.*", {"Pictures (*.bmp *.dib)", "Anything (*)"}},
        // Parentheses that don't show the pattern are part of the description.
        FilterCase{"Bitmap (Windows)|*.bmp", {"Bitmap (Windows) (*.bmp)"}},
        // The pattern shown in another case or with ";" is still the pair's own.
        FilterCase{"Bitmaps (*.BMP;*.DIB)|*.bmp; *.dib", {"Bitmaps (*.bmp *.dib)"}},
        FilterCase{"|*.ico", {"(*.ico)"}},
        FilterCase{"Everything|", {"Everything (*)"}},
        FilterCase{"ICONS (*.ico)|*.ico|dangling", {"ICONS (*.ico)"}},
        FilterCase{"", {}}));

}  // namespace
}  // namespace velmora
