#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/menu.h"

// Geometry and drawing of menu pop-ups, shared by the menu tracker and its tests. Rectangles are
// screen coordinates; a pop-up's rectangle is its bordered box, the shadow lies outside it.
namespace ui::popup {

// Each row is a text cell with one pixel above and below.
inline constexpr int RowHeight = 18;
// Room left of the texts (for a check mark) and right of them; a pop-up with sub-pop-up entries
// has more on the right, for their triangles.
inline constexpr int TextLeft = 14;
inline constexpr int TextRight = 14;
inline constexpr int TriangleRoom = 8;
// The shadow's width to the right of the box and its height below it.
inline constexpr int Shadow = 2;

// The text colour of an item on the bar or in a pop-up: black, gray when grayed; white on the
// dark blue of the selection, but gray when grayed.
gfx::Color textColor(const MenuItem& item, bool selected);

// The box that holds these items: a 1-pixel border around one row per item, as wide as the
// widest text with its margins (and the triangles' room when an item is a sub-pop-up).
gfx::Size size(const std::vector<MenuItem>& items);
// The inside of row `row` of the pop-up at `box`.
gfx::Rect rowRect(const gfx::Rect& box, int row);
// The row of a pop-up with `count` rows under the point, or -1 (border or outside).
int rowAt(const gfx::Rect& box, int count, gfx::Point point);

// A pop-up of `size` opened below a menu bar entry: its top border on the bar's dividing line
// (`barBottom` is the bar's exclusive bottom), left edge at the entry's, shifted left or up so
// that the box and its shadow stay inside `screen`.
gfx::Rect placeBelow(const gfx::Rect& entry, int barBottom, gfx::Size size,
                     const gfx::Rect& screen);
// A sub-pop-up of `size` opened from row `row` of the pop-up at `parent`: its first row level
// with that row, to the right of the parent, or to its left when the right has no room.
gfx::Rect placeBeside(const gfx::Rect& parent, int row, gfx::Size size, const gfx::Rect& screen);

// Draws the pop-up into the frame: shadow, white box with black border, texts black (grayed
// items gray), row `selected` (-1: none) dark blue with white text (gray when grayed), and a
// triangle at the right of each sub-pop-up entry.
void draw(gfx::Bitmap& frame, const std::vector<MenuItem>& items, const gfx::Rect& box,
          int selected);

}  // namespace ui::popup
