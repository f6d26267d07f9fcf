#include "views/dated/date_selection_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

namespace {

app::ButtonSpecs dateButtons(ViewState variant, std::string_view actionCaption) {
  app::ButtonSpecs buttons{{1020, actionCaption, 318, 310, 310, 60},
                           app::exitButton(variant),
                           {1021, "1 Draw Back", 10, 310, 150, 40},
                           {1023, "8 Draws Back", 10, 350, 150, 40}};
  if (variant != ViewState::DataEntryDate)
    buttons.push_back({1025, "First Entered Draw", 10, 390, 150, 40});
  buttons.push_back({1022, "1 Draw Ahead", 160, 310, 150, 40});
  buttons.push_back({1024, "8 Draws Ahead", 160, 350, 150, 40});
  if (variant == ViewState::DataEntryDate)
    buttons.push_back({1026, "Last Entered Draw", 10, 390, 300, 40});
  else
    buttons.push_back({1026, "Last Entered Draw", 160, 390, 150, 40});
  return buttons;
}

}  // namespace

DateSelectionWindow::DateSelectionWindow(ui::WindowManager& manager, app::MainWindow& opener,
                                         ViewState variant, std::string_view actionCaption)
    : MainWindow(manager, opener, variant, dateButtons(variant, actionCaption)) {}

FrequencyChartDateWindow::FrequencyChartDateWindow(ui::WindowManager& manager,
                                                   app::MainWindow& opener)
    : DateSelectionWindow(manager, opener, ViewState::FrequencyChartDate, "View Chart") {
  state().selectedDraw = static_cast<std::int16_t>(state().history.drawCount() - 1);
}

DataEntryDateWindow::DataEntryDateWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : DateSelectionWindow(manager, opener, ViewState::DataEntryDate, "Enter/Change Data") {
  state().entryRow = 208;
  state().selectedDraw = static_cast<std::int16_t>(state().history.drawCount() - 1);
}

TrendGraphDateWindow::TrendGraphDateWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : DateSelectionWindow(manager, opener, ViewState::TrendGraphDate, "View Graph") {
  state().selectedDraw = 0;
}

}  // namespace views
