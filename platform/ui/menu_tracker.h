#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/host/input_event.h"
#include "platform/ui/menu.h"

namespace ui {

class Window;
class WindowManager;

// Where each entry of a menu bar stands, in the bar's own coordinates (x from the bar's left).
std::vector<gfx::Rect> layoutMenuBar(const Menu& menu, int barWidth);
// Draws a menu bar into barRect (logical coordinates of dc): white, black texts, grayed entries
// gray; the entry `highlighted` (-1: none) dark blue with white text; the dividing line below.
void paintMenuBar(gfx::DeviceContext& dc, const Menu& menu, const gfx::Rect& barRect,
                  int highlighted);

// The menu mode of the desktop: a window's menu bar entered by mouse or keyboard, its pop-ups and
// nested sub-pop-ups, and the system menu. Pop-ups are drawn over the presented frame, not into
// any window, so closing one needs no repaint. Choosing a command item posts its command, routed
// to the focused window; the system menu's Close posts Close to its window.
class MenuTracker {
 public:
  explicit MenuTracker(WindowManager& manager);

  bool active() const;
  // The window whose menu is being tracked, or nullptr.
  Window* window() const;
  // The highlighted entry of `window`'s menu bar, or -1.
  int highlightedBarItem(const Window& window) const;

  // A press at a screen point inside window's menu bar opens the entry under it.
  void beginWithMouse(Window& window, gfx::Point screen);
  // Alt or F10: the first bar entry highlighted, no pop-up open yet.
  void beginWithKeyboard(Window& window);
  // The system menu box: a pop-up with "Minimize" (when the window has a minimize box) and
  // "Close".
  void openSystemMenu(Window& window);
  // Input while active; true when the menu took it.
  bool handleInput(const host::InputEvent& event);
  void cancel();

  // Draws the open pop-ups over the frame (screen coordinates).
  void drawOverlay(gfx::Bitmap& frame) const;

 private:
  struct OpenPopup {
    const std::vector<MenuItem>* items;
    gfx::Rect rect;  // screen
    int selected;
  };
  WindowManager& manager_;
  Window* window_ = nullptr;
  bool systemMenu_ = false;
  int barItem_ = -1;
  std::vector<OpenPopup> popups_;
  std::vector<MenuItem> systemItems_;
};

}  // namespace ui
