/*
 * Checks the dump decoder against dumps built in memory. writeXwd encodes a known bitmap in the
 * layout a DumpLayout describes, and decoding must give back an equal bitmap. The rejection cases
 * start from one good dump and either shorten it or overwrite a single header field, so each has
 * one reason to fail.
 */
#include "tests/e2e/xwd_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {
namespace {

// The defaults describe a little-endian TrueColor dump of 32 bits per pixel without padding or
// colour table, so a case names just what differs.
struct DumpLayout {
  int bitsPerPixel = 32;
  bool msbFirst = false;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  int linePadding = 0;  // extra bytes at the end of each line
  int colorCount = 0;
  std::string name = "window";
  // A DirectColor visual whose colour table maps each channel value v to 255 - v.
  bool invertingDirectColor = false;
};

void putBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>(value >> shift));
}

// The reverse of the decoder's scaling: 41 with mask 0xFF0000 becomes 0x290000. The mask must not
// be zero, because counting its trailing zeros would be undefined. Eight-bit masks keep the value
// exactly, which the comparison after decoding relies on; a narrower mask would lose low bits.
std::uint32_t pack(std::uint32_t mask, std::uint8_t value) {
  const int shift = __builtin_ctz(mask);
  const std::uint32_t max = mask >> shift;
  return ((value * max / 255) << shift) & mask;
}

// Writes a dump the way xwd lays one out.
std::string writeXwd(const gfx::Bitmap& image, DumpLayout layout) {
  // An 8-bit channel can index up to 255, so the table needs all 256 entries. The layout is taken
  // by value, which leaves the caller's copy unchanged.
  if (layout.invertingDirectColor)
    layout.colorCount = 256;
  const int bytesPerPixel = layout.bitsPerPixel / 8;
  const std::uint32_t bytesPerLine = image.width() * bytesPerPixel + layout.linePadding;
  // The 25 fields take 100 bytes, and the name follows with its terminating zero. The default name
  // of six letters gives 107.
  const std::uint32_t headerSize = 100 + static_cast<std::uint32_t>(layout.name.size()) + 1;
  // The position in this array is the field index that the rejection test passes to withField.
  const std::uint32_t fields[25] = {headerSize,
                                    7,
                                    2,
                                    24,
                                    static_cast<std::uint32_t>(image.width()),
                                    static_cast<std::uint32_t>(image.height()),
                                    0,
                                    layout.msbFirst ? 1u : 0u,
                                    32,
                                    layout.msbFirst ? 1u : 0u,
                                    32,
                                    static_cast<std::uint32_t>(layout.bitsPerPixel),
                                    bytesPerLine,
                                    layout.invertingDirectColor ? 5u : 4u,
                                    layout.redMask,
                                    layout.greenMask,
                                    layout.blueMask,
                                    8,
                                    256,
                                    static_cast<std::uint32_t>(layout.colorCount),
                                    static_cast<std::uint32_t>(image.width()),
                                    static_cast<std::uint32_t>(image.height()),
                                    0,
                                    0,
                                    0};
  std::string out;
  for (std::uint32_t field : fields)
    putBigEndian32(out, field);
  out += layout.name;
  out.push_back('\0');
  for (int i = 0; i < layout.colorCount; ++i) {
    // Multiplying by 257 repeats a byte in both halves: entry 1 gets 254 * 257 = 0xFEFE. Without
    // inversion all entries share one grey, so a decoder that wrongly used the table for TrueColor
    // would return the wrong colours.
    const std::uint16_t intensity = layout.invertingDirectColor ? (255 - i) * 257 : 0x5555;
    putBigEndian32(out, static_cast<std::uint32_t>(i));
    for (int channel = 0; channel < 3; ++channel) {
      out.push_back(static_cast<char>(intensity >> 8));
      out.push_back(static_cast<char>(intensity));
    }
    // The length is given because the second byte is zero, where a plain C string would end.
    out.append("\x07\x00", 2);
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      gfx::Color c = image.at(x, y);
      // The table inverts once more on decoding, so a stored 254 comes back as the original 1.
      if (layout.invertingDirectColor)
        c = {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
             static_cast<std::uint8_t>(255 - c.b)};
      const std::uint32_t pixel =
          pack(layout.redMask, c.r) | pack(layout.greenMask, c.g) | pack(layout.blueMask, c.b);
      // For 24 bits the shifts run 0, 8, 16 with the least significant byte first and 16, 8, 0 the
      // other way round.
      for (int i = 0; i < bytesPerPixel; ++i) {
        const int shift = 8 * (layout.msbFirst ? bytesPerPixel - 1 - i : i);
        out.push_back(static_cast<char>(pixel >> shift));
      }
    }
    out.append(static_cast<std::size_t>(layout.linePadding), '\0');
  }
  return out;
}

