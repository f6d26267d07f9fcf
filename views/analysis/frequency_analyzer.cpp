#include "views/analysis/frequency_analyzer.h"

#include <algorithm>

namespace views {

namespace {
constexpr int BarBase = 355;
constexpr int TallestBar = 331;
constexpr int ScaleEnd = 350;
constexpr int LastLabelledHeight = 335;
}  // namespace

FrequencyFigures computeFrequencyFigures(const history::DrawHistory& history, int drawsToTest) {
  FrequencyFigures f;
  f.drawsToTest = drawsToTest;
  for (int row = history::spanStartRow[static_cast<std::size_t>(drawsToTest)];
       row <= history::RecentRows; ++row)
    for (std::uint8_t number : history.recentRow(row))
      ++f.numberCounts[number];

  f.maxCount = 1;
  f.minCount = 32000;
  for (int n = 1; n <= 30; ++n) {
    f.maxCount = std::max(f.maxCount, f.numberCounts[n]);
    f.minCount = std::min(f.minCount, f.numberCounts[n]);
  }

  const int range = std::max(f.maxCount - f.minCount, 1);
  f.pixelsPerCount = static_cast<std::int16_t>(std::max(TallestBar / range, 1));
  f.labelEvery = static_cast<std::int16_t>(16 / f.pixelsPerCount + 1);

  int height = 0;
  int value = f.minCount;
  while (height + f.pixelsPerCount < ScaleEnd) {
    height += f.pixelsPerCount;
    ++value;
    if (height >= LastLabelledHeight)
      continue;
    f.scale.push_back({height, value, value % f.labelEvery == 0});
  }

  for (int n = 1; n <= 30; ++n) {
    const int barHeight = (f.numberCounts[n] - f.minCount) * f.pixelsPerCount;
    f.barTop[n] = barHeight == 0 ? BarBase + 1 : BarBase - barHeight;
  }
  return f;
}

}  // namespace views
