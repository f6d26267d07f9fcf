#pragma once

#include <chrono>
#include <string>

#include "platform/gfx/bitmap.h"

namespace e2e {

// The id of the first window on `display` (":N") whose title matches `name` (a regular
// expression, as xdotool reads it), waiting for it to appear; empty when none appeared within
// `timeout`.
std::string findWindow(const std::string& display, const std::string& name,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The contents of window `windowId` on `display`, read with xwd; an empty bitmap when it could
// not be read.
gfx::Bitmap grabWindow(const std::string& display, const std::string& windowId);

}  // namespace e2e