// Red depends on x, green on y and blue on both, so swapped channels, swapped axes or a shifted
// line change the picture. Red runs from 1 to 161, green from 2 to 182 and blue from 250 down to
// 150, all within a byte.
gfx::Bitmap sample() {
  gfx::Bitmap image(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      image.set(
          x, y,
          gfx::Color{static_cast<std::uint8_t>(40 * x + 1), static_cast<std::uint8_t>(90 * y + 2),
                     static_cast<std::uint8_t>(250 - 10 * x - 30 * y)});
  return image;
}

// Most cases vary one property of the layout. The padded one combines three that move the pixel
// data: a longer name, a colour table and three spare bytes per line.
TEST(XwdImage, DecodesEveryPixelLayout) {
  struct Case {
    const char* what;
    DumpLayout layout;
  };
  std::vector<Case> cases = {
      {"32 bpp, LSB first", {}},
      {"32 bpp, MSB first", {.msbFirst = true}},
      {"24 bpp, LSB first", {.bitsPerPixel = 24}},
      {"24 bpp, MSB first", {.bitsPerPixel = 24, .msbFirst = true}},
      {"BGR masks", {.redMask = 0x0000FF, .greenMask = 0x00FF00, .blueMask = 0xFF0000}},
      {"padded lines, colour table, long name",
       {.linePadding = 3, .colorCount = 4, .name = "a much longer window name"}},
      {"DirectColor through its colour table", {.invertingDirectColor = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<gfx::Bitmap> decoded = parseXwd(writeXwd(sample(), c.layout));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, sample());
  }
}

TEST(XwdImage, RejectsDamagedOrUnsupportedDumps) {
  // This dump is 107 header bytes plus 5 * 3 pixels of 4 bytes, 167 in all, with no colour table.
  const std::string good = writeXwd(sample(), {});
  // Replaces four bytes in place, so the dump keeps its length and the other fields their offsets.
  auto withField = [&](int index, std::uint32_t value) {
    std::string dump = good;
    std::string field;
    putBigEndian32(field, value);
    dump.replace(static_cast<std::size_t>(index) * 4, 4, field);
    return dump;
  };
  struct Case {
    const char* what;
    std::string dump;
  };
  // Some values matter for their size: a line of 4 bytes is shorter than the 20 that five pixels
  // need, and 0x10000000 table entries would reach far beyond the data. The DirectColor case fails
  // because the good dump has an empty table while its masks need 256 entries.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"header cut short", good.substr(0, 60)},
      {"last pixel missing", good.substr(0, good.size() - 1)},
      {"other version", withField(1, 6)},
      {"XY pixmap", withField(2, 1)},
      {"zero width", withField(4, 0)},
      {"huge height", withField(5, 0x7FFFFFFF)},
      {"16 bpp", withField(11, 16)},
      {"line shorter than its pixels", withField(12, 4)},
      {"pseudo colour", withField(13, 3)},
      {"no red mask", withField(14, 0)},
      {"colour table past the end", withField(19, 0x10000000)},
      {"DirectColor without a full colour table", withField(13, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(parseXwd(c.dump).has_value());
  }
}

}  // namespace
}  // namespace e2e
