#include "views/analysis/count_chart.h"

#include <algorithm>

namespace views {

namespace {
constexpr int BarBase = 355;
}

CountChart layOutCountChart(const std::array<std::int16_t, 31>& numberCounts, int barless,
                            const CountChartLimits& limits) {
  CountChart chart;
  chart.numberCounts = numberCounts;
  chart.barless = barless;

  chart.maxCount = 1;
  chart.minCount = 32000;
  for (int n = 1; n <= 30; ++n) {
    if (!chart.hasBar(n))
      continue;
    chart.maxCount = std::max(chart.maxCount, numberCounts[n]);
    chart.minCount = std::min(chart.minCount, numberCounts[n]);
  }

  const int range = std::max(chart.maxCount - chart.minCount, 1);
  chart.pixelsPerCount = static_cast<std::int16_t>(std::max(limits.tallestBar / range, 1));
  chart.labelEvery = static_cast<std::int16_t>(16 / chart.pixelsPerCount + 1);

  int height = 0;
  int value = chart.minCount;
  while (height + chart.pixelsPerCount < limits.scaleEnd) {
    height += chart.pixelsPerCount;
    ++value;
    if (height >= limits.lastLabelledHeight)
      continue;
    chart.scale.push_back({height, value, value % chart.labelEvery == 0});
  }

  for (int n = 1; n <= 30; ++n) {
    if (!chart.hasBar(n))
      continue;
    const int barHeight = (numberCounts[n] - chart.minCount) * chart.pixelsPerCount;
    chart.barTop[n] = barHeight == 0 ? BarBase + 1 : BarBase - barHeight;
  }
  return chart;
}

}  // namespace views
