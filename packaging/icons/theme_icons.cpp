#include "packaging/icons/theme_icons.h"

#include <string_view>

#include "resources/pixel_art.h"
#include "resources/resources.h"

namespace icons {

namespace {

// The icon "VL" redrawn for 16 x 16 pixels.
constexpr std::string_view kSmallIconArt =
#include "packaging/icons/icon_vl_16.inc"
    ;

// `bitmap` with every pixel made a `factor` x `factor` block, so pixel art stays crisp.
gfx::Bitmap scaledUp(const gfx::Bitmap& bitmap, int factor) {
  return resampled(bitmap, bitmap.width() * factor, bitmap.height() * factor);
}

}  // namespace

gfx::Bitmap resampled(const gfx::Bitmap& bitmap, int width, int height) {
  gfx::Bitmap out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.set(x, y, bitmap.at(x * bitmap.width() / width, y * bitmap.height() / height));
  return out;
}

std::vector<ThemeIcon> themeIcons() {
  const gfx::Bitmap& icon = resources::icon();
  return {{16, resources::parsePixelArt(kSmallIconArt)},
          {32, icon},
          {48, resampled(icon, 48, 48)},
          {64, scaledUp(icon, 2)},
          {128, scaledUp(icon, 4)},
          {256, scaledUp(icon, 8)}};
}

}  // namespace icons
