#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/device_context.h"

namespace player {

// `text` word-wrapped to `width` pixels in at most `lines` lines (the last one cut short with
// "..." when more would be needed).
std::vector<std::string> wrappedLines(int width, int lines, std::string_view text);

// Draws `text` as wrappedLines gives it from (x, y) down, one font cell a line. Gives the lines
// drawn.
int drawWrapped(gfx::DeviceContext& dc, int x, int y, int width, int lines, std::string_view text);

// A number with `decimals` places ("0.857").
std::string fixed(double value, int decimals);

}  // namespace player
