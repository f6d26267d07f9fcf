#pragma once

#include <vector>

namespace gfx {

// One row of a wide pen's tip: the pixels dx = left..right (inclusive) at dy, relative to the
// path point the tip is stamped at.
struct TipRow {
  int dy = 0;
  int left = 0;
  int right = 0;
};

// The round tip of a pen `width` pixels wide (width >= 2), top row first: offsets
// -(width-1)/2 .. width/2 both ways whose distance from the tip's centre is at most width/2.
// Rows are refilled into `rows` so that a reused vector does not allocate.
void buildPenTip(int width, std::vector<TipRow>& rows);

}  // namespace gfx
