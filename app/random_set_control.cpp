// The button that replaces the random set.
#include "app/drawing_primitives.h"
#include "app/main_window.h"

namespace app {

// The repaint is requested first and runs after the handler returns, so it shows the new set.
void MainWindow::NewRandomSet(int) {
  InvalidateViewArea(*this);
  state_.randomSet = GenerateRandomSet(manager().host().timeOfDay());
}

}  // namespace app
