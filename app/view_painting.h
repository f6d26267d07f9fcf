#pragma once

#include <string>

#include "platform/gfx/device_context.h"

namespace app {

// The start of most views' paint: a light-gray text background, and the red-framed light-gray
// box over the whole client area that clears what the last paint drew.
void clearView(gfx::DeviceContext& dc);

// The number axis of the bar charts: the base line, the labels of 1..30 read downwards (tens
// above units) and the count axis, in that order.
void drawNumberAxis(gfx::DeviceContext& dc);
// The x of number n's bar.
constexpr int barX(int number) {
  return 19 * number + 44;
}

// The decimal text of value right-aligned in `width` characters.
std::string rightAligned(int value, int width);

}  // namespace app
