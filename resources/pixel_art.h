#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"

namespace resources {

// Reads a picture written as text: first a legend, one line per colour, "<char> <rrggbb> <name>"
// (the name is a reader's note), then one empty line, then one line per pixel row, top row first,
// each character one pixel of the colour its legend line gives. A leading newline is ignored, so
// the text can start on the line after a raw string's opening.
//
// Returns an empty bitmap when the text is malformed: a bad legend line, a character used twice
// in the legend, a pixel character without a legend line, rows of unequal length, or no rows.
gfx::Bitmap parsePixelArt(std::string_view text);

}  // namespace resources
