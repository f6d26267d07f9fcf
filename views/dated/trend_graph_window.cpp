#include "views/dated/trend_graph_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

TrendGraphWindow::TrendGraphWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(
          manager, opener, ViewState::TrendGraph,
          app::joined(app::numberButtons("Number DN"), {app::exitButton(ViewState::TrendGraph)})) {}

}  // namespace views
