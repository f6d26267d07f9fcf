#include "tests/e2e/probe_pattern.h"

#include <cstdint>

#include "platform/host/host.h"

namespace e2e {

gfx::Bitmap probePattern() {
  gfx::Bitmap screen(host::ScreenWidth, host::ScreenHeight);
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      screen.set(
          x, y,
          gfx::Color{static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y & 0xFF),
                     static_cast<std::uint8_t>(((x >> 8) << 6) | ((y >> 8) << 4) | 0x0F)});
  return screen;
}

}  // namespace e2e
