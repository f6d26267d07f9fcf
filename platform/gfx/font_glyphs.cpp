#include "platform/gfx/font_glyphs.h"

namespace gfx {

std::string_view systemFontGlyphData() {
  static constexpr std::string_view kData =
#include "platform/gfx/font_glyphs.inc"
      ;
  return kData;
}

}  // namespace gfx
