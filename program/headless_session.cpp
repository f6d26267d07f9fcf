#include "program/headless_session.h"

#include "platform/ui/push_button.h"
#include "views/view_catalogue.h"

namespace program {

Action Action::press(int id) {
  return {Kind::Press, id, {}, {}, {}, "--press " + std::to_string(id)};
}
Action Action::menu(int id) {
  return {Kind::Menu, id, {}, {}, {}, "--menu " + std::to_string(id)};
}
Action Action::click(gfx::Point client) {
  return {Kind::Click, 0,  client,
          {},          {}, "--click " + std::to_string(client.x) + "," + std::to_string(client.y)};
}
Action Action::screenClick(gfx::Point screen) {
  return {Kind::ScreenClick,
          0,
          screen,
          {},
          {},
          "--screen-click " + std::to_string(screen.x) + "," + std::to_string(screen.y)};
}
Action Action::key(std::string name) {
  std::string label = "--key " + name;
  return {Kind::Key, 0, {}, std::move(name), {}, std::move(label)};
}
Action Action::type(std::string text) {
  std::string label = "--type " + text;
  return {Kind::Type, 0, {}, std::move(text), {}, std::move(label)};
}
Action Action::wait(int seconds) {
  return {Kind::Wait, seconds, {}, {}, {}, "--wait " + std::to_string(seconds)};
}
Action Action::closeRequest() {
  return {Kind::CloseRequest, 0, {}, {}, {}, "--close-request"};
}
Action Action::then(std::function<void()> call) {
  return {Kind::Call, 0, {}, {}, std::move(call), "check"};
}

HeadlessSession::HeadlessSession(history::DrawHistory history, host::TimeOfDay time,
                                 app::HistorySaver saver)
    : host_(time),
      application_(host_, views::viewCatalogue(), std::move(history), std::move(saver)) {}

RunOutcome HeadlessSession::run(const std::vector<Action>& actions,
                                const std::function<void()>& atEnd) {
  std::size_t next = 0;
  bool reachedEnd = false;
  const RunOutcome outcome = run([&]() -> std::optional<Action> {
    if (next < actions.size())
      return actions[next++];
    reachedEnd = true;
    if (atEnd)
      atEnd();
    return std::nullopt;
  });
  if (!outcome.succeeded() || reachedEnd)
    return outcome;
  // The program ended by itself ("Exit Program", a close request): the rest of the script finds
  // no window, and atEnd sees the program ended.
  endedByItself_ = true;
  if (next < actions.size())
    return RunOutcome::failure(actions[next].label + ": the program ended after action " +
                               std::to_string(next) + " of " + std::to_string(actions.size()));
  if (atEnd)
    atEnd();
  return RunOutcome::success();
}

RunOutcome HeadlessSession::run(const std::function<std::optional<Action>()>& next) {
  // The first run ends the program (its windows closed, the loop quit); another would start a
  // second main window into a loop that stops at once.
  if (ran_)
    return RunOutcome::failure("the program has ended: a session runs it once");
  ran_ = true;
  RunOutcome outcome = RunOutcome::success();
  bool ended = false;
  host_.setIdleHandler([&] {
    if (ended)
      return;
    const std::optional<Action> action = next();
    if (action) {
      ++applied_;
      outcome = apply(*action);
    }
    ended = !action || !outcome.succeeded();
    // The script's end is no request of the user's: nothing is asked.
    if (ended)
      application_.exit();
  });
  application_.run();
  host_.setIdleHandler({});
  return outcome;
}

namespace {

// A click at the middle of the active window's push button `action.id`.
RunOutcome pressButton(host::HeadlessHost& host, ui::Window& active, const Action& action) {
  for (ui::Window* child : active.children()) {
    if (child->controlId() != action.id || dynamic_cast<ui::PushButton*>(child) == nullptr)
      continue;
    const gfx::Rect r = child->windowRect();
    host.pushClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return RunOutcome::success();
  }
  return RunOutcome::failure(action.label + ": the window \"" + active.title() +
                             "\" has no button " + std::to_string(action.id));
}

// A click at `action.point` in the active window's client area.
RunOutcome clickClient(host::HeadlessHost& host, const ui::Window& active, const Action& action) {
  if (!active.clientRect().contains(action.point))
    return RunOutcome::failure(action.label + ": outside the client area of \"" + active.title() +
                               "\"");
  const gfx::Point origin = active.clientOrigin();
  host.pushClick({origin.x + action.point.x, origin.y + action.point.y});
  return RunOutcome::success();
}

// A click at `action.point` of the screen.
RunOutcome clickScreen(host::HeadlessHost& host, const gfx::Rect& screen, const Action& action) {
  if (!screen.contains(action.point))
    return RunOutcome::failure(action.label + ": outside the screen");
  host.pushClick(action.point);
  return RunOutcome::success();
}

// The key `action.keyName` down and up; a chord with Alt: Alt goes down before the key and up
// after it.
RunOutcome pressKey(host::HeadlessHost& host, const Action& action) {
  host::InputEvent down;
  if (!parseKeyName(action.keyName, down))
    return RunOutcome::failure(action.label + ": unknown key name");
  host::InputEvent alt{host::EventType::KeyDown};
  alt.key = host::Key::Alt;
  if (down.alt)
    host.push(alt);
  host::InputEvent up = down;
  up.type = host::EventType::KeyUp;
  host.push(down);
  host.push(up);
  alt.type = host::EventType::KeyUp;
  if (down.alt)
    host.push(alt);
  return RunOutcome::success();
}

// Each character of `text` typed: a key down and up; a line break is Enter, a carriage return
// is passed over.
void typeText(host::HeadlessHost& host, const std::string& text) {
  for (char c : text) {
    if (c == '\r')
      continue;
    host::InputEvent down{host::EventType::KeyDown};
    down.key = c == '\n' ? host::Key::Enter : c == ' ' ? host::Key::Space : host::Key::Character;
    down.character = down.key == host::Key::Character ? c : '\0';
    host::InputEvent up = down;
    up.type = host::EventType::KeyUp;
    host.push(down);
    host.push(up);
  }
}

}  // namespace

RunOutcome HeadlessSession::apply(const Action& action) {
  ui::Window* active = manager().activeWindow();
  if (active == nullptr)
    return RunOutcome::failure(action.label + ": no window is open");
  // Every action hands the host an event, so that the waiting loop wakes up to dispatch it.
  const host::InputEvent wake{host::EventType::Exposed};
  switch (action.kind) {
    case Action::Kind::Press:
      return pressButton(host_, *active, action);
    case Action::Kind::Menu:
      if (!manager().chooseMenuItem(*active, action.id))
        return RunOutcome::failure(action.label + ": the menu of \"" + active->title() +
                                   "\" has no item " + std::to_string(action.id) +
                                   " that can be chosen");
      host_.push(wake);
      return RunOutcome::success();
    case Action::Kind::Click:
      return clickClient(host_, *active, action);
    case Action::Kind::ScreenClick:
      return clickScreen(host_, manager().screen().bounds(), action);
    case Action::Kind::Key:
      return pressKey(host_, action);
    case Action::Kind::Type:
      typeText(host_, action.keyName);
      host_.push(wake);
      return RunOutcome::success();
    case Action::Kind::Wait:
      host_.letTimePass(action.id);
      host_.push(wake);
      return RunOutcome::success();
    case Action::Kind::CloseRequest:
      host_.push(host::InputEvent{host::EventType::Quit});
      return RunOutcome::success();
    case Action::Kind::Call:
      action.call();
      host_.push(wake);
      return RunOutcome::success();
  }
  return RunOutcome::success();
}

gfx::Bitmap HeadlessSession::screen() {
  return manager().presentedFrame();
}

gfx::Bitmap HeadlessSession::activeClientArea() {
  const ui::Window* active = manager().activeWindow();
  const gfx::Bitmap frame = screen();
  if (active == nullptr)
    return frame;
  const gfx::Point origin = active->clientOrigin();
  const gfx::Size size = active->clientSize();
  return frame.crop({origin.x, origin.y, origin.x + size.width, origin.y + size.height});
}

}  // namespace program
