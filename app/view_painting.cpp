#include "app/view_painting.h"

#include <algorithm>
#include <array>

#include "app/drawing_primitives.h"
#include "app/fixed_point_text.h"

namespace app {

void clearView(gfx::DeviceContext& dc) {
  dc.setBackgroundColor(gfx::colors::LightGray);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, gfx::colors::Red);
}

void drawNumberAxis(gfx::DeviceContext& dc, gfx::Color ink, int highlighted,
                    gfx::Color highlightInk) {
  DrawLine(dc, 38, 357, 630, 357, gfx::PenStyle::Solid, 3, gfx::colors::DarkGreen);
  for (int n = 1; n <= 30; ++n) {
    dc.setTextColor(n == highlighted ? highlightInk : ink);
    const std::string label = rightAligned(n, 2);
    dc.textOut(19 * n + 40, 363, label.substr(0, 1));
    dc.textOut(19 * n + 40, 376, label.substr(1, 1));
  }
  DrawLine(dc, 40, 5, 40, 356, gfx::PenStyle::Solid, 3, gfx::colors::DarkGreen);
}

std::string_view spanCaption(int drawsToTest) {
  static constexpr std::array<std::string_view, 6> captions{
      "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 24 Draws", "Past 12 Draws"};
  return captions.at(static_cast<std::size_t>(drawsToTest));
}

std::string rightAligned(int value, int width) {
  return padLeft(std::to_string(value), width);
}

std::string centred(std::string_view text, int width) {
  const int missing = std::max(width - static_cast<int>(text.size()), 0);
  const std::string margin(static_cast<std::size_t>(missing + 1) / 2, ' ');
  return margin + std::string(text) + margin;
}

}  // namespace app
