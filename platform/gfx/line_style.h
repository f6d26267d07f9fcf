#pragma once

#include "platform/gfx/pen.h"

namespace gfx {

// Every style's on/off pattern repeats within this many pixels, so a phase can be kept modulo it.
inline constexpr int kPatternCycle = 24;

// Whether `style` draws a pattern rather than a solid line (one-pixel pens only).
bool isPatterned(PenStyle style);

// Whether the pixel `phase` pixels into the pattern of `style` is inked; solid styles always are.
bool patternInked(PenStyle style, int phase);

}  // namespace gfx
