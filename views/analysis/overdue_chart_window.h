#pragma once

#include "app/main_window.h"

namespace views {

// The 'OVERDUE' rating of every number: bars on a fixed scale of 0 (the hottest number) to
// about 10 (the coldest).
class OverdueChartWindow : public app::MainWindow {
 public:
  OverdueChartWindow(ui::WindowManager& manager, app::MainWindow& opener);

  void paint(gfx::DeviceContext& dc) override;
};

}  // namespace views
