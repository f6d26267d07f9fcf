#include "platform/gfx/line_style.h"

#include <span>

namespace gfx {

namespace {

// Alternating on/off run lengths, starting with an "on" run.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

std::span<const int> runsOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return kDash;
    case PenStyle::Dot:
      return kDot;
    case PenStyle::DashDot:
      return kDashDot;
    case PenStyle::DashDotDot:
      return kDashDotDot;
    case PenStyle::Solid:
    case PenStyle::Null:
      break;
  }
  return {};
}

}  // namespace

bool isPatterned(PenStyle style) {
  return !runsOf(style).empty();
}

bool patternInked(PenStyle style, int phase) {
  const std::span<const int> runs = runsOf(style);
  if (runs.empty())
    return true;
  int period = 0;
  for (int run : runs)
    period += run;
  int at = phase % period;
  if (at < 0)
    at += period;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (at < runs[i])
      return i % 2 == 0;
    at -= runs[i];
  }
  return false;
}

}  // namespace gfx
