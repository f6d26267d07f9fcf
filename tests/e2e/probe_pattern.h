#pragma once

#include "platform/gfx/bitmap.h"

namespace e2e {

// The title of the probe's window.
inline constexpr const char* ProbeTitle = "pick5 sdl probe";

// A 640 x 480 screen in which every pixel has its own colour: red and green hold the low
// bits of x and y, blue their high bits, so any shift, flip, scaling or channel swap shows.
gfx::Bitmap probePattern();

}  // namespace e2e
