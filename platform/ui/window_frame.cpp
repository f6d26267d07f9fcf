#include "platform/ui/window_frame.h"

#include "platform/gfx/font.h"
#include "platform/ui/bevel.h"
#include "platform/ui/menu_tracker.h"

namespace ui::frame {
namespace {

using gfx::colors::Black;

// A 1-pixel outline along the inside of r.
void outline(gfx::DeviceContext& dc, const gfx::Rect& r, gfx::Color color) {
  dc.fillRect({r.left, r.top, r.right, r.top + 1}, color);
  dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
  dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, color);
  dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, color);
}

gfx::Color captionColor(bool active) {
  return active ? gfx::colors::CaptionBlue : gfx::colors::White;
}

void paintBorder(gfx::DeviceContext& dc, const Window& window, bool active) {
  const gfx::Rect outer = window.windowRect();
  outline(dc, outer, Black);
  if (!window.style().modalFrame)
    return;
  // The thick band of a dialog frame takes the caption's colour, so the whole frame shows
  // whether the dialog is active.
  const gfx::Rect band{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  outline(dc, band, captionColor(active));
  outline(dc, {band.left + 1, band.top + 1, band.right - 1, band.bottom - 1}, captionColor(active));
  outline(dc, {band.left + 2, band.top + 2, band.right - 2, band.bottom - 2}, Black);
}

// A light-gray box holding a white bar with a black edge and a dark-gray shadow, the classic
// sign of the system menu.
void paintSystemMenuBox(gfx::DeviceContext& dc, const gfx::Rect& box) {
  dc.fillRect(box, gfx::colors::LightGray);
  const gfx::Rect bar{box.left + 3, box.top + 7, box.right - 4, box.top + 11};
  dc.fillRect(bar.offset(1, 1), gfx::colors::DarkGray);
  dc.fillRect(bar, Black);
  dc.fillRect({bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1}, gfx::colors::White);
  dc.fillRect({box.right, box.top, box.right + 1, box.bottom}, Black);
}

// A raised light-gray button with a black triangle pointing down.
void paintMinimizeBox(gfx::DeviceContext& dc, const gfx::Rect& box) {
  dc.fillRect({box.left - 1, box.top, box.left, box.bottom}, Black);
  dc.fillRect(box, gfx::colors::LightGray);
  drawRaisedBevel(dc, box, 1, 2);
  constexpr int TriangleRows = 4;
  const int centre = box.left + (box.width() - 2) / 2;
  const int top = box.top + (box.height() - TriangleRows) / 2;
  for (int row = 0; row < TriangleRows; ++row) {
    const int half = TriangleRows - 1 - row;
    dc.fillRect({centre - half, top + row, centre + half + 1, top + row + 1}, Black);
  }
}

void paintCaption(gfx::DeviceContext& dc, const Window& window, bool active) {
  const gfx::Rect caption = window.captionRect();
  const gfx::Rect row{caption.left, caption.top, caption.right, caption.bottom - 1};
  dc.fillRect(row, captionColor(active));
  dc.fillRect({caption.left, caption.bottom - 1, caption.right, caption.bottom}, Black);

  gfx::Rect titleArea = row;
  if (const gfx::Rect box = systemMenuBox(window); !box.empty()) {
    paintSystemMenuBox(dc, box);
    titleArea.left = box.right + 1;
  }
  if (const gfx::Rect box = minimizeBox(window); !box.empty()) {
    paintMinimizeBox(dc, box);
    titleArea.right = box.left - 1;
  }

  const gfx::Font& font = gfx::Font::system();
  const int width = font.textExtent(window.title()).width;
  gfx::DeviceContext titleDc = dc;
  titleDc.intersectClip(titleArea);
  titleDc.setBackgroundMode(gfx::BackgroundMode::Transparent);
  titleDc.setTextColor(active ? gfx::colors::White : Black);
  titleDc.textOut(titleArea.left + (titleArea.width() - width) / 2,
                  titleArea.top + (titleArea.height() - font.height()) / 2, window.title());
}

}  // namespace

gfx::Rect systemMenuBox(const Window& window) {
  if (!window.style().caption || !window.style().systemMenu)
    return {};
  const gfx::Rect caption = window.captionRect();
  return {caption.left, caption.top, caption.left + BoxSize, caption.top + BoxSize};
}

gfx::Rect minimizeBox(const Window& window) {
  if (!window.style().caption || !window.style().minimizeBox)
    return {};
  const gfx::Rect caption = window.captionRect();
  return {caption.right - BoxSize, caption.top, caption.right, caption.top + BoxSize};
}

void paint(gfx::DeviceContext& dc, Window& window, bool active, int highlightedBarItem) {
  paintBorder(dc, window, active);
  if (window.style().caption)
    paintCaption(dc, window, active);
  if (const Menu* menu = window.menu())
    paintMenuBar(dc, *menu, window.menuBarRect(), highlightedBarItem);
}

}  // namespace ui::frame
