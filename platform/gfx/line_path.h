#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/gfx/geometry.h"

namespace gfx {

// Calls visit(x, y) for every point of the Bresenham path from `from` up to, but not including,
// `to`, in order.
template <typename Visit>
void forEachLinePoint(Point from, Point to, Visit&& visit) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = -std::llabs(std::int64_t{to.y} - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  std::int64_t err = dx + dy;
  int x = from.x;
  int y = from.y;
  while (x != to.x || y != to.y) {
    visit(x, y);
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The number of points forEachLinePoint visits.
inline std::int64_t linePointCount(Point from, Point to) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = std::llabs(std::int64_t{to.y} - from.y);
  return dx > dy ? dx : dy;
}

}  // namespace gfx
