#pragma once

#include "platform/gfx/color.h"

namespace gfx {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

// Width 0 and 1 both draw one pixel wide; the styles other than Solid and Null apply only then.
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color = colors::Black;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null };

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Color color = colors::White;
  friend bool operator==(const Brush&, const Brush&) = default;
};

enum class BackgroundMode { Opaque, Transparent };

}  // namespace gfx
