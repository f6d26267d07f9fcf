#include "platform/gfx/device_context.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

#include "platform/gfx/clip_rects.h"
#include "platform/gfx/font.h"
#include "platform/gfx/line_path.h"
#include "platform/gfx/line_style.h"

namespace gfx {

namespace {

bool isThin(const Pen& pen) {
  return pen.width <= 1;
}

// The box a segment's pixels can fall in, tip included (right/bottom exclusive).
Rect segmentBox(Point from, Point to, int width) {
  const int before = width > 1 ? (width - 1) / 2 : 0;
  const int after = width > 1 ? width / 2 : 0;
  return {std::min(from.x, to.x) - before, std::min(from.y, to.y) - before,
          std::max(from.x, to.x) + after + 1, std::max(from.y, to.y) + after + 1};
}

// The last point a segment draws on an axis, one step short of its end.
int lastBefore(int from, int to) {
  return to > from ? to - 1 : to + 1;
}

}  // namespace

DeviceContext::DeviceContext(Bitmap& target, Point origin)
    : DeviceContext(target, origin, {target.bounds()}) {}

DeviceContext::DeviceContext(Bitmap& target, Point origin, std::vector<Rect> clip)
    : target_(target), origin_(origin), clip_(std::move(clip)) {
  intersectRects(clip_, target_.bounds());
  clipChanged();
}

Pen DeviceContext::selectPen(const Pen& pen) {
  Pen previous = std::exchange(pen_, pen);
  if (isThin(pen_))
    tip_.clear();
  else
    buildPenTip(pen_.width, tip_);
  return previous;
}

Brush DeviceContext::selectBrush(const Brush& brush) {
  return std::exchange(brush_, brush);
}

Color DeviceContext::setTextColor(Color c) {
  return std::exchange(textColor_, c);
}

Color DeviceContext::setBackgroundColor(Color c) {
  return std::exchange(backgroundColor_, c);
}

BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode m) {
  return std::exchange(backgroundMode_, m);
}

void DeviceContext::intersectClip(const Rect& r) {
  intersectRects(clip_, r.offset(origin_.x, origin_.y));
  clipChanged();
}

void DeviceContext::excludeClip(const Rect& r) {
  subtractRect(clip_, r.offset(origin_.x, origin_.y));
  clipChanged();
}

void DeviceContext::clipChanged() {
  clipBounds_ = boundsOf(clip_);
}

bool DeviceContext::withinOneClipRect(const Rect& r) const {
  return std::any_of(clip_.begin(), clip_.end(),
                     [&](const Rect& c) { return r.intersect(c) == r; });
}

void DeviceContext::plot(int x, int y, std::uint32_t pixel) {
  for (const Rect& c : clip_) {
    if (c.contains({x, y})) {
      target_.row(y)[x] = pixel;
      return;
    }
  }
}

void DeviceContext::fillSpan(int y, int left, int right, std::uint32_t pixel) {
  for (const Rect& c : clip_) {
    if (y < c.top || y >= c.bottom)
      continue;
    const int from = std::max(left, c.left);
    const int to = std::min(right, c.right);
    if (from < to)
      std::fill(target_.row(y) + from, target_.row(y) + to, pixel);
  }
}

void DeviceContext::fillDeviceRect(const Rect& r, std::uint32_t pixel) {
  for (const Rect& c : clip_) {
    const Rect part = r.intersect(c);
    for (int y = part.top; y < part.bottom; ++y)
      std::fill(target_.row(y) + part.left, target_.row(y) + part.right, pixel);
  }
}

void DeviceContext::moveTo(int x, int y) {
  position_ = {x, y};
  patternPhase_ = 0;
}

void DeviceContext::lineTo(int x, int y) {
  const Point from{position_.x + origin_.x, position_.y + origin_.y};
  const Point to{x + origin_.x, y + origin_.y};
  drawSegment(from, to, patternPhase_);
  position_ = {x, y};
}

void DeviceContext::polyline(std::span<const Point> points) {
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point from{points[i - 1].x + origin_.x, points[i - 1].y + origin_.y};
    const Point to{points[i].x + origin_.x, points[i].y + origin_.y};
    drawSegment(from, to, phase);
  }
}

void DeviceContext::drawSegment(Point from, Point to, int& phase) {
  const bool visible = pen_.style != PenStyle::Null &&
                       !segmentBox(from, to, pen_.width).intersect(clipBounds_).empty();
  if (visible) {
    if (isThin(pen_))
      drawThinSegment(from, to, phase);
    else
      drawWideSegment(from, to);
  }
  phase = static_cast<int>((phase + linePointCount(from, to)) % kPatternCycle);
}

void DeviceContext::drawThinSegment(Point from, Point to, int& phase) {
  const std::uint32_t ink = pen_.color.pixel();
  if (!isPatterned(pen_.style)) {
    if (from.y == to.y && from.x != to.x) {
      const int last = lastBefore(from.x, to.x);
      fillSpan(from.y, std::min(from.x, last), std::max(from.x, last) + 1, ink);
    } else {
      forEachLinePoint(from, to, [&](int x, int y) { plot(x, y, ink); });
    }
    return;
  }
  const std::uint32_t gap = backgroundColor_.pixel();
  const bool opaque = backgroundMode_ == BackgroundMode::Opaque;
  int at = phase;
  forEachLinePoint(from, to, [&](int x, int y) {
    if (patternInked(pen_.style, at))
      plot(x, y, ink);
    else if (opaque)
      plot(x, y, gap);
    at = (at + 1) % kPatternCycle;
  });
}

