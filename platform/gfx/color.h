#pragma once

#include <cstdint>

namespace gfx {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  // Keeps a colour one 32-bit word, so that copying a pen or brush is one move.
  std::uint8_t unused = 0;

  // Packed as 0x00RRGGBB, the pixel format of Bitmap.
  constexpr std::uint32_t pixel() const {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
  }
  static constexpr Color fromPixel(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The colours the program's screens use.
namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color LightGray{192, 192, 192};
inline constexpr Color Gray{127, 127, 127};
inline constexpr Color DarkGray{128, 128, 128};  // button shadow, grayed text
inline constexpr Color Red{255, 0, 0};
inline constexpr Color DarkRed{127, 0, 0};
inline constexpr Color Orange{255, 127, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color DarkGreen{0, 127, 0};
inline constexpr Color Cyan{0, 255, 255};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color DarkBlue{0, 0, 127};
inline constexpr Color CaptionBlue{0, 0, 128};  // active caption, selected menu item
inline constexpr Color Violet{127, 0, 255};
inline constexpr Color Purple{127, 0, 127};
inline constexpr Color Magenta{255, 0, 255};
}  // namespace colors

}  // namespace gfx
