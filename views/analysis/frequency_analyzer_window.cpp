#include "views/analysis/frequency_analyzer_window.h"

#include <array>
#include <string_view>

#include "app/drawing_primitives.h"
#include "app/view_buttons.h"
#include "app/view_painting.h"
#include "views/analysis/frequency_analyzer.h"

namespace views {

using app::ViewState;

namespace {

std::string_view spanCaption(int drawsToTest) {
  static constexpr std::array<std::string_view, 6> captions{
      "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 24 Draws", "Past 12 Draws"};
  return captions.at(static_cast<std::size_t>(drawsToTest));
}

}  // namespace

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(ui::WindowManager& manager,
                                                 app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::FrequencyAnalyzer,
                 app::joined(app::spanButtons(), {app::exitButton(ViewState::FrequencyAnalyzer)})) {
  state().drawsToTest = 1;
}

void FrequencyAnalyzerWindow::paint(gfx::DeviceContext& dc) {
  using gfx::PenStyle;
  namespace colors = gfx::colors;

  app::clearView(dc);
  app::drawNumberAxis(dc);
  dc.setTextColor(colors::DarkRed);
  dc.textOut(500, 5, spanCaption(state().drawsToTest));

  const FrequencyFigures f = computeFrequencyFigures(state().history, state().drawsToTest);
  dc.setTextColor(colors::DarkBlue);
  for (const CountScaleStep& step : f.scale) {
    const int y = 355 - step.height;
    if (step.labelled) {
      dc.textOut(8, 347 - step.height, app::rightAligned(step.value, 3));
      app::DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colors::Purple);
    } else {
      app::DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, colors::Purple);
    }
  }
  dc.textOut(8, 350, app::rightAligned(f.minCount, 3));

  for (int n = 30; n >= 1; --n) {
    const int x = app::barX(n);
    app::DrawLine(dc, x, 355, x, f.barTop[n], PenStyle::Solid, 3, colors::Purple);
    if (f.hasGuideLine(n))
      app::DrawLine(dc, 41, f.barTop[n], x, f.barTop[n], PenStyle::Dot, 1, colors::Magenta);
  }
}

}  // namespace views
