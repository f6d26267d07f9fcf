#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/ui/menu_popup.h"
#include "platform/ui/menu_tracker.h"

namespace ui {
namespace {

// Blank space on each side of an entry's text; the highlight covers it.
constexpr int EntryPadding = 7;
// Texts sit one pixel below the bar's top, centring the 16-pixel cell in the 18-pixel bar.
constexpr int TextTop = 1;
// The bar's height above its dividing line.
constexpr int BarHeight = 18;

int entryWidth(const MenuItem& item) {
  return gfx::Font::system().textExtent(item.text).width + 2 * EntryPadding;
}

}  // namespace

std::vector<gfx::Rect> layoutMenuBar(const Menu& menu, int barWidth) {
  const std::vector<MenuItem>& bar = menu.bar();
  const auto firstRight = std::find_if(bar.begin(), bar.end(),
                                       [](const MenuItem& item) { return item.rightJustified; });
  int leftPart = 0;
  for (auto it = bar.begin(); it != firstRight; ++it)
    leftPart += entryWidth(*it);
  int rightPart = 0;
  for (auto it = firstRight; it != bar.end(); ++it)
    rightPart += entryWidth(*it);

  std::vector<gfx::Rect> rects;
  rects.reserve(bar.size());
  int x = 0;
  for (auto it = bar.begin(); it != bar.end(); ++it) {
    // The right-justified entries end at the bar's end, but never overlap those before them.
    if (it == firstRight)
      x = std::max(leftPart, barWidth - rightPart);
    const int width = entryWidth(*it);
    rects.push_back({x, 0, x + width, BarHeight});
    x += width;
  }
  return rects;
}

void paintMenuBar(gfx::DeviceContext& dc, const Menu& menu, const gfx::Rect& barRect,
                  int highlighted) {
  const gfx::Color oldText = dc.textColor();
  const gfx::BackgroundMode oldMode = dc.setBackgroundMode(gfx::BackgroundMode::Transparent);

  dc.fillRect({barRect.left, barRect.top, barRect.right, barRect.bottom - 1}, gfx::colors::White);
  dc.fillRect({barRect.left, barRect.bottom - 1, barRect.right, barRect.bottom},
              gfx::colors::Black);
  const std::vector<gfx::Rect> entries = layoutMenuBar(menu, barRect.width());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuItem& item = menu.bar()[i];
    const gfx::Rect entry = entries[i].offset(barRect.left, barRect.top);
    const bool selected = static_cast<int>(i) == highlighted;
    if (selected)
      dc.fillRect(entry, gfx::colors::CaptionBlue);
    dc.setTextColor(popup::textColor(item, selected));
    dc.textOut(entry.left + EntryPadding, entry.top + TextTop, item.text);
  }

  dc.setTextColor(oldText);
  dc.setBackgroundMode(oldMode);
}

}  // namespace ui
