#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gfx {

// A block of 32-bit pixels (0x00RRGGBB), row after row, top row first. Rows lie stride() pixels
// apart: the stride is padded to an odd number of 64-byte cache lines, so that the rows of a
// column fall into different cache sets and drawing down a column does not thrash the cache.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::Black)
      : width_(width),
        height_(height),
        stride_(paddedStride(width)),
        pixels_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height),
                fill.pixel()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels from the start of one row to the start of the next.
  int stride() const { return stride_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride_; }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * stride_;
  }

  Color at(int x, int y) const { return Color::fromPixel(row(y)[x]); }
  void set(int x, int y, Color c) { row(y)[x] = c.pixel(); }

  // A copy of the part inside r (r must lie within the bitmap).
  Bitmap crop(const Rect& r) const;

  // Same size and the same pixels (the padding at the rows' ends does not count).
  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  // 16 pixels are one 64-byte line; an odd count of lines a row.
  static int paddedStride(int width) {
    const int lines = (width + 15) / 16;
    return (lines % 2 == 1 ? lines : lines + 1) * 16;
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint32_t> pixels_;
};

inline Bitmap Bitmap::crop(const Rect& r) const {
  Bitmap out(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      out.row(y)[x] = row(r.top + y)[r.left + x];
  return out;
}

inline bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_)
    return false;
  for (int y = 0; y < a.height_; ++y)
    for (int x = 0; x < a.width_; ++x)
      if (a.row(y)[x] != b.row(y)[x])
        return false;
  return true;
}

}  // namespace gfx
