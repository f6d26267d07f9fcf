#include "platform/ui/push_button.h"

#include <utility>

#include "platform/gfx/font.h"
#include "platform/ui/bevel.h"
#include "platform/ui/focus_rect.h"
#include "platform/ui/window_manager.h"

namespace ui {
namespace {

using gfx::colors::Black;

// The black outline with its corner pixels left out, `width` pixels thick (the inner lines are
// complete rectangles).
void paintOutline(gfx::DeviceContext& dc, const gfx::Rect& r, int width) {
  dc.fillRect({r.left + 1, r.top, r.right - 1, r.top + 1}, Black);
  dc.fillRect({r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, Black);
  dc.fillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, Black);
  dc.fillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, Black);
  for (int i = 1; i < width; ++i) {
    dc.fillRect({r.left + i, r.top + i, r.right - i, r.top + i + 1}, Black);
    dc.fillRect({r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - i}, Black);
    dc.fillRect({r.left + i, r.top + i, r.left + i + 1, r.bottom - i}, Black);
    dc.fillRect({r.right - 1 - i, r.top + i, r.right - i, r.bottom - i}, Black);
  }
}

// The red frame of a chosen option, two pixels thick, just inside the bevel.
void drawChosenFrame(gfx::DeviceContext& dc, const gfx::Rect& face) {
  constexpr int Inset = 3;
  constexpr int Width = 2;
  const gfx::Rect r{face.left + Inset, face.top + Inset, face.right - Inset, face.bottom - Inset};
  dc.fillRect({r.left, r.top, r.right, r.top + Width}, gfx::colors::Red);
  dc.fillRect({r.left, r.bottom - Width, r.right, r.bottom}, gfx::colors::Red);
  dc.fillRect({r.left, r.top, r.left + Width, r.bottom}, gfx::colors::Red);
  dc.fillRect({r.right - Width, r.top, r.right, r.bottom}, gfx::colors::Red);
}

}  // namespace

PushButton::PushButton(WindowManager& manager, Window& parent, int id, std::string caption,
                       gfx::Rect rect, bool isDefault)
    : Window(manager, &parent, std::move(caption), rect, WindowStyle{.caption = false},
             WindowKind::Child, id),
      default_(isDefault) {}

void PushButton::paint(gfx::DeviceContext& dc) {
  const gfx::Rect all = clientRect();
  // The corners outside the rounded outline show the parent's background.
  const gfx::Color outside = parent()->backgroundColor();
  for (const gfx::Point corner :
       {gfx::Point{all.left, all.top}, gfx::Point{all.right - 1, all.top},
        gfx::Point{all.left, all.bottom - 1}, gfx::Point{all.right - 1, all.bottom - 1}})
    dc.setPixel(corner.x, corner.y, outside);

  const int outline = default_ ? 2 : 1;
  paintOutline(dc, all, outline);
  const gfx::Rect face{all.left + outline, all.top + outline, all.right - outline,
                       all.bottom - outline};
  dc.fillRect(face, gfx::colors::LightGray);
  if (pressed_) {
    dc.fillRect({face.left, face.top, face.right, face.top + 1}, gfx::colors::DarkGray);
    dc.fillRect({face.left, face.top, face.left + 1, face.bottom}, gfx::colors::DarkGray);
  } else {
    drawRaisedBevel(dc, face, 2, 2);
  }
  if (chosen_)
    drawChosenFrame(dc, face);

  const gfx::Size text = gfx::Font::system().textExtent(title());
  const int shift = pressed_ ? 1 : 0;
  const gfx::Point at{face.left + (face.width() - text.width) / 2 + shift,
                      face.top + (face.height() - text.height) / 2 + shift};
  gfx::DeviceContext faceDc = dc;
  faceDc.intersectClip({face.left + 1, face.top + 1, face.right - 1, face.bottom - 1});
  faceDc.setBackgroundMode(gfx::BackgroundMode::Transparent);
  faceDc.setTextColor(enabled() ? Black : gfx::colors::DarkGray);
  faceDc.textOut(at.x, at.y, title());
  if (manager().focus() == this)
    drawFocusRect(faceDc, {at.x - 2, at.y, at.x + text.width + 2, at.y + text.height}, Black);
}

void PushButton::setChosen(bool chosen) {
  if (chosen == chosen_)
    return;
  chosen_ = chosen;
  invalidateAll(Erase::None);
}

void PushButton::onLButtonDown(gfx::Point) {
  manager().setFocus(this);
  manager().setCapture(this);
  tracking_ = true;
  pressed_ = true;
  invalidateAll(Erase::None);
}

void PushButton::onMouseMove(gfx::Point client) {
  if (!tracking_)
    return;
  const bool inside = clientRect().contains(client);
  if (inside == pressed_)
    return;
  pressed_ = inside;
  invalidateAll(Erase::None);
}

void PushButton::onLButtonUp(gfx::Point client) {
  if (!tracking_)
    return;
  tracking_ = false;
  manager().releaseCapture();
  pressed_ = false;
  invalidateAll(Erase::None);
  if (clientRect().contains(client))
    click();
}

bool PushButton::onKeyDown(host::Key key, bool, char) {
  if (key != host::Key::Space && key != host::Key::Enter)
    return false;
  click();
  return true;
}

void PushButton::onFocusChange(bool) {
  invalidateAll(Erase::None);
}

void PushButton::click() {
  manager().send(Message{.type = MessageType::Command,
                         .target = parent()->handle(),
                         .id = controlId(),
                         .control = handle()});
}

}  // namespace ui
