#pragma once

#include "platform/gfx/device_context.h"
#include "platform/ui/window.h"

// The frame of a top-level window: border, caption with its boxes, menu bar.
namespace ui::frame {

// The caption boxes are squares as high as the caption above its dividing line, each set off
// from the title by a black line.
inline constexpr int BoxSize = CaptionHeight - 1;

// The system menu box at the left end of the caption and the minimize box at its right end, in
// screen coordinates; empty when the style has none.
gfx::Rect systemMenuBox(const Window& window);
gfx::Rect minimizeBox(const Window& window);

// Draws the frame through dc (screen coordinates). An active window's caption is dark blue with
// a white title, an inactive one's white with a black title; `highlightedBarItem` is the menu
// bar entry shown selected (-1: none).
void paint(gfx::DeviceContext& dc, Window& window, bool active, int highlightedBarItem);

}  // namespace ui::frame
