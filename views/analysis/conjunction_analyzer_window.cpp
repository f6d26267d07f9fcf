#include "views/analysis/conjunction_analyzer_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(ui::WindowManager& manager,
                                                     app::MainWindow& opener)
    : MainWindow(
          manager, opener, ViewState::ConjunctionAnalyzer,
          app::joined(app::spanButtons(), {app::exitButton(ViewState::ConjunctionAnalyzer)})) {
  state().drawsToTest = 1;
}

}  // namespace views
