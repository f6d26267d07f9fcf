#include "platform/host/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <stdexcept>
#include <utility>

#include "platform/host/browser_input.h"
#include "platform/host/local_time.h"
#include "platform/host/screen_pointer.h"

namespace host {
namespace {

constexpr const char* Canvas = "#screen";

// clang-format off
// Resolves the promise that pick5_wait_for_input waits on, if it is waiting. An event that comes
// between two slices of work is handled before the next one: till then the program is busy.
EM_JS(void, pick5_wake_up, (), {
  Module.pick5BetweenSlices = false;
  const resolve = Module.pick5WakeUp;
  Module.pick5WakeUp = null;
  if (resolve)
    resolve();
});

// Module.pick5WakeUp is set exactly while the program waits for input with none queued.
EM_ASYNC_JS(void, pick5_wait_for_input, (), {
  await new Promise(function(resolve) { Module.pick5WakeUp = resolve; });
});

// The browser draws its frame and runs its event handlers meanwhile; Module.pick5BetweenSlices
// says so while no event has come.
EM_ASYNC_JS(void, pick5_wait_for_frame, (), {
  Module.pick5BetweenSlices = true;
  await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
  Module.pick5BetweenSlices = false;
});

EM_JS(void, pick5_canvas_box, (double* box), {
  const r = document.getElementById("screen").getBoundingClientRect();
  HEAPF64[box >> 3] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});

EM_JS(void, pick5_show_frame, (const std::uint8_t* pixels), {
  if (!Module.pick5Frame) {
    Module.pick5Context = document.getElementById("screen").getContext("2d");
    Module.pick5Frame = Module.pick5Context.createImageData(640, 480);
  }
  Module.pick5Frame.data.set(HEAPU8.subarray(pixels, pixels + 640 * 480 * 4));
  Module.pick5Context.putImageData(Module.pick5Frame, 0, 0);
  if (Module.onFramePresented)
    Module.onFramePresented();
});

EM_JS(int, pick5_focus_leaves, (int backwards), {
  return Module.onFocusLeaves && Module.onFocusLeaves(backwards !== 0) ? 1 : 0;
});

// The page may name the tab after the window (Module.pageTitle).
EM_JS(void, pick5_set_title, (const char* title), {
  const text = UTF8ToString(title);
  document.title = Module.pageTitle ? Module.pageTitle(text) : text;
});

// 1 when this page now holds the Web Lock `name` for its life, 0 when another page holds it. A
// browser without Web Locks (a page served over plain HTTP from another machine) runs
// unguarded, as the desktop program does where no lock file can be made. The page may have asked
// for it already while the program loaded (Module.pick5LockRequest): its answer is taken over.
EM_ASYNC_JS(int, pick5_request_lock, (const char* name), {
  if (!navigator.locks)
    return 1;
  const early = Module.pick5LockRequest;
  Module.pick5LockRequest = null;
  if (early && early.name === UTF8ToString(name))
    return await early.held;
  return await new Promise(function(resolve) {
    navigator.locks.request(UTF8ToString(name), {ifAvailable: true}, function(lock) {
      resolve(lock ? 1 : 0);
      return lock ? new Promise(function(release) { Module.pick5ReleaseLock = release; })
                  : undefined;
    }).catch(function() { resolve(1); });
  });
});

// The clipboard API may be missing (plain HTTP from another machine) or refused: the copy is
// then the program's own, for its next paste.
EM_JS(void, pick5_write_clipboard, (const char* text), {
  if (navigator.clipboard)
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
});

EM_JS(void, pick5_release_lock, (), {
  const release = Module.pick5ReleaseLock;
  Module.pick5ReleaseLock = null;
  if (release)
    release();
});
// clang-format on

// The bitmap's pixels (0x00RRGGBB) in a canvas's byte order: R, G, B, A.
void toCanvasBytes(const gfx::Bitmap& bitmap, std::vector<std::uint8_t>& bytes) {
  bytes.resize(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 4);
  std::uint8_t* out = bytes.data();
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::uint32_t* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      *out++ = static_cast<std::uint8_t>(row[x] >> 16);
      *out++ = static_cast<std::uint8_t>(row[x] >> 8);
      *out++ = static_cast<std::uint8_t>(row[x]);
      *out++ = 0xFF;
    }
  }
}

gfx::Point screenPoint(const EmscriptenMouseEvent& event) {
  CanvasBox box;
  pick5_canvas_box(&box.left);
  return screenPointInCanvas(static_cast<double>(event.clientX), static_cast<double>(event.clientY),
                             box);
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
  auto& host = *static_cast<WebHost*>(userData);
  const gfx::Point at = screenPoint(*event);
  const bool onCanvas = at.x >= 0 && at.x < ScreenWidth && at.y >= 0 && at.y < ScreenHeight;
  if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (onCanvas || host.pressHeld())
      host.take(*screenMouseEvent(EventType::MouseMove, at));
    return EM_FALSE;
  }
  const std::optional<MouseButton> button = browserMouseButton(event->button);
  if (!button)
    return EM_FALSE;
  if (eventType == EMSCRIPTEN_EVENT_MOUSEUP && !host.pressHeld())
    return EM_FALSE;
  const EventType type =
      eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? EventType::MouseDown : EventType::MouseUp;
  if (const std::optional<InputEvent> input = screenMouseEvent(type, at, *button))
    host.take(*input);
  return EM_FALSE;
}

// The program's key event for a browser key event the program takes.
InputEvent keyEvent(int eventType, const EmscriptenKeyboardEvent& event, BrowserKey key) {
  InputEvent input;
  input.type = eventType == EMSCRIPTEN_EVENT_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
  input.key = key.key;
  input.character = key.character;
  input.shift = event.shiftKey != 0;
  input.ctrl = event.ctrlKey != 0;
  input.alt = event.altKey != 0 && key.key != Key::Alt;
  return input;
}

