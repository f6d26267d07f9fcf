/*
 * Turns the bytes of a window dump into a bitmap, or into no value as soon as a check fails. The
 * header is first converted into an array of host integers. The sizes it states are checked
 * against fixed limits and against the byte count before anything beyond the header is read. The
 * colour table and three Channel objects are then set up from the header. The final loop assembles
 * each pixel's bytes into one integer and passes it to the three channels.
 */
#include "tests/e2e/xwd_image.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace e2e {
namespace {

// The header is 25 unsigned 32-bit fields, most significant byte first, followed by the
// window name, the colour table and the pixels.
enum HeaderField {
  HeaderSize,
  FileVersion,
  PixmapFormat,
  PixmapDepth,
  PixmapWidth,
  PixmapHeight,
  XOffset,
  ByteOrder,
  BitmapUnit,
  BitmapBitOrder,
  BitmapPad,
  BitsPerPixel,
  BytesPerLine,
  VisualClass,
  RedMask,
  GreenMask,
  BlueMask,
  BitsPerRgb,
  ColormapEntries,
  ColorCount,
  HeaderFieldCount = 25,
};

constexpr std::uint32_t XwdVersion = 7;
constexpr std::uint32_t ZPixmap = 2;
constexpr std::uint32_t TrueColor = 4;
constexpr std::uint32_t DirectColor = 5;
constexpr std::uint32_t MsbFirst = 1;
constexpr std::size_t ColorEntrySize = 12;
// Together with the 32-bit pixel limit this caps the pixels of a decoded image at 16384 * 16384 *
// 4 bytes, and it keeps both sides within int for the casts below.
constexpr std::uint32_t MaxSide = 16384;

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// Builds the value from its most significant byte down, so little-endian data is read from its
// last byte backwards. Bytes 01 02 03 give 0x010203 with msbFirst and 0x030201 without.
std::uint32_t readPixel(const unsigned char* p, int bytes, bool msbFirst) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    const std::uint32_t byte = p[msbFirst ? i : bytes - 1 - i];
    value = (value << 8) | byte;
  }
  return value;
}

// A colour table entry: pixel (32 bits), red, green, blue (16 bits each), flags, padding.
struct TableColor {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The caller must have checked that count entries of 12 bytes lie behind p. Entries are stored by
// position; the pixel number inside each entry is not looked at.
std::vector<TableColor> readColorTable(const unsigned char* p, std::uint32_t count) {
  std::vector<TableColor> table(count);
  for (std::uint32_t i = 0; i < count; ++i, p += ColorEntrySize)
    table[i] = {p[4], p[6], p[8]};  // the high byte of each 16-bit intensity
  return table;
}

// One colour channel of a pixel as 8 bits: a TrueColor value is scaled, a DirectColor value
// indexes the colour table.
class Channel {
 public:
  // Members are initialised in declaration order, so shift_ is ready when max_ uses it. For mask
  // 0x00FF00 the shift is 8 and the maximum 255. A zero mask has 32 trailing zeros, and shifting
  // by that is undefined, hence the separate case. The table is not owned and must outlive the
  // channel.
  Channel(std::uint32_t mask, std::uint8_t TableColor::*component,
          const std::vector<TableColor>* table)
      : mask_(mask),
        shift_(std::countr_zero(mask)),
        max_(mask == 0 ? 0 : mask >> shift_),
        component_(component),
        table_(table) {}
  // The mask must be one unbroken run of bits: 0xFF + 1 is a single bit, 0xF0F + 1 is not. With a
  // table, the largest channel value must also be a valid index, so an 8-bit channel needs at
  // least 256 entries.
  bool valid() const {
    return mask_ != 0 && std::has_single_bit(max_ + 1) && (!table_ || table_->size() > max_);
  }
  // Call this only on a valid channel, since max_ is a divisor here and the table is indexed
  // without a check. Scaling rounds down: in a 5-bit channel 31 becomes 255 and 16 becomes 131.
  std::uint8_t operator()(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask_) >> shift_;
    if (table_)
      return (*table_)[value].*component_;
    return static_cast<std::uint8_t>(value * 255 / max_);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  std::uint32_t max_;
  std::uint8_t TableColor::*component_;
  const std::vector<TableColor>* table_;
};

}  // namespace

std::optional<gfx::Bitmap> parseXwd(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < HeaderFieldCount * 4)
    return std::nullopt;
  std::uint32_t header[HeaderFieldCount];
  for (int i = 0; i < HeaderFieldCount; ++i)
    header[i] = bigEndian32(data + 4 * i);

  const std::uint32_t width = header[PixmapWidth];
  const std::uint32_t height = header[PixmapHeight];
  const std::uint32_t bitsPerPixel = header[BitsPerPixel];
  if (header[FileVersion] != XwdVersion || header[PixmapFormat] != ZPixmap ||
      (header[VisualClass] != TrueColor && header[VisualClass] != DirectColor) ||
      (bitsPerPixel != 24 && bitsPerPixel != 32) || header[HeaderSize] < HeaderFieldCount * 4 ||
      width == 0 || height == 0 || width > MaxSide || height > MaxSide)
    return std::nullopt;
  const int bytesPerPixel = static_cast<int>(bitsPerPixel / 8);
  // Held in 64 bits so that the products with the height and width below cannot wrap.
  const std::uint64_t bytesPerLine = header[BytesPerLine];
  if (bytesPerLine < std::uint64_t{width} * bytesPerPixel)
    return std::nullopt;

  // The stated header size includes the window name, so the colour table starts right at that
  // offset. A size of 107 with 4 colours puts the pixels at 155.
  const std::uint64_t pixelStart =
      std::uint64_t{header[HeaderSize]} + std::uint64_t{header[ColorCount]} * ColorEntrySize;
  // The first comparison keeps the unsigned subtraction in the second from wrapping. Extra bytes
  // after the last line are accepted.
  if (pixelStart > bytes.size() || bytes.size() - pixelStart < bytesPerLine * height)
    return std::nullopt;

  const std::vector<TableColor> table =
      readColorTable(data + header[HeaderSize], header[ColorCount]);
  // A null table makes the channels scale their values, so a TrueColor dump's table has no
  // influence on the result.
  const std::vector<TableColor>* lookup = header[VisualClass] == DirectColor ? &table : nullptr;
  const Channel red(header[RedMask], &TableColor::red, lookup);
  const Channel green(header[GreenMask], &TableColor::green, lookup);
  const Channel blue(header[BlueMask], &TableColor::blue, lookup);
  if (!red.valid() || !green.valid() || !blue.valid())
    return std::nullopt;

  const bool msbFirst = header[ByteOrder] == MsbFirst;
  gfx::Bitmap image(static_cast<int>(width), static_cast<int>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    // Stepping by the stated line length rather than by the width skips padding at the end of a
    // line.
    const unsigned char* line = data + pixelStart + y * bytesPerLine;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t pixel = readPixel(line + x * bytesPerPixel, bytesPerPixel, msbFirst);
      image.set(static_cast<int>(x), static_cast<int>(y),
                gfx::Color{red(pixel), green(pixel), blue(pixel)});
    }
  }
  return image;
}

}  // namespace e2e
