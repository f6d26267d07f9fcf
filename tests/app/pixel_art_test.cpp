#include "resources/pixel_art.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PixelArt, EachCharacterBecomesOnePixelOfItsLegendColour) {
  const gfx::Bitmap b = resources::parsePixelArt(R"(
K 000000 black
Y ffff00 yellow
r 800000

KYr
rYK
)");
  ASSERT_EQ(b.width(), 3);
  ASSERT_EQ(b.height(), 2);
  EXPECT_EQ(b.at(0, 0), (gfx::Color{0, 0, 0}));
  EXPECT_EQ(b.at(1, 0), (gfx::Color{255, 255, 0}));
  EXPECT_EQ(b.at(2, 0), (gfx::Color{128, 0, 0}));
  EXPECT_EQ(b.at(0, 1), (gfx::Color{128, 0, 0}));
  EXPECT_EQ(b.at(1, 1), (gfx::Color{255, 255, 0}));
  EXPECT_EQ(b.at(2, 1), (gfx::Color{0, 0, 0}));
}

TEST(PixelArt, MalformedTextGivesAnEmptyBitmap) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"rows of unequal length", "K 000000\n\nKK\nK\n"},
      {"pixel without a legend line", "K 000000\n\nKx\n"},
      {"character listed twice", "K 000000\nK ffffff\n\nK\n"},
      {"colour not six hex digits", "K 00000\n\nK\n"},
      {"colour not hexadecimal", "K 00g000\n\nK\n"},
      {"no space after the character", "K000000\n\nK\n"},
      {"name not separated", "K 000000black\n\nK\n"},
      {"no rows", "K 000000\n\n"},
      {"no empty line after the legend", "K 000000\n"},
      {"empty first row", "K 000000\n\n\nK\n"},
  };
  for (const auto& c : cases) {
    const gfx::Bitmap b = resources::parsePixelArt(c.text);
    EXPECT_EQ(b.width(), 0) << c.what;
    EXPECT_EQ(b.height(), 0) << c.what;
  }
}

}  // namespace
