#pragma once

#include <string_view>

namespace gfx {

// The hand-drawn glyphs of the system font in the text form read by parseGlyphs().
std::string_view systemFontGlyphData();

}  // namespace gfx
