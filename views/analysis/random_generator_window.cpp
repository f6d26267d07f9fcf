#include "views/analysis/random_generator_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

RandomGeneratorWindow::RandomGeneratorWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::RandomGenerator,
                 app::ButtonSpecs{{1019, "Generate New Random Numbers", 7, 386, 410, 50},
                                  app::exitButton(ViewState::RandomGenerator)}) {}

}  // namespace views
