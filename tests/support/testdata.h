#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace velmora::test {

// The folder of test pictures from outside the project (a BMP conformance suite, real icons).
QString testdataFolder();
bool testdataPresent();
QString testdataPath(const QString& relative);

}  // namespace velmora::test

// A clone with nothing beside it must still pass, so a test that needs the outside pictures
// skips itself and says which folder it missed.
#define SKIP_WITHOUT_TESTDATA()                                                                       \
  if (!::velmora::test::testdataPresent())                                                             \
  GTEST_SKIP() << "the outside test pictures are absent: no folder " << ::velmora::test::testdataFolder().toStdString()
