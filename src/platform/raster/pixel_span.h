#pragma once

#include <algorithm>

namespace velmora {

// The pixels [left, right) of one row.
struct Span {
  int left = 0;
  int right = 0;

  constexpr bool isEmpty() const { return right <= left; }
  constexpr int width() const { return right - left; }
  constexpr Span intersected(const Span& other) const {
    return {std::max(left, other.left), std::min(right, other.right)};
  }
};

}  // namespace velmora
