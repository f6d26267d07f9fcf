#include "platform/gfx/pen_tip.h"

namespace gfx {

void buildPenTip(int width, std::vector<TipRow>& rows) {
  rows.clear();
  const int low = -(width - 1) / 2;
  const int high = width / 2;
  // Work in doubled coordinates so that an even width's centre (half a pixel down/right of the
  // path point) is a whole number.
  const int centre = width % 2 == 0 ? 1 : 0;
  const long long limit = static_cast<long long>(width) * width;
  for (int dy = low; dy <= high; ++dy) {
    const long long ry = 2LL * dy - centre;
    int left = high + 1;
    int right = low - 1;
    for (int dx = low; dx <= high; ++dx) {
      const long long rx = 2LL * dx - centre;
      if (rx * rx + ry * ry > limit)
        continue;
      if (dx < left)
        left = dx;
      right = dx;
    }
    if (left <= right)
      rows.push_back({dy, left, right});
  }
}

}  // namespace gfx
