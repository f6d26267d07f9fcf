#include "player/player_texts.h"

#include <cstdio>

#include "platform/gfx/font.h"
#include "platform/ui/text_wrap.h"

namespace player {

std::vector<std::string> wrappedLines(int width, int lines, std::string_view text) {
  const gfx::Font& font = gfx::Font::system();
  std::vector<std::string> wrapped = ui::wrapText(text, width, font);
  if (static_cast<int>(wrapped.size()) > lines && lines > 0) {
    wrapped.resize(static_cast<std::size_t>(lines));
    std::string& last = wrapped.back();
    while (!last.empty() && font.textExtent(last + "...").width > width)
      last.pop_back();
    last += "...";
  }
  return wrapped;
}

int drawWrapped(gfx::DeviceContext& dc, int x, int y, int width, int lines, std::string_view text) {
  const std::vector<std::string> wrapped = wrappedLines(width, lines, text);
  for (const std::string& line : wrapped) {
    dc.textOut(x, y, line);
    y += gfx::Font::system().height();
  }
  return static_cast<int>(wrapped.size());
}

std::string fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace player
