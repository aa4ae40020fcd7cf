/*
 * Bounds arithmetic for clipping and for gathering areas, in which a rectangle without width or
 * height holds no pixels wherever it lies.
 */
#pragma once

#include <algorithm>

namespace velmora {

// A half-open rectangle of whole pixels: [left, right) x [top, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool isEmpty() const { return right <= left || bottom <= top; }
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }

  constexpr PixelRect united(const PixelRect& other) const {
    // Without these two tests an empty rectangle at the origin would stretch the union to (0, 0).
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr PixelRect intersected(const PixelRect& other) const {
    PixelRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    // Disjoint inputs leave crossed edges, such as left 8 and right 5; zeroing them makes empty
    // results compare equal.
    return r.isEmpty() ? PixelRect{} : r;
  }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace velmora
