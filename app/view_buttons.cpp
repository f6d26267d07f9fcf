#include "app/view_buttons.h"

namespace app {

ButtonSpecs spanButtons() {
  return {{717, "208 Draws", 7, 395, 104, 40},
          {718, "104 Draws", 111, 395, 104, 40},
          {719, "52 Draws", 215, 395, 104, 40},
          {720, "24 Draws", 319, 395, 104, 40},
          {721, "12 Draws", 423, 395, 104, 40}};
}

ButtonSpecs numberButtons(std::string_view downCaption) {
  return {{1015, downCaption, 7, 395, 208, 40}, {1016, "Number UP", 215, 395, 208, 40}};
}

ButtonSpec exitButton(ViewState code) {
  switch (code) {
    case ViewState::FrequencyAnalyzer:
    case ViewState::ConjunctionAnalyzer:
      return {1013, "Exit", 527, 395, 105, 40};
    case ViewState::RegressionAnalyzer:
    case ViewState::SkippingHabit:
      return {1013, "Exit", 423, 395, 209, 40};
    case ViewState::OverdueChart:
    case ViewState::Patterns:
      return {1013, "Exit", 7, 395, 625, 40};
    case ViewState::FrequencyChartDate:
    case ViewState::DataEntryDate:
    case ViewState::TrendGraphDate:
      return {1013, "Exit", 318, 370, 310, 60};
    case ViewState::RandomGenerator:
      return {1013, "Exit", 417, 386, 215, 50};
    case ViewState::FrequencyChart:
      return {1017, "Exit", 403, 396, 230, 40};
    case ViewState::TrendGraph:
      return {1017, "Exit", 423, 395, 209, 40};
    case ViewState::DataEntry:
      return {1017, "Exit without Saving", 353, 356, 279, 80};
    case ViewState::Main:
      break;
  }
  return {};
}

ButtonSpecs joined(ButtonSpecs first, const ButtonSpecs& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace app
