#include "platform/ui/menu_popup.h"

#include <algorithm>

#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"

namespace ui::popup {
namespace {

constexpr int Border = 1;
// Texts sit one pixel below the top of their row.
constexpr int TextTop = 1;
// The sub-pop-up triangle: 4 columns, 7 rows, its tip `TriangleRight` pixels from the row's end.
constexpr int TriangleWidth = 4;
constexpr int TriangleRight = 6;

// The shadow darkens what lies under it: every channel masked to its top bit, so white and light
// gray become gray and black stays black.
void darken(gfx::Bitmap& frame, const gfx::Rect& area) {
  const gfx::Rect r = area.intersect(frame.bounds());
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* row = frame.row(y);
    for (int x = r.left; x < r.right; ++x)
      row[x] &= 0x808080u;
  }
}

// Moves the box (with its shadow) left and up as far as needed to stay inside the screen, but
// never past the screen's left or top edge.
gfx::Rect keepOnScreen(gfx::Rect box, const gfx::Rect& screen) {
  const int dx = std::max(screen.left - box.left, std::min(0, screen.right - (box.right + Shadow)));
  const int dy = std::max(screen.top - box.top, std::min(0, screen.bottom - (box.bottom + Shadow)));
  return box.offset(dx, dy);
}

void drawTriangle(gfx::DeviceContext& dc, const gfx::Rect& row, gfx::Color color) {
  const int tip = row.right - TriangleRight;
  const int middle = row.top + row.height() / 2;
  for (int column = 0; column < TriangleWidth; ++column) {
    const int x = tip - (TriangleWidth - 1) + column;
    const int reach = TriangleWidth - 1 - column;
    dc.fillRect({x, middle - reach, x + 1, middle + reach + 1}, color);
  }
}

}  // namespace

gfx::Color textColor(const MenuItem& item, bool selected) {
  if (item.grayed)
    return gfx::colors::DarkGray;
  return selected ? gfx::colors::White : gfx::colors::Black;
}

gfx::Size size(const std::vector<MenuItem>& items) {
  int widest = 0;
  bool subPopups = false;
  for (const MenuItem& item : items) {
    widest = std::max(widest, gfx::Font::system().textExtent(item.text).width);
    subPopups = subPopups || item.isPopup();
  }
  const int rows = static_cast<int>(items.size());
  return {2 * Border + TextLeft + widest + TextRight + (subPopups ? TriangleRoom : 0),
          2 * Border + rows * RowHeight};
}

gfx::Rect rowRect(const gfx::Rect& box, int row) {
  const int top = box.top + Border + row * RowHeight;
  return {box.left + Border, top, box.right - Border, top + RowHeight};
}

int rowAt(const gfx::Rect& box, int count, gfx::Point point) {
  const gfx::Rect inside{box.left + Border, box.top + Border, box.right - Border,
                         box.top + Border + count * RowHeight};
  if (!inside.contains(point))
    return -1;
  return (point.y - inside.top) / RowHeight;
}

gfx::Rect placeBelow(const gfx::Rect& entry, int barBottom, gfx::Size size,
                     const gfx::Rect& screen) {
  const int top = barBottom - Border;
  return keepOnScreen({entry.left, top, entry.left + size.width, top + size.height}, screen);
}

gfx::Rect placeBeside(const gfx::Rect& parent, int row, gfx::Size size, const gfx::Rect& screen) {
  const int top = rowRect(parent, row).top - Border;
  int left = parent.right;
  if (left + size.width + Shadow > screen.right)
    left = parent.left - size.width;
  return keepOnScreen({left, top, left + size.width, top + size.height}, screen);
}

void draw(gfx::Bitmap& frame, const std::vector<MenuItem>& items, const gfx::Rect& box,
          int selected) {
  darken(frame, {box.right, box.top + Shadow, box.right + Shadow, box.bottom + Shadow});
  darken(frame, {box.left + Shadow, box.bottom, box.right, box.bottom + Shadow});

  gfx::DeviceContext dc(frame);
  dc.fillRect(box, gfx::colors::Black);
  dc.fillRect({box.left + Border, box.top + Border, box.right - Border, box.bottom - Border},
              gfx::colors::White);
  dc.setBackgroundMode(gfx::BackgroundMode::Transparent);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const MenuItem& item = items[static_cast<std::size_t>(i)];
    const gfx::Rect row = rowRect(box, i);
    if (i == selected)
      dc.fillRect(row, gfx::colors::CaptionBlue);
    const gfx::Color color = textColor(item, i == selected);
    dc.setTextColor(color);
    dc.textOut(row.left + TextLeft, row.top + TextTop, item.text);
    if (item.isPopup())
      drawTriangle(dc, row, color);
  }
}

}  // namespace ui::popup
