#pragma once

#include "platform/gfx/device_context.h"

namespace ui {

// The raised edge of a button face inside r: `light` rings of white along the top and left,
// `shadow` rings of dark gray along the bottom and right, meeting diagonally at the top-right and
// bottom-left corners.
void drawRaisedBevel(gfx::DeviceContext& dc, const gfx::Rect& r, int light, int shadow);

}  // namespace ui
