#include "platform/services/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

TEST(SeededRandomTest, EveryRunStartsWithTheSameNumbers) {
  // Pinned: a change here changes every spray pattern the program draws.
  const double expected[] = {0.052790873358508184, 0.33112028100185353, 0.65731735574124894,
                             0.48996040400604546};
  for (int run = 0; run < 2; ++run) {
    SeededRandom random;
    for (double value : expected) EXPECT_EQ(random.next(), value) << "run " << run;
  }
}

TEST(SeededRandomTest, SpreadsOverZeroToOne) {
  SeededRandom random;
  double lowest = 1.0;
  double highest = 0.0;
  for (int i = 0; i < 100000; ++i) {
    const double value = random.next();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
}

}  // namespace
}  // namespace velmora
