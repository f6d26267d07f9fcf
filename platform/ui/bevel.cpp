#include "platform/ui/bevel.h"

namespace ui {

void drawRaisedBevel(gfx::DeviceContext& dc, const gfx::Rect& r, int light, int shadow) {
  for (int i = 0; i < light; ++i) {
    dc.fillRect({r.left, r.top + i, r.right - 1 - i, r.top + i + 1}, gfx::colors::White);
    dc.fillRect({r.left + i, r.top, r.left + i + 1, r.bottom - 1 - i}, gfx::colors::White);
  }
  for (int i = 0; i < shadow; ++i) {
    dc.fillRect({r.left + i, r.bottom - 1 - i, r.right, r.bottom - i}, gfx::colors::DarkGray);
    dc.fillRect({r.right - 1 - i, r.top + i, r.right - i, r.bottom}, gfx::colors::DarkGray);
  }
}

}  // namespace ui
