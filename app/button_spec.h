#pragma once

#include <string_view>
#include <vector>

namespace app {

// A push button of a window: control id, caption, and its place in client pixels.
struct ButtonSpec {
  int id;
  std::string_view caption;
  int x;
  int y;
  int width;
  int height;
};

using ButtonSpecs = std::vector<ButtonSpec>;

}  // namespace app
