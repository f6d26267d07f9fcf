/*
 * Checks three properties of gfx::Bitmap: how its rows are laid out in memory, what equality
 * compares, and which pixels a crop takes.
 */
#include "platform/gfx/bitmap.h"

#include <gtest/gtest.h>

namespace {

// The stride counts pixels. It must be an odd multiple of 16, so a width of 640, which is exactly
// 40 blocks, needs at least 41 blocks, or 656.
TEST(BitmapTest, RowsSpanAnOddNumberOfCacheLines) {
  for (int width : {1, 15, 16, 17, 32, 48, 122, 638, 640}) {
    const gfx::Bitmap b(width, 3);
    EXPECT_GE(b.stride(), width) << width;
    EXPECT_EQ(b.stride() % 16, 0) << width;
    EXPECT_EQ(b.stride() / 16 % 2, 1) << width;
    EXPECT_EQ(b.row(1) - b.row(0), b.stride()) << width;
  }
}

TEST(BitmapTest, EqualityLooksAtThePixelsOnly) {
  gfx::Bitmap a(20, 2, gfx::colors::Red);
  gfx::Bitmap b(20, 2, gfx::colors::Blue);
  EXPECT_FALSE(a == b);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 20; ++x) {
      a.set(x, y, gfx::colors::Green);
      b.set(x, y, gfx::colors::Green);
    }
  EXPECT_TRUE(a == b) << "the padding after each row does not count";
  b.set(19, 1, gfx::colors::Black);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == gfx::Bitmap(20, 3, gfx::colors::Green));
}

TEST(BitmapTest, CropCopiesThePart) {
  gfx::Bitmap b(40, 10);
  b.set(12, 3, gfx::colors::Yellow);
  // The rectangle gives left, top, right and bottom with the last two exclusive, so the yellow
  // pixel at (12, 3) lands at (2, 1).
  const gfx::Bitmap part = b.crop({10, 2, 20, 6});
  EXPECT_EQ(part.width(), 10);
  EXPECT_EQ(part.height(), 4);
  EXPECT_EQ(part.at(2, 1), gfx::colors::Yellow);
  EXPECT_EQ(part.at(0, 0), gfx::colors::Black);
}

}  // namespace
