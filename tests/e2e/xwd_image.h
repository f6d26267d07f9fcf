#pragma once

#include <optional>
#include <string_view>

#include "platform/gfx/bitmap.h"

namespace e2e {

// Decodes an X window dump (the output of xwd): a ZPixmap of 24 or 32 bits per pixel from a
// TrueColor visual, or a DirectColor one through its colour table, in the pixel byte order its
// header states. Nothing for anything else or a
// damaged file.
std::optional<gfx::Bitmap> parseXwd(std::string_view bytes);

}  // namespace e2e
