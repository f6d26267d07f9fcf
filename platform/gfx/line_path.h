#pragma once

#include <algorithm>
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

// floor((a + b * i) / c) for i = 0, 1, 2, ... (b >= 0, c > 0), one step at a time without a
// division per step.
class FloorSteps {
 public:
  FloorSteps(std::int64_t a, std::int64_t b, std::int64_t c)
      : quotient_(a / c), remainder_(a % c), stepQuotient_(b / c), stepRemainder_(b % c), c_(c) {
    if (remainder_ < 0) {
      remainder_ += c;
      --quotient_;
    }
  }
  std::int64_t value() const { return quotient_; }
  void step() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= c_) {
      remainder_ -= c_;
      ++quotient_;
    }
  }

 private:
  std::int64_t quotient_;
  std::int64_t remainder_;
  std::int64_t stepQuotient_;
  std::int64_t stepRemainder_;
  std::int64_t c_;
};

// For a sloped path (neither horizontal nor vertical), calls visit(i, y, left, right) for each
// row of the points forEachLinePoint visits, in the path's order (i = 0, 1, ...; y moves by one
// each row): the row's points are x = left..right. The rows are worked out arithmetically, a few
// operations per row however long it is. With u = |x - from.x| and v = |y - from.y| along the
// path and dx, dy its extents, the walk puts point u of a line at least as wide as high on row
// v = floor((2 u dy + dx) / (2 dx)), and point v of a steeper line in column
// u = floor((2 v dx + dy) / (2 dy)).
template <typename Visit>
void forEachPathRow(Point from, Point to, Visit&& visit) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = std::llabs(std::int64_t{to.y} - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  auto xAt = [&](std::int64_t u) { return static_cast<int>(from.x + sx * u); };
  auto rowOf = [&](int i, std::int64_t firstU, std::int64_t lastU) {
    const int y = from.y + sy * i;
    if (sx > 0)
      visit(i, y, xAt(firstU), xAt(lastU));
    else
      visit(i, y, xAt(lastU), xAt(firstU));
  };
  if (dx >= dy) {
    // Row v starts at the first u with 2 u dy + dx >= 2 v dx: ceil((2v - 1) dx / (2 dy)).
    FloorSteps start(2 * dy - 1 - dx, 2 * dx, 2 * dy);
    std::int64_t first = 0;
    for (int v = 0; first < dx; ++v) {
      start.step();
      const std::int64_t next = std::min(start.value(), dx);
      rowOf(v, first, next - 1);
      first = next;
    }
    return;
  }
  FloorSteps column(dy, 2 * dx, 2 * dy);
  for (int v = 0; v < dy; ++v, column.step())
    rowOf(v, column.value(), column.value());
}

// The number of points forEachLinePoint visits.
inline std::int64_t linePointCount(Point from, Point to) {
  const std::int64_t dx = std::llabs(std::int64_t{to.x} - from.x);
  const std::int64_t dy = std::llabs(std::int64_t{to.y} - from.y);
  return dx > dy ? dx : dy;
}

}  // namespace gfx
