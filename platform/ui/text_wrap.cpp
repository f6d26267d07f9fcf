#include "platform/ui/text_wrap.h"

namespace ui {
namespace {

void wrapParagraph(std::string_view paragraph, int width, const gfx::Font& font,
                   std::vector<std::string>& lines) {
  std::string line;
  bool lineHasWord = false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = paragraph.find(' ', start);
    const std::string_view word = paragraph.substr(start, space - start);
    std::string candidate = lineHasWord ? line + ' ' + std::string(word) : std::string(word);
    if (lineHasWord && font.textExtent(candidate).width > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    lineHasWord = true;
    if (space == std::string_view::npos)
      break;
    start = space + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int width, const gfx::Font& font) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t feed = text.find('\n', start);
    wrapParagraph(text.substr(start, feed - start), width, font, lines);
    if (feed == std::string_view::npos)
      break;
    start = feed + 1;
  }
  return lines;
}

}  // namespace ui
