#pragma once

namespace gfx {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle that covers left..right-1 and top..bottom-1 (right and bottom are exclusive).
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect intersect(const Rect& o) const;
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rect unite(const Rect& o) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::intersect(const Rect& o) const {
  Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
         right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
  if (r.empty())
    return {};
  return r;
}

inline Rect Rect::unite(const Rect& o) const {
  if (empty())
    return o;
  if (o.empty())
    return *this;
  return {left < o.left ? left : o.left, top < o.top ? top : o.top,
          right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
}

}  // namespace gfx
