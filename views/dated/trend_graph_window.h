#pragma once

#include "app/main_window.h"

namespace views {

// The trend of the tested number from the selected draw on.
class TrendGraphWindow : public app::MainWindow {
 public:
  TrendGraphWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
