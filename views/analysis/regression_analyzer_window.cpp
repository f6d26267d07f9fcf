#include "views/analysis/regression_analyzer_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

RegressionAnalyzerWindow::RegressionAnalyzerWindow(ui::WindowManager& manager,
                                                   app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::RegressionAnalyzer,
                 app::joined(app::numberButtons("Number DOWN"),
                             {app::exitButton(ViewState::RegressionAnalyzer)})) {
  state().drawsToTest = 1;
}

}  // namespace views
