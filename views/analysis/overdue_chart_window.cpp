#include "views/analysis/overdue_chart_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

OverdueChartWindow::OverdueChartWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::OverdueChart,
                 app::ButtonSpecs{app::exitButton(ViewState::OverdueChart)}) {
  state().drawsToTest = 1;
}

}  // namespace views
