#include "platform/host/headless_host.h"

#include <algorithm>

namespace host {

HeadlessHost::HeadlessHost(TimeOfDay time) : time_(time) {}

void HeadlessHost::pushClick(gfx::Point screenPoint) {
  InputEvent down;
  down.type = EventType::MouseDown;
  down.position = screenPoint;
  down.button = MouseButton::Left;
  InputEvent up = down;
  up.type = EventType::MouseUp;
  push(down);
  push(up);
}

void HeadlessHost::pushKey(Key key, bool shift, char character) {
  InputEvent down;
  down.type = EventType::KeyDown;
  down.key = key;
  down.shift = shift;
  down.character = character;
  InputEvent up = down;
  up.type = EventType::KeyUp;
  push(down);
  push(up);
}

TimeOfDay HeadlessHost::later(TimeOfDay from, long long hundredths) {
  constexpr long long Day = 24LL * 60 * 60 * 100;
  const long long now =
      ((from.hours * 60LL + from.minutes) * 60 + from.seconds) * 100 + from.hundredths;
  const long long then = ((now + hundredths) % Day + Day) % Day;
  return {static_cast<int>(then / 360000), static_cast<int>(then / 6000 % 60),
          static_cast<int>(then / 100 % 60), static_cast<int>(then % 100)};
}

void HeadlessHost::advanceClock(int seconds) {
  time_ = later(time_, seconds * 100LL);
}

void HeadlessHost::letTimePass(int seconds) {
  passing_ = Passing{time_, seconds, std::chrono::steady_clock::now()};
}

void HeadlessHost::followRealTime() {
  const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - passing_->began);
  const long long hundredths =
      std::min(static_cast<long long>(real.count() / 10), passing_->seconds * 100LL);
  time_ = later(passing_->from, hundredths);
  if (hundredths == passing_->seconds * 100LL)
    passing_.reset();
}

InputEvent HeadlessHost::waitEvent() {
  if (passing_) {
    time_ = later(passing_->from, passing_->seconds * 100LL);
    passing_.reset();
  }
  if (script_.empty() && idleHandler_)
    idleHandler_();
  return pollEvent().value_or(InputEvent{EventType::Quit});
}

void HeadlessHost::betweenSlices() {
  // The work goes on, the script waiting, while time is let pass; the slice after its end sees
  // the clock at its end before the script goes on.
  if (passing_) {
    followRealTime();
    return;
  }
  if (script_.empty() && idleHandler_)
    idleHandler_();
}

std::optional<InputEvent> HeadlessHost::pollEvent() {
  if (script_.empty())
    return std::nullopt;
  InputEvent event = script_.front();
  script_.pop_front();
  return event;
}

void HeadlessHost::discardPendingInput() {
  std::erase_if(script_, [](const InputEvent& event) {
    switch (event.type) {
      case EventType::MouseDown:
      case EventType::MouseUp:
      case EventType::MouseMove:
      case EventType::KeyDown:
      case EventType::KeyUp:
        return true;
      default:
        return false;
    }
  });
}

void HeadlessHost::present(const gfx::Bitmap& screen, std::string_view title) {
  frame_ = screen;
  title_ = title;
  ++frames_;
}

}  // namespace host
