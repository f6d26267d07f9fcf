#pragma once

#include <optional>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/host/input_event.h"

namespace host {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// What the program needs of the desktop it runs on: input, a place to show its screen, the
// clock, and whether another instance runs.
class Host {
 public:
  virtual ~Host() = default;

  // Blocks until the next input event; never returns without one.
  virtual InputEvent waitEvent() = 0;
  // The next input event if one is already waiting.
  virtual std::optional<InputEvent> pollEvent() = 0;
  // Shows the 640 x 480 screen; the title is that of the active window.
  virtual void present(const gfx::Bitmap& screen, std::string_view title) = 0;
  virtual TimeOfDay timeOfDay() = 0;
  virtual void setIcon(const gfx::Bitmap& icon) = 0;
  virtual void minimize() = 0;
  // Takes the single-instance lock named `name`; false if another instance holds it.
  virtual bool acquireInstanceLock(std::string_view name) = 0;
};

}  // namespace host
