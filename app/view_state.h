#pragma once

#include <cstdint>
#include <string_view>

namespace app {

// The code of the window that is open and active.
enum class ViewState : std::int16_t {
  Main = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyChartDate = 5,
  Patterns = 6,
  DataEntryDate = 7,
  TrendGraphDate = 8,
  SkippingHabit = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  DataEntry = 13,
};

struct ViewInfo {
  std::string_view title;
  std::string_view menuName;
};

// The title and menu resource of each window.
const ViewInfo& viewInfo(ViewState state);

}  // namespace app
