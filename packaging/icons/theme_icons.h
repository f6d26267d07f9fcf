#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"

// The program's icon at the sizes of the desktop's icon theme.
namespace icons {

// `bitmap` at width x height by nearest neighbour: no colour is mixed, so every pixel keeps a
// colour of the drawing. Scaled by 3/2, pixels alternate between two and one pixel wide.
gfx::Bitmap resampled(const gfx::Bitmap& bitmap, int width, int height);

struct ThemeIcon {
  int size = 0;
  gfx::Bitmap bitmap;
};

// 16, 32, 48, 64, 128 and 256 pixels: the 16-pixel drawing, and the 32-pixel icon as it is,
// resampled to 48 and scaled by whole factors to 64, 128 and 256.
std::vector<ThemeIcon> themeIcons();

}  // namespace icons
