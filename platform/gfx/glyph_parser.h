#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/gfx/font.h"

namespace gfx {

// The glyphs of printable ASCII 32..126 read from their text form, or the first problem found.
struct GlyphTable {
  std::array<Glyph, 95> glyphs{};
  std::string error;  // empty when every glyph was read
  bool ok() const { return error.empty(); }
};

// Reads glyph blocks: a line naming the character in single quotes ('A'), then 16 rows of '#'
// (ink) and '.' (blank), all of one length, which is the glyph's advance width (1..16). The
// characters come in order from ' ' to '~', each once; empty lines between blocks are ignored.
GlyphTable parseGlyphs(std::string_view source);

}  // namespace gfx
