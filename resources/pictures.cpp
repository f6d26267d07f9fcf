// The picture "BITMAP_1" and the icon "VL", drawn as text in the classic 16-colour palette.

#include <string_view>

#include "resources/pixel_art.h"
#include "resources/resource_name.h"
#include "resources/resources.h"

namespace resources {

namespace {

constexpr std::string_view kPictureArt =
#include "resources/bitmap_1.inc"
    ;

constexpr std::string_view kIconArt =
#include "resources/icon_vl.inc"
    ;

}  // namespace

const gfx::Bitmap& picture() {
  static const gfx::Bitmap bitmap = parsePixelArt(kPictureArt);
  return bitmap;
}

const gfx::Bitmap& icon() {
  static const gfx::Bitmap bitmap = parsePixelArt(kIconArt);
  return bitmap;
}

const gfx::Bitmap* findBitmap(std::string_view name) {
  if (sameResourceName(name, "BITMAP_1"))
    return &picture();
  if (sameResourceName(name, "VL"))
    return &icon();
  return nullptr;
}

}  // namespace resources
