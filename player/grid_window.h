#pragma once

#include <optional>

#include "app/main_window.h"
#include "views/shared/number_grid.h"

namespace player {

// A player's window that holds the 1..30 number grid at its left: presses, typed numbers, arrows
// and the focus frame go to the grid as in the entry window, and a number chosen there reaches
// the window's own `toggle`.
class GridWindow : public app::MainWindow, public views::NumberGridHolder {
 public:
  std::optional<int> gridFocus() const override { return grid_.focus(*this); }
  const views::NumberGrid& numberGrid() const override { return grid_; }
  void onLButtonDown(gfx::Point client) override;
  bool onKeyDown(host::Key key, bool shift, char character) override;
  void onFocusChange(bool focused) override;
  void onTabbedTo() override;
  bool isTabStop() const override { return true; }

 protected:
  GridWindow(ui::WindowManager& manager, app::MainWindow& opener, const app::ViewDescriptor& view,
             const app::ButtonSpecs& buttons);

  // A number pressed or typed on the grid.
  virtual void toggle(int number) = 0;
  // The window's action (Add Ticket, Build), which Enter presses once a typed number has been
  // confirmed, instead of taking that number off again.
  virtual void pressAction() = 0;

  views::NumberGrid grid_;

 private:
  // Where the typing of a number stands after the last key. A number completed by its digits
  // (two, or one that cannot begin a two-digit number) still takes the Enter or Space a player
  // types after every number; once confirmed, the next Enter presses the window's action.
  enum class Typed { None, Completed, Confirmed };
  Typed typed_ = Typed::None;
};

}  // namespace player
