#include "views/dated/frequency_chart_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

FrequencyChartWindow::FrequencyChartWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::FrequencyChart,
                 app::ButtonSpecs{app::exitButton(ViewState::FrequencyChart)}) {}

}  // namespace views
