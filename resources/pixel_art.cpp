#include "resources/pixel_art.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace resources {

namespace {

// Splits off the text up to the next newline (or the end) and moves `text` past it.
std::string_view nextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// "<char> <rrggbb>" followed by an optional " <name>".
std::optional<gfx::Color> legendColor(std::string_view line) {
  if (line.size() < 8 || line[1] != ' ' || (line.size() > 8 && line[8] != ' '))
    return std::nullopt;
  const std::string_view hex = line.substr(2, 6);
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  if (error != std::errc{} || end != hex.data() + hex.size())
    return std::nullopt;
  return gfx::Color::fromPixel(rgb);
}

}  // namespace

gfx::Bitmap parsePixelArt(std::string_view text) {
  if (text.starts_with('\n'))
    text.remove_prefix(1);

  std::array<std::optional<gfx::Color>, 256> legend{};
  for (std::string_view line = nextLine(text); !line.empty(); line = nextLine(text)) {
    const std::optional<gfx::Color> color = legendColor(line);
    auto& slot = legend[static_cast<unsigned char>(line[0])];
    if (!color || slot)
      return {};
    slot = color;
  }

  std::vector<std::string_view> rows;
  while (!text.empty())
    rows.push_back(nextLine(text));
  if (rows.empty() || rows.front().empty())
    return {};

  const int width = static_cast<int>(rows.front().size());
  gfx::Bitmap bitmap(width, static_cast<int>(rows.size()));
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    if (static_cast<int>(row.size()) != width)
      return {};
    for (int x = 0; x < width; ++x) {
      const auto& color = legend[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
      if (!color)
        return {};
      bitmap.set(x, y, *color);
    }
  }
  return bitmap;
}

}  // namespace resources
