#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/gfx/geometry.h"

namespace gfx {

// Calls visit(x, y) for every point of the Bresenham path from `from` up to, but not including,
// `to`, in order.
template <typename Visit>
void forEachLinePoint(Point from, Point to, Visit&& visit) {
  // Straight lines step one coordinate only; their own loops let the caller's per-row work be
  // hoisted out.
  if (from.y == to.y) {
    const int y = from.y;
    if (from.x < to.x)
      for (int x = from.x; x < to.x; ++x)
        visit(x, y);
    else
      for (int x = from.x; x > to.x; --x)
        visit(x, y);
    return;
  }
  if (from.x == to.x) {
    const int x = from.x;
    if (from.y < to.y)
      for (int y = from.y; y < to.y; ++y)
        visit(x, y);
    else
      for (int y = from.y; y > to.y; --y)
        visit(x, y);
    return;
  }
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

// Calls run(first, last) for each straight piece of the path that forEachLinePoint visits, in
// order: pieces of one row for a line at least as wide as it is high, of one column otherwise.
template <typename Run>
void forEachLineRun(Point from, Point to, Run&& run) {
  // A straight line is one run, found without walking it.
  if (from.y == to.y && from.x != to.x) {
    run(from, Point{to.x > from.x ? to.x - 1 : to.x + 1, to.y});
    return;
  }
  if (from.x == to.x && from.y != to.y) {
    run(from, Point{to.x, to.y > from.y ? to.y - 1 : to.y + 1});
    return;
  }
  const bool alongRows =
      std::llabs(std::int64_t{to.x} - from.x) >= std::llabs(std::int64_t{to.y} - from.y);
  bool open = false;
  Point first;
  Point last;
  forEachLinePoint(from, to, [&](int x, int y) {
    if (open && (alongRows ? y == first.y : x == first.x)) {
      last = {x, y};
      return;
    }
    if (open)
      run(first, last);
    first = last = {x, y};
    open = true;
  });
  if (open)
    run(first, last);
}

// The number of points forEachLinePoint visits.
inline std::int64_t linePointCount(Point from, Point to) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = std::llabs(std::int64_t{to.y} - from.y);
  return dx > dy ? dx : dy;
}

}  // namespace gfx
