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

namespace {

constexpr std::uint32_t bitsOfRuns(std::span<const int> runs) {
  if (runs.empty())
    return (1u << kPatternCycle) - 1u;
  std::uint32_t bits = 0;
  int at = 0;
  for (std::size_t i = 0; at < kPatternCycle; i = (i + 1) % runs.size()) {
    for (int n = 0; n < runs[i] && at < kPatternCycle; ++n, ++at)
      if (i % 2 == 0)
        bits |= 1u << at;
  }
  return bits;
}

// Indexed by PenStyle; worked out once, at compile time.
constexpr std::uint32_t kPatterns[] = {bitsOfRuns({}),          bitsOfRuns(kDash),
                                       bitsOfRuns(kDot),        bitsOfRuns(kDashDot),
                                       bitsOfRuns(kDashDotDot), bitsOfRuns({})};

}  // namespace

std::uint32_t patternBits(PenStyle style) {
  return kPatterns[static_cast<std::size_t>(style)];
}

}  // namespace gfx
