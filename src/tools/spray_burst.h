#pragma once

#include "platform/services/random_source.h"

namespace velmora {

// The dots of one spray burst around (x, y), without its centre dot: for each ring i = 1 to
// thickness, density passes of up to two dots each, at offsets below 2i in one of the four
// quarters, so the dots fill a square of side 4 x thickness, thickest near the middle. setDot(x,
// y) sets each dot. The spray tool and the sample of its options window draw the same pattern
// from the same draws, so the draws come in a fixed order.
template <typename SetDot>
void sprayBurst(RandomSource& random, int thickness, int density, double x, double y, SetDot&& setDot) {
  // r = 1 to 4 picks the quarter; 5 sets no dot, so a dot lands four times in five.
  const auto place = [&](int r, double xo, double yo) {
    switch (r) {
      case 1: setDot(x + xo, y + yo); break;
      case 2: setDot(x - xo, y - yo); break;
      case 3: setDot(x + xo, y - yo); break;
      case 4: setDot(x - xo, y + yo); break;
      default: break;
    }
  };
  const auto quarter = [&] { return int(6 * random.next()); };
  for (int i = 1; i <= thickness; ++i) {
    const double reach = 2.0 * i;
    for (int j = 1; j <= density; ++j) {
      int r;
      double xo;
      double yo;
      do {  // all three are drawn again while r is 0
        r = quarter();
        xo = reach * random.next();
        yo = reach * random.next();
      } while (r == 0);
      place(r, xo, yo);

      do r = quarter();  // only r is drawn again
      while (r == 0);
      xo = reach * random.next();
      yo = reach * random.next();
      place(r, xo, yo);
    }
  }
}

}  // namespace velmora
