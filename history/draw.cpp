#include "history/draw.h"

#include <algorithm>

namespace history {

std::optional<std::string> findNumbersFault(std::span<const int> numbers) {
  if (numbers.size() != NumbersPerDraw)
    return "a draw has 5 numbers, not " + std::to_string(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n < LowestNumber || n > HighestNumber)
      return std::to_string(n) + " is not a lottery number (1..30)";
    if (std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(i), n) !=
        numbers.begin() + static_cast<std::ptrdiff_t>(i))
      return std::to_string(n) + " appears twice; a draw has five different numbers";
  }
  return std::nullopt;
}

std::optional<std::string> findDrawFault(const Draw& draw) {
  std::array<int, NumbersPerDraw> numbers{};
  std::copy(draw.begin(), draw.end(), numbers.begin());
  return findNumbersFault(numbers);
}

std::string drawText(const Draw& draw) {
  std::string text;
  for (std::uint8_t n : draw) {
    if (!text.empty())
      text += ", ";
    text += std::to_string(n);
  }
  return text;
}

}  // namespace history
