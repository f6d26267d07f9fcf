#pragma once

#include "app/main_window.h"

namespace views {

// The gaps between the draws of the tested number.
class SkippingHabitWindow : public app::MainWindow {
 public:
  SkippingHabitWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
