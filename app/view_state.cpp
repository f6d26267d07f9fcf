#include "app/view_state.h"

#include <array>

namespace app {

const ViewInfo& viewInfo(ViewState state) {
  static const std::array<ViewInfo, 14> infos{{
      {"Velmoria 'Pick 5' Lottery Analyzer", "menum"},
      {"Frequency Analyzer", "menu1"},
      {"Regression Analyzer", "menu2"},
      {"Conjunction Analyzer", "menu3"},
      {"'OVERDUE' Chart", "menu4"},
      {"Frequency Chart - Select Date", "menu5"},
      {"Patterns", "menu6"},
      {"Enter New or Change Old Data - Select Date", "menu7"},
      {"Archives - Trend Graph Select Date", "menu8"},
      {"Skipping Habit Table", "menu9"},
      {"Random Numbers Generator", "menu0"},
      {"Frequency Chart", "menu_1"},
      {"Trend Graph", "menu_2"},
      {"Enter New Data", "menu_3"},
  }};
  return infos[static_cast<std::size_t>(state)];
}

}  // namespace app
