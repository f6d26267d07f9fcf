#pragma once

#include "app/main_window.h"

namespace views {

// The 'OVERDUE' rating of every number.
class OverdueChartWindow : public app::MainWindow {
 public:
  OverdueChartWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
