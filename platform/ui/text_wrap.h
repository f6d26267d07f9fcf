#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"

namespace ui {

// Breaks text into lines no wider than `width` pixels: at spaces (the space at a break is
// dropped) and at line feeds. A word wider than `width` stands alone on its line.
std::vector<std::string> wrapText(std::string_view text, int width, const gfx::Font& font);

}  // namespace ui
