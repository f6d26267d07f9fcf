#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace history {

// The five numbers of one draw in the order of its columns; 0 marks an empty place.
using Draw = std::array<std::uint8_t, 5>;

inline constexpr int NumbersPerDraw = 5;
inline constexpr int LowestNumber = 1;
inline constexpr int HighestNumber = 30;

// Whether `number` is one of the draw's numbers.
inline bool drawHolds(const Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

// Why these values are not the numbers of a draw (five different numbers 1..30), or nothing
// when they are. Takes plain integers so that input can be checked before it is narrowed.
std::optional<std::string> findNumbersFault(std::span<const int> numbers);
std::optional<std::string> findDrawFault(const Draw& draw);

// The numbers separated by ", ", for messages.
std::string drawText(const Draw& draw);

}  // namespace history
