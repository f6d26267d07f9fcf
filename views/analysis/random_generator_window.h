#pragma once

#include "app/main_window.h"

namespace views {

// The random set in large digits, and new sets on request.
class RandomGeneratorWindow : public app::MainWindow {
 public:
  RandomGeneratorWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
