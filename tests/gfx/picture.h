#pragma once

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace gfx::testing {

// A part of a bitmap as text, one line per row, so that a test can state the pixels it expects
// as a picture: '.' white, '#' black, 'R' red, 'G' green, 'B' blue, '-' light gray, '?' any
// other colour.
inline std::string picture(const Bitmap& bitmap, const Rect& area) {
  std::string out;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const Color c = bitmap.at(x, y);
      char ch = '?';
      if (c == colors::White)
        ch = '.';
      else if (c == colors::Black)
        ch = '#';
      else if (c == colors::Red)
        ch = 'R';
      else if (c == colors::Green)
        ch = 'G';
      else if (c == colors::Blue)
        ch = 'B';
      else if (c == colors::LightGray)
        ch = '-';
      out += ch;
    }
    out += '\n';
  }
  return out;
}

// How many pixels of the bitmap have colour c.
inline int countColor(const Bitmap& bitmap, Color c) {
  int n = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      n += bitmap.at(x, y) == c ? 1 : 0;
  return n;
}

// The rows of an expected picture joined the way picture() writes them.
inline std::string rows(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines)
    out += line + '\n';
  return out;
}

}  // namespace gfx::testing
