#pragma once

#include "platform/gfx/device_context.h"
#include "platform/ui/window.h"

namespace app {

// Each primitive selects the pen (and brush) it needs, draws, and selects the previous ones back,
// leaving the device context as it found it. None changes the text or background colour.

// A line from (x1,y1) to (x2,y2); its last point is not drawn.
void DrawLine(gfx::DeviceContext& dc, int x1, int y1, int x2, int y2, gfx::PenStyle style,
              int width, gfx::Color color);
// A rectangle outlined with a solid pen and filled light gray.
void DrawFilledBox(gfx::DeviceContext& dc, int left, int top, int right, int bottom, int width,
                   gfx::Color color);
// The outline (x1,y1) → (x2,y1) → (x2,y2) → (x1,y2) → (x1,y1), inside untouched.
void DrawFrame(gfx::DeviceContext& dc, int x1, int y1, int x2, int y2, int width, gfx::Color color);

// The view area: the client area above the row of push buttons.
inline constexpr gfx::Rect ViewArea{3, 3, 637, 394};
// Marks the view area for repaint without erasing it.
void InvalidateViewArea(ui::Window& window);

}  // namespace app
