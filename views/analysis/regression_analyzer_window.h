#pragma once

#include "app/main_window.h"

namespace views {

// Regression and correlation of the tested number's drawing record over the five spans.
class RegressionAnalyzerWindow : public app::MainWindow {
 public:
  RegressionAnalyzerWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
