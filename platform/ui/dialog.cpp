#include "platform/ui/dialog.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/host/host.h"
#include "platform/ui/push_button.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/window_manager.h"

namespace ui {
namespace {

constexpr int OkId = 1;
constexpr int CancelId = 2;

// Every dialog: a caption with the system menu, in the modal frame.
constexpr WindowStyle DialogStyle{.caption = true, .systemMenu = true, .modalFrame = true};

// The outer rectangle: the template's client size with the frame and caption around it. As the
// classic dialog manager places it, the template's position is that of the client area, relative
// to the owner's client area, so the frame and caption reach up and to the left of it; the whole
// is kept on the screen.
gfx::Rect dialogRect(const Window& owner, const DialogTemplate& dialogTemplate) {
  const gfx::Font& font = gfx::Font::system();
  const int frame = frameWidth(DialogStyle);
  const int width = font.dialogToPixelsX(dialogTemplate.cx) + 2 * frame;
  const int height = font.dialogToPixelsY(dialogTemplate.cy) + 2 * frame + CaptionHeight;
  const gfx::Point origin = owner.clientOrigin();
  const int left = std::clamp(origin.x + font.dialogToPixelsX(dialogTemplate.x) - frame, 0,
                              std::max(0, host::ScreenWidth - width));
  const int top =
      std::clamp(origin.y + font.dialogToPixelsY(dialogTemplate.y) - frame - CaptionHeight, 0,
                 std::max(0, host::ScreenHeight - height));
  return {left, top, left + width, top + height};
}

gfx::Rect itemRect(const DialogItem& item) {
  return {item.x, item.y, item.x + item.cx, item.y + item.cy};
}

}  // namespace

DialogItem inPixels(const DialogTemplate& dialogTemplate, const DialogItem& item) {
  const gfx::Font& font = gfx::Font::system();
  DialogItem pixels = item;
  pixels.x = font.dialogToPixelsX(item.x);
  pixels.y = font.dialogToPixelsY(item.y);
  pixels.cx = font.dialogToPixelsX(item.cx);
  pixels.cy = font.dialogToPixelsY(item.cy);
  if (item.kind == DialogItem::Kind::LeftText)
    pixels.cx = std::min(pixels.cx, font.dialogToPixelsX(dialogTemplate.cx) - pixels.x);
  return pixels;
}

std::vector<TextLine> textLines(const DialogItem& pixels) {
  const gfx::Font& font = gfx::Font::system();
  std::vector<TextLine> lines;
  int y = pixels.y;
  for (std::string& line : wrapText(pixels.text, pixels.cx, font)) {
    if (y >= pixels.y + pixels.cy)
      break;
    const int width = font.textExtent(line).width;
    const int x = pixels.kind == DialogItem::Kind::CenteredText ? pixels.x + (pixels.cx - width) / 2
                                                                : pixels.x;
    lines.push_back({std::move(line), {x, y, x + width, y + font.height()}});
    y += font.height();
  }
  return lines;
}

namespace {

bool isButton(const DialogItem& item) {
  return item.kind == DialogItem::Kind::PushButton ||
         item.kind == DialogItem::Kind::DefaultPushButton;
}

bool isText(const DialogItem& item) {
  return item.kind == DialogItem::Kind::LeftText || item.kind == DialogItem::Kind::CenteredText;
}

// The item's text lines, clipped to its rectangle.
void paintText(gfx::DeviceContext& dc, const DialogItem& item) {
  gfx::DeviceContext itemDc = dc;
  itemDc.intersectClip(itemRect(item));
  for (const TextLine& line : textLines(item))
    itemDc.textOut(line.rect.left, line.rect.top, line.text);
}

void paintFrame(gfx::DeviceContext& dc, const gfx::Rect& r) {
  dc.fillRect({r.left, r.top, r.right, r.top + 1}, gfx::colors::Black);
  dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, gfx::colors::Black);
  dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, gfx::colors::Black);
  dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, gfx::colors::Black);
}

}  // namespace

Dialog::Dialog(WindowManager& manager, Window& owner, const DialogTemplate& dialogTemplate)
    : Window(manager, &owner, dialogTemplate.caption, dialogRect(owner, dialogTemplate),
             DialogStyle) {
  PushButton* first = nullptr;
  PushButton* focused = nullptr;
  for (const DialogItem& item : dialogTemplate.items) {
    const DialogItem pixels = inPixels(dialogTemplate, item);
    if (!isButton(item)) {
      statics_.push_back(pixels);
      continue;
    }
    const bool isDefault = item.kind == DialogItem::Kind::DefaultPushButton;
    PushButton& button =
        manager.create<PushButton>(*this, item.id, item.text, itemRect(pixels), isDefault);
    if (isDefault && !defaultId_)
      defaultId_ = item.id;
    if (!first)
      first = &button;
    if (item.id == dialogTemplate.focusId && !focused)
      focused = &button;
  }
  if (focused || first)
    manager.setFocus(focused ? focused : first);
}

std::vector<std::string> Dialog::texts() const {
  std::vector<std::string> result;
  for (const DialogItem& item : statics_)
    if (isText(item))
      result.push_back(item.text);
  return result;
}

void Dialog::paint(gfx::DeviceContext& dc) {
  dc.setTextColor(gfx::colors::Black);
  dc.setBackgroundColor(gfx::colors::White);
  dc.setBackgroundMode(gfx::BackgroundMode::Opaque);
  for (const DialogItem& item : statics_) {
    switch (item.kind) {
      case DialogItem::Kind::LeftText:
      case DialogItem::Kind::CenteredText:
        paintText(dc, item);
        break;
      case DialogItem::Kind::Icon:
        if (item.icon)
          dc.blit(*item.icon, item.x, item.y);
        break;
      case DialogItem::Kind::BlackFrame:
        paintFrame(dc, itemRect(item));
        break;
      case DialogItem::Kind::PushButton:
      case DialogItem::Kind::DefaultPushButton:
        break;
    }
  }
}

bool Dialog::onCommand(int id, Window* control) {
  if (!control || control->parent() != this)
    return false;
  manager().endModal(*this, id);
  return true;
}

bool Dialog::onKeyDown(host::Key key, bool, char) {
  if (key == host::Key::Enter) {
    manager().endModal(*this, defaultId_.value_or(OkId));
    return true;
  }
  if (key == host::Key::Escape) {
    manager().endModal(*this, CancelId);
    return true;
  }
  return false;
}

void Dialog::onClose() {
  manager().endModal(*this, CancelId);
}

int runDialog(WindowManager& manager, Window& owner, const DialogTemplate& dialogTemplate) {
  Dialog& dialog = manager.create<Dialog>(owner, dialogTemplate);
  const int result = manager.runModal(dialog);
  dialog.close();
  return result;
}

}  // namespace ui
