#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/host.h"

namespace host {

// A host without a display: input comes from a script of events, each presented screen is kept
// in memory, and the clock stands still at a set time of day but while time is let pass.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(TimeOfDay time = {12, 0, 0, 0});

  void push(const InputEvent& event) { script_.push_back(event); }
  // Left button down and up at a screen point.
  void pushClick(gfx::Point screenPoint);
  void pushKey(Key key, bool shift = false, char character = 0);

  // Called when the program waits (or between slices of its work) and the script is empty; it may
  // push further events. When the script is still empty afterwards, waitEvent returns Quit.
  void setIdleHandler(std::function<void()> handler) { idleHandler_ = std::move(handler); }
  void setTime(TimeOfDay time) { time_ = time; }
  // Lets so many seconds of the clock pass at once (past midnight the day starts again).
  void advanceClock(int seconds);
  // Lets so many seconds pass as they pass for the program's work: while it works between
  // slices, the clock follows the real time and the script waits, so that a search gets the
  // rounds those seconds give it; once it waits for input with no work left, the rest of the
  // seconds pass at once. Work that ends before its time ends as on any machine.
  void letTimePass(int seconds);

  const gfx::Bitmap& lastFrame() const { return frame_; }
  const std::string& lastTitle() const { return title_; }
  const gfx::Bitmap& icon() const { return icon_; }
  int framesPresented() const { return frames_; }
  bool minimized() const { return minimized_; }
  // Whether the lock is free; a test sets false to act as a second instance.
  void setInstanceLockFree(bool free) { lockFree_ = free; }

  InputEvent waitEvent() override;
  std::optional<InputEvent> pollEvent() override;
  // The script's next step, as when the program waits.
  void betweenSlices() override;
  void discardPendingInput() override;
  void present(const gfx::Bitmap& screen, std::string_view title) override;
  TimeOfDay timeOfDay() override { return time_; }
  void setIcon(const gfx::Bitmap& icon) override { icon_ = icon; }
  void minimize() override { minimized_ = true; }
  bool acquireInstanceLock(std::string_view) override { return lockFree_; }
  // The clipboard serves as the primary selection too; what is selected with the mouse is not
  // kept.
  std::string clipboardText() override { return clipboard_; }
  void setClipboardText(const std::string& text) override { clipboard_ = text; }

 private:
  // Time being let pass: the clock when it began, the seconds and the real time it began.
  struct Passing {
    TimeOfDay from;
    int seconds = 0;
    std::chrono::steady_clock::time_point began;
  };
  // The clock `hundredths` of a second after `from`.
  static TimeOfDay later(TimeOfDay from, long long hundredths);
  // Moves the clock on with the real time, ending the passing when its seconds have passed.
  void followRealTime();

  std::deque<InputEvent> script_;
  std::optional<Passing> passing_;
  std::function<void()> idleHandler_;
  TimeOfDay time_;
  gfx::Bitmap frame_;
  std::string title_;
  gfx::Bitmap icon_;
  int frames_ = 0;
  bool minimized_ = false;
  bool lockFree_ = true;
  std::string clipboard_;
};

}  // namespace host
