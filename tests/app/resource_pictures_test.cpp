#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "resources/resources.h"

namespace {

// The classic 16-colour palette the pictures are drawn in.
constexpr std::array<gfx::Color, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

bool inPalette(gfx::Color c) {
  return std::ranges::find(kPalette, c) != kPalette.end();
}

// Every pixel of the outermost ring of the bitmap.
template <typename Check>
void forEachEdgePixel(const gfx::Bitmap& b, Check check) {
  for (int x = 0; x < b.width(); ++x) {
    check(x, 0);
    check(x, b.height() - 1);
  }
  for (int y = 0; y < b.height(); ++y) {
    check(0, y);
    check(b.width() - 1, y);
  }
}

TEST(ResourcePictures, SizesAreFixed) {
  EXPECT_EQ(resources::picture().width(), 122);
  EXPECT_EQ(resources::picture().height(), 148);
  EXPECT_EQ(resources::icon().width(), 32);
  EXPECT_EQ(resources::icon().height(), 32);
}

TEST(ResourcePictures, OnlyPaletteColoursAreUsed) {
  for (const gfx::Bitmap* bitmap : {&resources::picture(), &resources::icon()})
    for (int y = 0; y < bitmap->height(); ++y)
      for (int x = 0; x < bitmap->width(); ++x)
        ASSERT_TRUE(inPalette(bitmap->at(x, y))) << "pixel (" << x << ',' << y << ')';
}

// The main window's client is light gray; the picture must not show a box around itself.
TEST(ResourcePictures, PictureEdgesAreTheLightGrayBackground) {
  forEachEdgePixel(resources::picture(), [](int x, int y) {
    EXPECT_EQ(resources::picture().at(x, y), gfx::colors::LightGray) << x << ',' << y;
  });
}

TEST(ResourcePictures, IconHasADarkBorderAroundAYellowField) {
  const gfx::Bitmap& icon = resources::icon();
  forEachEdgePixel(
      icon, [&](int x, int y) { EXPECT_EQ(icon.at(x, y), gfx::colors::Black) << x << ',' << y; });
  for (auto [x, y] : {std::pair{1, 1}, std::pair{30, 1}, std::pair{1, 30}, std::pair{30, 30}})
    EXPECT_EQ(icon.at(x, y), gfx::colors::Yellow) << x << ',' << y;
}

TEST(ResourcePictures, BitmapsAreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(resources::findBitmap("BITMAP_1"), &resources::picture());
  EXPECT_EQ(resources::findBitmap("bitmap_1"), &resources::picture());
  EXPECT_EQ(resources::findBitmap("VL"), &resources::icon());
  EXPECT_EQ(resources::findBitmap("vl"), &resources::icon());
  for (const char* name : {"", "BITMAP_2", "BITMAP", "VL ", "menum", "About"})
    EXPECT_EQ(resources::findBitmap(name), nullptr) << name;
}

}  // namespace
