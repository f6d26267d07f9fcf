#include "views/analysis/patterns_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

PatternsWindow::PatternsWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::Patterns,
                 app::ButtonSpecs{app::exitButton(ViewState::Patterns)}) {
  state().lastClickY = -1;
  state().drawsToTest = 1;
}

}  // namespace views
