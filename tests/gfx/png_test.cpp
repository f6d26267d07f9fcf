#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/png_writer.h"

namespace gfx {
namespace {

namespace fs = std::filesystem;

class Png : public ::testing::Test {
 protected:
  Png() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) / (std::string("pick5_png_") + info->name());
    fs::create_directories(dir);
  }
  ~Png() override { fs::remove_all(dir); }

  std::string file(const char* name) const { return (dir / name).string(); }

  // Writes raw samples in a libpng format of our choosing, to read back through readPng.
  void writeRaw(const std::string& path, png_uint_32 format, int width, int height,
                const std::vector<std::uint8_t>& samples,
                const std::vector<std::uint8_t>& colormap = {}) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 3);
    ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, samples.data(), 0,
                                      colormap.empty() ? nullptr : colormap.data()),
              0)
        << image.message;
  }

  fs::path dir;
};

TEST_F(Png, RoundTripKeepsEveryPixel) {
  Bitmap bitmap(7, 5, colors::LightGray);
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      bitmap.set(x, y,
                 {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 61),
                  static_cast<std::uint8_t>(255 - x * y)});
  ASSERT_TRUE(writePng(bitmap, file("round.png")));
  EXPECT_EQ(readPng(file("round.png")), bitmap);
}

TEST_F(Png, ReadsRgbaAsItsColours) {
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 127, 0, 255, 1, 2, 3, 255};
  writeRaw(file("rgba.png"), PNG_FORMAT_RGBA, 3, 1, rgba);
  const Bitmap bitmap = readPng(file("rgba.png"));
  ASSERT_EQ(bitmap.width(), 3);
  ASSERT_EQ(bitmap.height(), 1);
  EXPECT_EQ(bitmap.at(0, 0), colors::Red);
  EXPECT_EQ(bitmap.at(1, 0), colors::DarkGreen);
  EXPECT_EQ(bitmap.at(2, 0), (Color{1, 2, 3}));
}

TEST_F(Png, ExpandsAPaletteImageToRgb) {
  const std::vector<std::uint8_t> palette = {0, 0, 127, 255, 255, 0};
  const std::vector<std::uint8_t> indices = {0, 1, 1, 0};
  writeRaw(file("palette.png"), PNG_FORMAT_RGB_COLORMAP, 2, 2, indices, palette);
  const Bitmap bitmap = readPng(file("palette.png"));
  ASSERT_EQ(bitmap.width(), 2);
  EXPECT_EQ(bitmap.at(0, 0), colors::DarkBlue);
  EXPECT_EQ(bitmap.at(1, 0), colors::Yellow);
  EXPECT_EQ(bitmap.at(0, 1), colors::Yellow);
  EXPECT_EQ(bitmap.at(1, 1), colors::DarkBlue);
}

TEST_F(Png, ExpandsGreyToRgb) {
  writeRaw(file("grey.png"), PNG_FORMAT_GRAY, 2, 1, {0, 192});
  const Bitmap bitmap = readPng(file("grey.png"));
  ASSERT_EQ(bitmap.width(), 2);
  EXPECT_EQ(bitmap.at(0, 0), colors::Black);
  EXPECT_EQ(bitmap.at(1, 0), colors::LightGray);
}

TEST_F(Png, FailuresGiveFalseOrAnEmptyBitmap) {
  EXPECT_FALSE(writePng(Bitmap(2, 2), file("missing/folder/out.png")));
  EXPECT_FALSE(writePng(Bitmap(), file("empty.png")));
  EXPECT_FALSE(fs::exists(file("empty.png")));
  EXPECT_EQ(readPng(file("does-not-exist.png")).width(), 0);
  std::ofstream(file("not-a.png")) << "plain text, not an image";
  EXPECT_EQ(readPng(file("not-a.png")).width(), 0);
}

TEST_F(Png, TruncatedFileReadsAsEmpty) {
  ASSERT_TRUE(writePng(Bitmap(64, 64, colors::Red), file("whole.png")));
  const auto size = fs::file_size(file("whole.png"));
  fs::copy_file(file("whole.png"), file("cut.png"));
  fs::resize_file(file("cut.png"), size / 2);
  EXPECT_EQ(readPng(file("cut.png")).width(), 0);
}

}  // namespace
}  // namespace gfx
