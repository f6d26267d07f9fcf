#include "views/analysis/frequency_analyzer.h"

namespace views {

namespace {
constexpr CountChartLimits FrequencyLimits{
    .tallestBar = 331, .scaleEnd = 350, .lastLabelledHeight = 335};
}

FrequencyFigures computeFrequencyFigures(const history::DrawHistory& history, int drawsToTest) {
  std::array<std::int16_t, 31> counts{};
  for (int row = history::spanStartRow[static_cast<std::size_t>(drawsToTest)];
       row <= history::RecentRows; ++row)
    for (std::uint8_t number : history.recentRow(row))
      ++counts[number];
  return {layOutCountChart(counts, 0, FrequencyLimits), drawsToTest};
}

}  // namespace views
