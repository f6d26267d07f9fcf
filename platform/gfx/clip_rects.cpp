#include "platform/gfx/clip_rects.h"

#include <algorithm>

namespace gfx {

void intersectRects(std::vector<Rect>& rects, const Rect& within) {
  for (Rect& r : rects)
    r = r.intersect(within);
  std::erase_if(rects, [](const Rect& r) { return r.empty(); });
}

void subtractRect(std::vector<Rect>& rects, const Rect& cut) {
  std::vector<Rect> out;
  out.reserve(rects.size() + 3);
  for (const Rect& r : rects) {
    const Rect hole = r.intersect(cut);
    if (hole.empty()) {
      out.push_back(r);
      continue;
    }
    const Rect pieces[] = {
        {r.left, r.top, r.right, hole.top},           // above
        {r.left, hole.bottom, r.right, r.bottom},     // below
        {r.left, hole.top, hole.left, hole.bottom},   // left
        {hole.right, hole.top, r.right, hole.bottom}  // right
    };
    for (const Rect& piece : pieces)
      if (!piece.empty())
        out.push_back(piece);
  }
  rects = std::move(out);
}

Rect boundsOf(const std::vector<Rect>& rects) {
  Rect bounds;
  for (const Rect& r : rects)
    bounds = bounds.unite(r);
  return bounds;
}

}  // namespace gfx
