#include "views/analysis/skipping_habit_window.h"

#include "app/view_buttons.h"

namespace views {

using app::ViewState;

SkippingHabitWindow::SkippingHabitWindow(ui::WindowManager& manager, app::MainWindow& opener)
    : MainWindow(manager, opener, ViewState::SkippingHabit,
                 app::joined(app::numberButtons("Number DN"),
                             {app::exitButton(ViewState::SkippingHabit)})) {
  state().drawsToTest = 1;
}

}  // namespace views
