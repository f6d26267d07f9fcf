#include "tests/e2e/screen_grab.h"

#include "tests/e2e/child_process.h"
#include "tests/e2e/xwd_image.h"

namespace e2e {

std::string findWindow(const std::string& display, const std::string& name,
                       std::chrono::milliseconds timeout) {
  const std::optional<std::string> output = captureOutput(
      {"xdotool", "search", "--sync", "--name", name}, {{"DISPLAY", display}}, timeout);
  if (!output)
    return {};
  const std::string firstLine = output->substr(0, output->find('\n'));
  return firstLine.find_first_not_of("0123456789") == std::string::npos ? firstLine : std::string{};
}

gfx::Bitmap grabWindow(const std::string& display, const std::string& windowId) {
  const std::optional<std::string> dump =
      captureOutput({"xwd", "-silent", "-display", display, "-id", windowId});
  if (!dump)
    return {};
  return parseXwd(*dump).value_or(gfx::Bitmap{});
}

}  // namespace e2e
