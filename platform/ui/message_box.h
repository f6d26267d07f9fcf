#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

// The ids of a message box's usual buttons.
inline constexpr int MessageOk = 1;
inline constexpr int MessageCancel = 2;
inline constexpr int MessageYes = 6;
inline constexpr int MessageNo = 7;

struct MessageButton {
  int id;
  std::string_view caption;
};

// Shows `text` (word-wrapped; a line feed starts a new paragraph) in a modal dialog over `owner`
// with the buttons in a row below it, the default the one whose id is `defaultId` (the first when
// none is); returns the id of the button chosen, or MessageCancel for Esc and the system menu's
// Close.
int runMessageBox(Window& owner, std::string_view caption, std::string_view text,
                  const std::vector<MessageButton>& buttons, int defaultId = 0);

// A question with "Yes" and "No"; true for Yes. Yes is the default unless `noByDefault` (a question
// before something that cannot be undone). Esc and Close answer No.
bool askYesNo(Window& owner, std::string_view caption, std::string_view question,
              bool noByDefault = false);

// A message box with an "OK" button alone.
void showMessage(Window& owner, std::string_view caption, std::string_view text);

}  // namespace ui
