#include "platform/gfx/glyph_parser.h"

#include <cstddef>

namespace gfx {
namespace {

constexpr char kFirst = ' ';
constexpr char kLast = '~';
constexpr int kRows = 16;
constexpr std::size_t kMaxWidth = 16;

// Hands out the source line by line, counting lines for error messages.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  int lineNumber() const { return line_; }

  std::string_view next() {
    const std::size_t end = text_.find('\n', pos_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string_view line = text_.substr(pos_, stop - pos_);
    pos_ = stop + 1;
    ++line_;
    return line;
  }

  std::string_view nextNonEmpty() {
    std::string_view line;
    while (!atEnd() && (line = next()).empty()) {
    }
    return line;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

std::string quoted(char c) {
  return std::string("'") + c + "'";
}

std::string at(const LineReader& in, const std::string& what) {
  return "line " + std::to_string(in.lineNumber()) + ": " + what;
}

// Reads the 16 rows of one glyph; returns an error message or an empty string.
std::string readRows(LineReader& in, char c, Glyph& glyph) {
  for (int y = 0; y < kRows; ++y) {
    if (in.atEnd())
      return at(in, "glyph " + quoted(c) + " ends after " + std::to_string(y) + " rows");
    const std::string_view row = in.next();
    if (y == 0) {
      if (row.empty() || row.size() > kMaxWidth)
        return at(in, "glyph " + quoted(c) + " is " + std::to_string(row.size()) +
                          " columns wide; must be 1.." + std::to_string(kMaxWidth));
      glyph.width = static_cast<int>(row.size());
    } else if (static_cast<int>(row.size()) != glyph.width) {
      return at(in, "glyph " + quoted(c) + " row " + std::to_string(y) + " is " +
                        std::to_string(row.size()) + " columns wide, row 0 is " +
                        std::to_string(glyph.width));
    }
    std::uint16_t bits = 0;
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x] == '#')
        bits = static_cast<std::uint16_t>(bits | (1u << x));
      else if (row[x] != '.')
        return at(in, "glyph " + quoted(c) + " row " + std::to_string(y) +
                          " holds a character other than '#' and '.'");
    }
    glyph.rows[static_cast<std::size_t>(y)] = bits;
  }
  return {};
}

}  // namespace

GlyphTable parseGlyphs(std::string_view source) {
  GlyphTable table;
  LineReader in(source);
  for (char c = kFirst; c <= kLast; ++c) {
    const std::string_view name = in.nextNonEmpty();
    if (name.empty()) {
      table.error = "glyph data ends before glyph " + quoted(c);
      return table;
    }
    if (name != quoted(c)) {
      table.error =
          at(in, "expected the name " + quoted(c) + ", found \"" + std::string(name) + "\"");
      return table;
    }
    table.error = readRows(in, c, table.glyphs[static_cast<std::size_t>(c - kFirst)]);
    if (!table.ok())
      return table;
  }
  if (!in.nextNonEmpty().empty())
    table.error = at(in, "text after the last glyph " + quoted(kLast));
  return table;
}

}  // namespace gfx