// The tip stamped at every path point; straight horizontal and vertical runs are filled as the
// spans that the stamps cover together.
void DeviceContext::drawWideSegment(Point from, Point to) {
  if (from == to)
    return;
  const std::uint32_t ink = pen_.color.pixel();
  if (from.y == to.y) {
    const int last = lastBefore(from.x, to.x);
    const int low = std::min(from.x, last);
    const int high = std::max(from.x, last);
    for (const TipRow& t : tip_)
      fillSpan(from.y + t.dy, low + t.left, high + t.right + 1, ink);
    return;
  }
  if (from.x == to.x) {
    const int last = lastBefore(from.y, to.y);
    const int low = std::min(from.y, last);
    const int high = std::max(from.y, last);
    for (int y = low + tip_.front().dy; y <= high + tip_.back().dy; ++y) {
      int left = INT_MAX;
      int right = INT_MIN;
      for (const TipRow& t : tip_) {
        const int pathY = y - t.dy;
        if (pathY < low || pathY > high)
          continue;
        left = std::min(left, t.left);
        right = std::max(right, t.right);
      }
      fillSpan(y, from.x + left, from.x + right + 1, ink);
    }
    return;
  }
  forEachLinePoint(from, to, [&](int x, int y) {
    for (const TipRow& t : tip_)
      fillSpan(y + t.dy, x + t.left, x + t.right + 1, ink);
  });
}

void DeviceContext::rectangle(int left, int top, int right, int bottom) {
  if (left > right)
    std::swap(left, right);
  if (top > bottom)
    std::swap(top, bottom);
  const Rect box = Rect{left, top, right, bottom}.offset(origin_.x, origin_.y);
  if (box.empty())
    return;
  const bool outlined = pen_.style != PenStyle::Null;
  if (brush_.style == BrushStyle::Solid) {
    const Rect inside = outlined ? Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}
                                 : Rect{box.left, box.top, box.right - 1, box.bottom - 1};
    if (!inside.empty())
      fillDeviceRect(inside, brush_.color.pixel());
  }
  if (!outlined)
    return;
  const Point corners[] = {{box.left, box.top},
                           {box.right - 1, box.top},
                           {box.right - 1, box.bottom - 1},
                           {box.left, box.bottom - 1},
                           {box.left, box.top}};
  int phase = 0;
  for (std::size_t i = 1; i < std::size(corners); ++i)
    drawSegment(corners[i - 1], corners[i], phase);
}

void DeviceContext::fillRect(const Rect& r, Color c) {
  fillDeviceRect(r.offset(origin_.x, origin_.y), c.pixel());
}

void DeviceContext::setPixel(int x, int y, Color c) {
  plot(x + origin_.x, y + origin_.y, c.pixel());
}

Color DeviceContext::getPixel(int x, int y) const {
  const Point p{x + origin_.x, y + origin_.y};
  if (!target_.bounds().contains(p))
    return colors::Black;
  return target_.at(p.x, p.y);
}

void DeviceContext::textOut(int x, int y, std::string_view text) {
  const Font& font = Font::system();
  const Point at{x + origin_.x, y + origin_.y};
  int width = 0;
  for (char c : text)
    width += font.glyph(c).width;
  const Rect box{at.x, at.y, at.x + width, at.y + font.height()};
  if (box.intersect(clipBounds_).empty())
    return;
  if (backgroundMode_ == BackgroundMode::Opaque)
    fillDeviceRect(box, backgroundColor_.pixel());

  // Text wholly inside one clip rectangle is written without per-pixel tests.
  const bool unclipped = withinOneClipRect(box);
  const std::uint32_t ink = textColor_.pixel();
  int cellX = at.x;
  for (char c : text) {
    const Glyph& glyph = font.glyph(c);
    const unsigned columns = glyph.width >= 16 ? 0xFFFFu : (1u << glyph.width) - 1u;
    for (int row = 0; row < font.height(); ++row) {
      unsigned bits = glyph.rows[static_cast<std::size_t>(row)] & columns;
      if (bits == 0)
        continue;
      const int py = at.y + row;
      std::uint32_t* line = unclipped ? target_.row(py) + cellX : nullptr;
      for (; bits != 0; bits &= bits - 1) {
        const int column = std::countr_zero(bits);
        if (line != nullptr)
          line[column] = ink;
        else
          plot(cellX + column, py, ink);
      }
    }
    cellX += glyph.width;
  }
}

Size DeviceContext::textExtent(std::string_view text) const {
  return Font::system().textExtent(text);
}

void DeviceContext::blit(const Bitmap& src, int x, int y) {
  if (&src == &target_) {
    // Copying a bitmap onto itself: read from a snapshot so overlapping rows stay intact.
    const Bitmap copy = src;
    blit(copy, x, y);
    return;
  }
  const Rect dest = src.bounds().offset(x + origin_.x, y + origin_.y);
  for (const Rect& c : clip_) {
    const Rect part = dest.intersect(c);
    for (int row = part.top; row < part.bottom; ++row) {
      const std::uint32_t* from = src.row(row - dest.top) + (part.left - dest.left);
      std::copy(from, from + part.width(), target_.row(row) + part.left);
    }
  }
}

}  // namespace gfx
