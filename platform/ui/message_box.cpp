#include "platform/ui/message_box.h"

#include <string>

#include "platform/gfx/font.h"
#include "platform/ui/dialog.h"
#include "platform/ui/text_wrap.h"

namespace ui {

namespace {

// In dialog units (2 pixels each way with the system font).
constexpr int DialogWidth = 300;
constexpr int Margin = 6;
constexpr int LineHeight = 8;
constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 8;

}  // namespace

int runMessageBox(Window& owner, std::string_view caption, std::string_view text,
                  const std::vector<MessageButton>& buttons, int defaultId) {
  using Kind = DialogItem::Kind;
  const gfx::Font& font = gfx::Font::system();
  const int textWidth = DialogWidth - 2 * Margin;
  const int lines = static_cast<int>(wrapText(text, font.dialogToPixelsX(textWidth), font).size());
  const int buttonTop = Margin + lines * LineHeight + Margin;
  // Centred over the owner's 638 x 440 client area.
  const int height = buttonTop + ButtonHeight + Margin;
  DialogTemplate dialog{.caption = std::string(caption),
                        .x = (319 - DialogWidth) / 2,
                        .y = (220 - height) / 2,
                        .cx = DialogWidth,
                        .cy = height,
                        .items = {DialogItem(Kind::LeftText, -1, std::string(text), Margin, Margin,
                                             textWidth, lines * LineHeight)}};
  const int count = static_cast<int>(buttons.size());
  const int rowWidth = count * ButtonWidth + (count - 1) * ButtonGap;
  int x = (DialogWidth - rowWidth) / 2;
  bool defaultListed = false;
  for (const MessageButton& button : buttons)
    defaultListed = defaultListed || button.id == defaultId;
  for (const MessageButton& button : buttons) {
    const bool isDefault = defaultListed ? button.id == defaultId : &button == &buttons.front();
    const Kind kind = isDefault ? Kind::DefaultPushButton : Kind::PushButton;
    dialog.items.emplace_back(kind, button.id, std::string(button.caption), x, buttonTop,
                              ButtonWidth, ButtonHeight);
    if (isDefault)
      dialog.focusId = button.id;
    x += ButtonWidth + ButtonGap;
  }
  return runDialog(owner.manager(), owner, dialog);
}

bool askYesNo(Window& owner, std::string_view caption, std::string_view question,
              bool noByDefault) {
  return runMessageBox(owner, caption, question, {{MessageYes, "Yes"}, {MessageNo, "No"}},
                       noByDefault ? MessageNo : MessageYes) == MessageYes;
}

void showMessage(Window& owner, std::string_view caption, std::string_view text) {
  runMessageBox(owner, caption, text, {{MessageOk, "OK"}});
}

}  // namespace ui
