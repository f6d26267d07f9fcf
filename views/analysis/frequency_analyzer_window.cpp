#include "views/analysis/frequency_analyzer_window.h"

#include "app/view_buttons.h"
#include "views/analysis/count_chart_painting.h"
#include "views/analysis/frequency_analyzer.h"

namespace views {

using app::ViewState;

namespace {

namespace colors = gfx::colors;

const CountChartStyle FrequencyStyle{.captionX = 500,
                                     .labelInk = colors::Yellow,
                                     .barlessLabelInk = colors::Yellow,
                                     .scaleInk = colors::DarkBlue,
                                     .tickLeft = 35,
                                     .tickRight = 39,
                                     .shortTickLeft = 37,
                                     .floorLabelY = 350,
                                     .barColor = colors::Purple,
                                     .guideLeft = 41};

}  // namespace

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(ui::WindowManager& manager,
                                                 app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::FrequencyAnalyzer,
                 app::joined(app::spanButtons(), {app::exitButton(ViewState::FrequencyAnalyzer)})) {
  state().drawsToTest = 1;
}

void FrequencyAnalyzerWindow::paint(gfx::DeviceContext& dc) {
  const FrequencyFigures f = computeFrequencyFigures(state().history, state().drawsToTest);
  paintCountChart(dc, f, f.drawsToTest, FrequencyStyle);
}

}  // namespace views
