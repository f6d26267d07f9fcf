#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/base/verify.h"
#include "platform/host/headless_host.h"
#include "program/argument_texts.h"
#include "program/history_savers.h"

namespace program {

// One step of a scripted session, applied to the active window when the program waits for input.
struct Action {
  enum class Kind { Press, Menu, Click, ScreenClick, Key, Type, Wait, CloseRequest, Call };
  Kind kind = Kind::Press;
  int id = 0;                  // Press: a button's control id; Menu: a command item's id;
                               // Wait: the seconds
  gfx::Point point{};          // Click: client coordinates of the active window; ScreenClick:
                               // screen coordinates (frames, menu bars, beside a dialog)
  std::string keyName;         // Key: a name that parseKeyName reads ("Enter", "Alt+F4", "7");
                               // Type: the text typed
  std::function<void()> call;  // Call: runs at that point (a test's checks)
  std::string label;           // how the action is named in an error

  static Action press(int id);
  static Action menu(int id);
  static Action click(gfx::Point client);
  static Action screenClick(gfx::Point screen);
  static Action key(std::string name);
  // Types a text into the focused control, a key for each character: a line feed is Enter, a
  // space Space, any other character (a tab too) that character's key.
  static Action type(std::string text);
  // Lets so many seconds pass, as when the user waits: the program's work (a search under way)
  // goes on for them, its clock following the real time; the script waits meanwhile. When no
  // work is left the rest pass at once (the clock stands still otherwise).
  static Action wait(int seconds);
  // The desktop's request to close the program (the window manager's close button).
  static Action closeRequest();
  static Action then(std::function<void()> call);
};

// How a run (or one action of it) went: it succeeded, or it failed with an error that names the
// action that could not apply.
class [[nodiscard]] RunOutcome {
 public:
  static RunOutcome success() { return RunOutcome(); }
  static RunOutcome failure(std::string error) {
    RunOutcome outcome;
    outcome.error_ = std::move(error);
    return outcome;
  }

  bool succeeded() const { return !error_.has_value(); }
  // Why the run failed: only a failed run has an error.
  const std::string& error() const {
    VERIFY(error_.has_value());
    return *error_;
  }

 private:
  std::optional<std::string> error_;
};

// The real program over a headless host: the actions are applied one by one through the message
// loop, each when the program has become idle (also inside a modal dialog's loop), and `atEnd`
// runs after the last one, with the program still in that state (or once it has ended, when the
// last action ended it). Then the program ends without asking anything: a session runs once, and
// a second run fails without running anything.
class HeadlessSession {
 public:
  // A save in the data-entry window goes through `saver`; by default nothing is written and the
  // save reports the history read-only.
  explicit HeadlessSession(history::DrawHistory history, host::TimeOfDay time = {12, 0, 0, 0},
                           app::HistorySaver saver = readOnlySaver());

  RunOutcome run(const std::vector<Action>& actions, const std::function<void()>& atEnd = {});
  // The same with the actions taken one at a time from `next`, each when the program has become
  // idle after the one before, until it gives none or the program has ended.
  RunOutcome run(const std::function<std::optional<Action>()>& next);

  // How many actions the run applied: fewer than it was given when the program ended first.
  std::size_t actionsApplied() const { return applied_; }
  // Whether the program ended by itself during the run ("Exit Program", a close request)
  // rather than when the script was done.
  bool endedByItself() const { return endedByItself_; }

  app::Application& application() { return application_; }
  app::ProgramState& state() { return application_.state(); }
  ui::WindowManager& manager() { return application_.manager(); }
  host::HeadlessHost& host() { return host_; }
  // The screen as it is presented, pop-up menus included.
  gfx::Bitmap screen();
  // The active window's client area.
  gfx::Bitmap activeClientArea();

 private:
  RunOutcome apply(const Action& action);

  host::HeadlessHost host_;
  app::Application application_;
  bool ran_ = false;
  std::size_t applied_ = 0;
  bool endedByItself_ = false;
};

}  // namespace program
