#include "platform/gfx/line_style.h"

#include <array>
#include <span>

namespace gfx {

namespace {

// Alternating on/off run lengths, starting with an "on" run.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

constexpr std::span<const int> runsOf(PenStyle style) {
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
constexpr auto kPatterns = [] {
  std::array<std::uint32_t, static_cast<std::size_t>(PenStyle::Null) + 1> patterns{};
  for (std::size_t style = 0; style < patterns.size(); ++style)
    patterns[style] = bitsOfRuns(runsOf(static_cast<PenStyle>(style)));
  return patterns;
}();

}  // namespace

bool isPatterned(PenStyle style) {
  return !runsOf(style).empty();
}

std::uint32_t patternBits(PenStyle style) {
  return kPatterns[static_cast<std::size_t>(style)];
}

}  // namespace gfx
