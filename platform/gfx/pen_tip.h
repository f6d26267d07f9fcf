#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/line_path.h"

namespace gfx {

// One row of a pen's tip: the pixels dx = left..right (inclusive) at dy, relative to the path
// point the tip is stamped at.
struct TipRow {
  int dy = 0;
  int left = 0;
  int right = 0;
};

struct PenTip {
  std::vector<TipRow> rows;  // top row first, one per dy, none empty
  TipRow widest;             // the union of the rows' spans (dy unused)
};

// The round tip of a pen `width` pixels wide (width >= 1): offsets -(width-1)/2 .. width/2 both
// ways whose distance from the tip's centre is at most width/2. Refills `tip` so that a reused
// one does not allocate.
void buildPenTip(int width, PenTip& tip);

// The tip for `width`: the common widths come from a table built once; a wider one is built into
// `scratch`.
const PenTip& penTipFor(int width, PenTip& scratch);

// Paints what stamping `tip` at every point of the path from `from` up to `to` covers, as spans:
// span(y, left, right) with right exclusive. Each straight run of the path is painted as the
// union of its stamps, so no pixel is visited once per stamp. The body of a run down one column,
// where every row has the same span, goes to block(top, bottom, left, right) (bottom and right
// exclusive) in one call.
template <typename Span, typename Block>
void paintTipAlongPath(const PenTip& tip, Point from, Point to, Span&& span, Block&& block) {
  const int top = tip.rows.front().dy;
  const int bottom = tip.rows.back().dy;
  forEachLineRun(from, to, [&](Point first, Point last) {
    // A run of one point (each step of a steep or diagonal path) is the tip itself.
    if (first == last) {
      for (const TipRow& t : tip.rows)
        span(first.y + t.dy, first.x + t.left, first.x + t.right + 1);
      return;
    }
    if (first.y == last.y) {
      const int low = std::min(first.x, last.x);
      const int high = std::max(first.x, last.x);
      for (const TipRow& t : tip.rows)
        span(first.y + t.dy, low + t.left, high + t.right + 1);
      return;
    }
    // A run down one column: rows that every tip row reaches take the widest span, the few
    // rows near the run's ends the union of the tip rows that reach them.
    const int x = first.x;
    const int low = std::min(first.y, last.y);
    const int high = std::max(first.y, last.y);
    auto capRow = [&](int y) {
      int left = INT_MAX;
      int right = INT_MIN;
      for (const TipRow& t : tip.rows) {
        if (y - t.dy < low || y - t.dy > high)
          continue;
        left = std::min(left, t.left);
        right = std::max(right, t.right);
      }
      span(y, x + left, x + right + 1);
    };
    const int wideLeft = x + tip.widest.left;
    const int wideRight = x + tip.widest.right + 1;
    int y = low + top;
    for (; y < low + bottom && y <= high + bottom; ++y)
      capRow(y);
    if (y <= high + top) {
      block(y, high + top + 1, wideLeft, wideRight);
      y = high + top + 1;
    }
    for (; y <= high + bottom; ++y)
      capRow(y);
  });
}

template <typename Span>
void paintTipAlongPath(const PenTip& tip, Point from, Point to, Span&& span) {
  paintTipAlongPath(tip, from, to, span, [&](int top, int bottom, int left, int right) {
    for (int y = top; y < bottom; ++y)
      span(y, left, right);
  });
}

}  // namespace gfx
