#pragma once

#include "app/main_window.h"

namespace views {

// The pattern of the last 208 draws with the indicated number highlighted.
class PatternsWindow : public app::MainWindow {
 public:
  PatternsWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
