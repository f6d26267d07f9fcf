#pragma once

#include <cstdint>

#include "platform/gfx/pen.h"

namespace gfx {

// Every style's on/off pattern repeats within this many pixels, so a phase can be kept modulo it.
inline constexpr int kPatternCycle = 24;

// Whether `style` draws a pattern rather than a solid line (one-pixel pens only).
bool isPatterned(PenStyle style);

// The pattern of `style` over one cycle: bit i is set when the pixel i pixels into the cycle is
// inked. Solid styles have every bit set.
std::uint32_t patternBits(PenStyle style);

}  // namespace gfx
