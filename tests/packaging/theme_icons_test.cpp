#include "packaging/icons/theme_icons.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/resources.h"

namespace {

std::set<std::uint32_t> colours(const gfx::Bitmap& bitmap) {
  std::set<std::uint32_t> result;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      result.insert(bitmap.at(x, y).pixel());
  return result;
}

TEST(ThemeIcons, EveryThemeSizeOnceAndSquare) {
  std::vector<int> sizes;
  for (const icons::ThemeIcon& icon : icons::themeIcons()) {
    sizes.push_back(icon.size);
    EXPECT_EQ(icon.bitmap.width(), icon.size);
    EXPECT_EQ(icon.bitmap.height(), icon.size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

TEST(ThemeIcons, WholeFactorSizesAreTheProgramIconInBlocks) {
  const gfx::Bitmap& icon = resources::icon();
  ASSERT_EQ(icon.width(), 32);
  for (const icons::ThemeIcon& theme : icons::themeIcons()) {
    if (theme.size % 32 != 0)
      continue;
    const int factor = theme.size / 32;
    for (int y = 0; y < theme.size; ++y)
      for (int x = 0; x < theme.size; ++x)
        ASSERT_EQ(theme.bitmap.at(x, y), icon.at(x / factor, y / factor))
            << theme.size << " px at " << x << "," << y;
  }
}

TEST(ThemeIcons, OddSizesMixNoColoursAndKeepTheBlackFrame) {
  const std::set<std::uint32_t> palette = colours(resources::icon());
  for (const icons::ThemeIcon& theme : icons::themeIcons()) {
    if (theme.size % 32 == 0)
      continue;
    for (const std::uint32_t colour : colours(theme.bitmap))
      EXPECT_TRUE(palette.contains(colour)) << theme.size << " px: colour " << std::hex << colour;
    const int last = theme.size - 1;
    for (int i = 0; i < theme.size; ++i) {
      EXPECT_EQ(theme.bitmap.at(i, 0), gfx::colors::Black) << theme.size;
      EXPECT_EQ(theme.bitmap.at(i, last), gfx::colors::Black) << theme.size;
      EXPECT_EQ(theme.bitmap.at(0, i), gfx::colors::Black) << theme.size;
      EXPECT_EQ(theme.bitmap.at(last, i), gfx::colors::Black) << theme.size;
    }
  }
}

TEST(ThemeIcons, ResamplingByThreeHalvesDoublesEveryOtherPixel) {
  gfx::Bitmap stripes(4, 1);
  stripes.set(1, 0, gfx::colors::White);
  stripes.set(3, 0, gfx::colors::White);
  const gfx::Bitmap wide = icons::resampled(stripes, 6, 1);
  const gfx::Color b = gfx::colors::Black, w = gfx::colors::White;
  const std::vector<gfx::Color> expected{b, b, w, b, b, w};
  for (int x = 0; x < 6; ++x)
    EXPECT_EQ(wide.at(x, 0), expected[static_cast<std::size_t>(x)]) << x;
}

}  // namespace
