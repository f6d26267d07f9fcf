#pragma once

#include <SDL.h>

#include <optional>

#include "platform/host/input_event.h"

namespace host {

// The program's input event for an SDL event, or nothing for events it does not take (other
// mouse buttons, unmapped keys, window chatter). Mouse positions arrive already mapped to the
// 640 x 480 screen by the renderer's logical size: a press outside the screen is dropped, a
// release or a move outside is pulled to the nearest edge pixel so that a drag that leaves the
// screen still ends.
std::optional<InputEvent> translateSdlEvent(const SDL_Event& event);

// Whether the window's contents must be shown again (uncovered, restored, shown).
bool needsRepaint(const SDL_Event& event);

}  // namespace host
