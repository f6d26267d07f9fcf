#pragma once

#include "app/main_window.h"

namespace views {

// The entry of a new draw's numbers, or the correction of a stored one.
class DataEntryWindow : public app::MainWindow {
 public:
  DataEntryWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