// Keys the program takes are kept from the browser (Tab, F1, F10, Backspace and Alt would act on
// the page); with Ctrl or Meta held the key is the browser's (reload, the tabs), but for the few
// chords of an edit box, and so is Alt+F4, which closes the browser's window as it closes a
// desktop program.
EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
  if (event->metaKey || (event->ctrlKey && event->altKey))
    return EM_FALSE;
  auto& host = *static_cast<WebHost*>(userData);
  if (event->ctrlKey) {
    const std::optional<BrowserKey> chord = translateBrowserControlKey(event->key, event->code);
    if (!chord)
      return EM_FALSE;
    host.take(keyEvent(eventType, *event, *chord));
    return EM_TRUE;
  }
  const bool alt = event->altKey != 0;
  const std::optional<BrowserKey> key =
      translateBrowserKey(event->key, event->code, event->shiftKey != 0, alt);
  if (!key || (alt && key->key == Key::F4)) {
    // Alt was not pressed alone: its release must not enter the menu bar.
    if (alt && eventType == EMSCRIPTEN_EVENT_KEYDOWN) {
      InputEvent other{EventType::KeyDown};
      other.alt = true;
      host.take(other);
    }
    return EM_FALSE;
  }
  host.take(keyEvent(eventType, *event, *key));
  return EM_TRUE;
}

}  // namespace

WebHost* WebHost::current_ = nullptr;

WebHost::WebHost() : pixels_(static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 4) {
  const auto window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  if (emscripten_set_mousedown_callback(Canvas, this, EM_FALSE, onMouse) !=
      EMSCRIPTEN_RESULT_SUCCESS)
    throw std::runtime_error("the page has no canvas #screen");
  emscripten_set_mouseup_callback(window, this, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback(window, this, EM_FALSE, onMouse);
  emscripten_set_keydown_callback(Canvas, this, EM_FALSE, onKey);
  emscripten_set_keyup_callback(Canvas, this, EM_FALSE, onKey);
  current_ = this;
}

WebHost::~WebHost() {
  emscripten_html5_remove_all_event_listeners();
  current_ = nullptr;
}

void WebHost::post(std::function<void()> task) {
  if (current_ == nullptr)
    return;
  current_->tasks_.push_back(std::move(task));
  pick5_wake_up();
}

void WebHost::postEvent(const InputEvent& event) {
  if (current_ != nullptr)
    current_->take(event);
}

void WebHost::take(const InputEvent& event) {
  if (event.type == EventType::MouseDown)
    ++pressesHeld_;
  if (event.type == EventType::MouseUp && pressesHeld_ > 0)
    --pressesHeld_;
  events_.push_back(event);
  pick5_wake_up();
}

InputEvent WebHost::waitEvent() {
  while (events_.empty()) {
    if (!tasks_.empty()) {
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      task();
      continue;
    }
    pick5_wait_for_input();
  }
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void WebHost::betweenSlices() {
  pick5_wait_for_frame();
}

std::optional<InputEvent> WebHost::pollEvent() {
  if (events_.empty())
    return std::nullopt;
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void WebHost::present(const gfx::Bitmap& screen, std::string_view title) {
  if (screen.width() != ScreenWidth || screen.height() != ScreenHeight)
    throw std::invalid_argument("WebHost::present needs a 640 x 480 screen");
  toCanvasBytes(screen, pixels_);
  pick5_show_frame(pixels_.data());
  if (title != title_) {
    title_ = title;
    pick5_set_title(title_.c_str());
  }
  if (presented_)
    presented_();
}

TimeOfDay WebHost::timeOfDay() {
  return localTimeOfDayNow();
}

void WebHost::postFocusEntered(bool fromEnd) {
  post([fromEnd] {
    if (current_ == nullptr || !current_->focusEntered_)
      return;
    current_->focusEntered_(fromEnd);
    // The loop paints the focus's move once it has an event to take.
    current_->take(InputEvent{EventType::Exposed});
  });
}

void WebHost::setClipboardText(const std::string& text) {
  clipboard_ = text;
  pick5_write_clipboard(text.c_str());
}

void WebHost::postPaste(std::string text) {
  if (current_ == nullptr)
    return;
  current_->clipboard_ = std::move(text);
  InputEvent press{EventType::KeyDown};
  press.key = Key::Character;
  press.character = 'v';
  press.ctrl = true;
  current_->take(press);
  InputEvent release = press;
  release.type = EventType::KeyUp;
  current_->take(release);
}

void WebHost::releaseInstanceLock() {
  if (lockHeld_.empty())
    return;
  pick5_release_lock();
  lockHeld_.clear();
}

bool WebHost::passFocusOut(bool backwards) {
  return pick5_focus_leaves(backwards ? 1 : 0) != 0;
}

bool WebHost::acquireInstanceLock(std::string_view name) {
  if (name == lockHeld_)
    return true;
  const std::string text(name);
  if (pick5_request_lock(text.c_str()) == 0)
    return false;
  lockHeld_ = text;
  return true;
}

}  // namespace host

extern "C" {

// The page's Tab (Shift+Tab: `fromEnd` 1) has brought the keyboard to the canvas.
EMSCRIPTEN_KEEPALIVE void pick5_focus_entered(int fromEnd) {
  host::WebHost::postFocusEntered(fromEnd != 0);
}

// The page's paste event on the canvas, with the clipboard's text.
EMSCRIPTEN_KEEPALIVE void pick5_paste(const char* text) {
  host::WebHost::postPaste(text);
}

}  // extern "C"
