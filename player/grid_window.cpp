#include "player/grid_window.h"

#include "player/player_grid.h"

namespace player {

GridWindow::GridWindow(ui::WindowManager& manager, app::MainWindow& opener,
                       const app::ViewDescriptor& view, const app::ButtonSpecs& buttons)
    : MainWindow(manager, opener, view, buttons), grid_(GridOffset) {}

void GridWindow::onLButtonDown(gfx::Point client) {
  typed_ = Typed::None;
  if (const std::optional<int> number = grid_.numberAt(client)) {
    grid_.followPress(*this, *number);
    toggle(*number);
  }
}

bool GridWindow::onKeyDown(host::Key key, bool shift, char character) {
  const bool confirming = key == host::Key::Enter || key == host::Key::Space;
  if (confirming && typed_ == Typed::Completed) {
    typed_ = Typed::Confirmed;
    return true;
  }
  if (key == host::Key::Enter && typed_ == Typed::Confirmed) {
    typed_ = Typed::None;
    pressAction();
    return true;
  }
  const bool digit = key == host::Key::Character && character >= '0' && character <= '9';
  const bool typing = grid_.typing() || digit;
  const views::NumberGrid::KeyOutcome outcome = grid_.onKey(*this, key, character);
  if (!typing || !outcome.toggle)
    typed_ = Typed::None;
  else
    typed_ = digit ? Typed::Completed : Typed::Confirmed;
  if (outcome.toggle)
    toggle(*outcome.toggle);
  if (outcome.taken)
    return true;
  return MainWindow::onKeyDown(key, shift, character);
}

void GridWindow::onFocusChange(bool) {
  grid_.onFocusChange(*this);
}

void GridWindow::onTabbedTo() {
  grid_.onTabbedTo(*this);
}

}  // namespace player
