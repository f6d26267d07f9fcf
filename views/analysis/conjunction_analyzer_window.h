#pragma once

#include "app/main_window.h"

namespace views {

// The numbers drawn together with the tested number.
class ConjunctionAnalyzerWindow : public app::MainWindow {
 public:
  ConjunctionAnalyzerWindow(ui::WindowManager& manager, app::MainWindow& opener);
};

}  // namespace views
