#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/menu.h"

namespace ui::test {

inline MenuItem command(int id, std::string text, bool grayed = false) {
  MenuItem item;
  item.id = id;
  item.text = std::move(text);
  item.grayed = grayed;
  return item;
}

inline MenuItem popup(std::string text, std::vector<MenuItem> items, int id = 0) {
  MenuItem item = command(id, std::move(text));
  item.items = std::move(items);
  return item;
}

inline MenuItem rightJustified(MenuItem item) {
  item.rightJustified = true;
  return item;
}

// Where the first inked pixel of a text drawn at (x, y) lands: in its first character with ink,
// the topmost row, then the leftmost column.
inline gfx::Point inkOf(const std::string& text, int x, int y) {
  const gfx::Font& font = gfx::Font::system();
  for (char c : text) {
    const gfx::Glyph& glyph = font.glyph(c);
    for (int row = 0; row < font.height(); ++row)
      for (int column = 0; column < glyph.width; ++column)
        if (glyph.inked(column, row))
          return {x + column, y + row};
    x += glyph.width;
  }
  return {-1, -1};
}

}  // namespace ui::test
