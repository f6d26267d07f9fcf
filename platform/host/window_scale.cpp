#include "platform/host/window_scale.h"

#include <algorithm>

#include "platform/host/host.h"

namespace host {

std::optional<int> parseScaleSetting(std::string_view setting) {
  if (setting.empty() || setting.size() > 2)
    return std::nullopt;
  int value = 0;
  for (char c : setting) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > MaxWindowScale)
    return std::nullopt;
  return value;
}

int chooseWindowScale(std::optional<int> requested, int usableWidth, int usableHeight) {
  if (requested)
    return *requested;
  const int fitting = std::min(usableWidth / ScreenWidth, usableHeight / ScreenHeight);
  return std::clamp(fitting, 1, MaxWindowScale);
}

}  // namespace host
