#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace gfx {

// Operations on a clip kept as a list of non-overlapping rectangles.

// Each rectangle narrowed to its part inside `within`; empty parts are dropped.
void intersectRects(std::vector<Rect>& rects, const Rect& within);

// `cut` left out: each rectangle it overlaps is replaced by up to four pieces around it.
void subtractRect(std::vector<Rect>& rects, const Rect& cut);

// The smallest rectangle holding them all.
Rect boundsOf(const std::vector<Rect>& rects);

}  // namespace gfx
