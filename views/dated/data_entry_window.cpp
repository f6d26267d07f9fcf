#include "views/dated/data_entry_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

DataEntryWindow::DataEntryWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::DataEntry,
                 app::ButtonSpecs{{1000, "Save New Data and Exit", 353, 140, 279, 80},
                                  app::exitButton(ViewState::DataEntry)}) {
  state().lastClickX = 0;
  state().lastClickY = 0;
}

}  // namespace views
