#pragma once

#include "app/main_window.h"

namespace views {

// How often each number was drawn from the first draw up to the selected one.
class FrequencyChartWindow : public app::MainWindow {
 public:
  FrequencyChartWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
