// The handlers that open and close windows, and the graying of menu items that goes with them.
#include "app/main_window.h"
#include "views/analysis/conjunction_analyzer_window.h"
#include "views/analysis/frequency_analyzer_window.h"
#include "views/analysis/overdue_chart_window.h"
#include "views/analysis/patterns_window.h"
#include "views/analysis/random_generator_window.h"
#include "views/analysis/regression_analyzer_window.h"
#include "views/analysis/skipping_habit_window.h"
#include "views/dated/data_entry_window.h"
#include "views/dated/date_selection_window.h"
#include "views/dated/frequency_chart_window.h"
#include "views/dated/trend_graph_window.h"

namespace app {

namespace {

// About (12) and the help items 109..118 of the main window's menu.
void setMainItemsGrayed(ui::Window& mainWindow, bool grayed) {
  mainWindow.setMenuItemGrayed(12, grayed);
  for (int id = 109; id <= 118; ++id)
    mainWindow.setMenuItemGrayed(id, grayed);
}

// "Go Back" 301..304 and "Go Forward" 401..404 of a date-selection window's menu.
void setNavigationGrayed(ui::Window& dateWindow, bool grayed) {
  for (int id = 301; id <= 304; ++id)
    dateWindow.setMenuItemGrayed(id, grayed);
  for (int id = 401; id <= 404; ++id)
    dateWindow.setMenuItemGrayed(id, grayed);
}

}  // namespace

void MainWindow::OpenView(int id) {
  if (state_.viewState != ViewState::Main)
    return;
  setMainItemsGrayed(*this, true);
  ui::WindowManager& m = manager();
  switch (id) {
    case 1000:
      m.create<views::FrequencyAnalyzerWindow>(*this);
      break;
    case 1001:
      m.create<views::RegressionAnalyzerWindow>(*this);
      break;
    case 1002:
      m.create<views::ConjunctionAnalyzerWindow>(*this);
      break;
    case 1003:
      m.create<views::OverdueChartWindow>(*this);
      break;
    case 1004:
      m.create<views::FrequencyChartDateWindow>(*this);
      break;
    case 1005:
      m.create<views::PatternsWindow>(*this);
      break;
    case 1006:
      m.create<views::DataEntryDateWindow>(*this);
      break;
    case 1007:
      m.create<views::TrendGraphDateWindow>(*this);
      break;
    case 1008:
      m.create<views::SkippingHabitWindow>(*this);
      break;
    case 1009:
      m.create<views::RandomGeneratorWindow>(*this);
      break;
    default:
      break;
  }
}

void MainWindow::ExitProgram(int) {
  if (state_.viewState == ViewState::Main)
    close();
}

void MainWindow::ExitView(int) {
  if (state_.viewState >= ViewState::FrequencyChart)
    return;
  setMainItemsGrayed(*parent(), false);
  state_.viewState = ViewState::Main;
  close();
}

void MainWindow::OpenResultWindow(int) {
  ui::WindowManager& m = manager();
  switch (state_.viewState) {
    case ViewState::FrequencyChartDate:
      setMenuItemGrayed(1131, true);
      setNavigationGrayed(*this, true);
      m.create<views::FrequencyChartWindow>(*this);
      break;
    case ViewState::DataEntryDate:
      setMenuItemGrayed(1151, true);
      m.create<views::DataEntryWindow>(*this);
      break;
    case ViewState::TrendGraphDate:
      setMenuItemGrayed(1161, true);
      setNavigationGrayed(*this, true);
      m.create<views::TrendGraphWindow>(*this);
      break;
    default:
      break;
  }
}

void MainWindow::ExitResultWindow(int) {
  ui::Window& dateWindow = *parent();
  setNavigationGrayed(dateWindow, false);
  switch (state_.viewState) {
    case ViewState::FrequencyChart:
      state_.viewState = ViewState::FrequencyChartDate;
      dateWindow.setMenuItemGrayed(1131, false);
      break;
    case ViewState::TrendGraph:
      state_.viewState = ViewState::TrendGraphDate;
      dateWindow.setMenuItemGrayed(1161, false);
      break;
    case ViewState::DataEntry:
      state_.viewState = ViewState::DataEntryDate;
      dateWindow.setMenuItemGrayed(1151, false);
      break;
    default:
      break;
  }
  close();
}

}  // namespace app
