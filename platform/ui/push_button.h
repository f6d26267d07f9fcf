#pragma once

#include <string>

#include "platform/ui/window.h"

namespace ui {

// A push button in the classic look: black outline, white and dark-gray bevel on a light-gray
// face, centred caption; the bevel inverts and the caption moves one pixel down/right while it is
// held; a dotted rectangle around the caption while it has the focus. A press and release inside
// it, or Space or Enter while it has the focus, sends its control id to its parent as a command.
// A disabled button (Window::setEnabled) shows its caption grayed, takes no press and is passed
// over by Tab. A button that stands for the option chosen among several (setChosen) wears a red
// frame inside its bevel, as the number grids frame a chosen number.
class PushButton : public Window {
 public:
  // rect in the parent's client coordinates.
  PushButton(WindowManager& manager, Window& parent, int id, std::string caption, gfx::Rect rect,
             bool isDefault = false);

  bool pressed() const { return pressed_; }
  bool isDefault() const { return default_; }
  bool chosen() const { return chosen_; }
  void setChosen(bool chosen);

  void paint(gfx::DeviceContext& dc) override;
  void onLButtonDown(gfx::Point client) override;
  void onLButtonUp(gfx::Point client) override;
  void onMouseMove(gfx::Point client) override;
  bool onKeyDown(host::Key key, bool shift, char character) override;
  bool isTabStop() const override { return enabled(); }
  void onFocusChange(bool focused) override;
  // Sends the button's command to its parent, as a press and release do.
  void click();

 private:
  bool pressed_ = false;
  bool tracking_ = false;
  bool default_ = false;
  bool chosen_ = false;
};

}  // namespace ui
