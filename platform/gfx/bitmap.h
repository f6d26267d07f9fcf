#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gfx {

// A block of 32-bit pixels (0x00RRGGBB), row after row, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::Black)
      : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill.pixel()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  Color at(int x, int y) const { return Color::fromPixel(row(y)[x]); }
  void set(int x, int y, Color c) { row(y)[x] = c.pixel(); }

  // A copy of the part inside r (r must lie within the bitmap).
  Bitmap crop(const Rect& r) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

inline Bitmap Bitmap::crop(const Rect& r) const {
  Bitmap out(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) out.row(y)[x] = row(r.top + y)[r.left + x];
  return out;
}

}  // namespace gfx
