#pragma once

#include <string_view>

#include "platform/ui/window.h"

namespace app {

// Shows `text` (word-wrapped; a line feed starts a new paragraph) in a modal dialog with an "OK"
// button over `owner`, and returns when the user has closed it.
void showMessage(ui::Window& owner, std::string_view caption, std::string_view text);

}  // namespace app
