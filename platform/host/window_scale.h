#pragma once

#include <optional>
#include <string_view>

namespace host {

// The largest accepted window scale: beyond it the window would outgrow any display.
inline constexpr int MaxWindowScale = 16;

// The scale that PICK5_SCALE asks for: a whole number 1..MaxWindowScale, digits only; anything
// else is no request.
std::optional<int> parseScaleSetting(std::string_view setting);

// The whole-number scale of the 640 x 480 screen: the requested one if any, else the largest
// that fits the usable display area, at least 1.
int chooseWindowScale(std::optional<int> requested, int usableWidth, int usableHeight);

}  // namespace host
