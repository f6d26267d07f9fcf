#include "platform/host/headless_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace host {
namespace {

TEST(HeadlessHost, ReturnsScriptedEventsInOrderThenQuit) {
  HeadlessHost host;
  host.pushClick({10, 20});
  host.pushKey(Key::Tab, true);
  host.pushKey(Key::Character, false, 'a');

  struct Expected {
    EventType type;
    Key key;
    gfx::Point position;
    bool shift;
    char character;
  };
  const std::vector<Expected> expected = {
      {EventType::MouseDown, Key::None, {10, 20}, false, 0},
      {EventType::MouseUp, Key::None, {10, 20}, false, 0},
      {EventType::KeyDown, Key::Tab, {}, true, 0},
      {EventType::KeyUp, Key::Tab, {}, true, 0},
      {EventType::KeyDown, Key::Character, {}, false, 'a'},
      {EventType::KeyUp, Key::Character, {}, false, 'a'},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const InputEvent event = host.waitEvent();
    EXPECT_EQ(event.type, expected[i].type);
    EXPECT_EQ(event.key, expected[i].key);
    EXPECT_EQ(event.position, expected[i].position);
    EXPECT_EQ(event.button, MouseButton::Left);
    EXPECT_EQ(event.shift, expected[i].shift);
    EXPECT_EQ(event.character, expected[i].character);
  }
  EXPECT_EQ(host.waitEvent().type, EventType::Quit);
}

TEST(HeadlessHost, IdleHandlerRunsOnlyWhenScriptIsEmptyAndMayRefillIt) {
  HeadlessHost host;
  int idleCalls = 0;
  host.setIdleHandler([&] {
    ++idleCalls;
    if (idleCalls == 1)
      host.pushKey(Key::Escape);
  });
  host.pushKey(Key::Enter);

  EXPECT_EQ(host.waitEvent().key, Key::Enter);
  EXPECT_EQ(host.waitEvent().key, Key::Enter);
  EXPECT_EQ(idleCalls, 0);
  EXPECT_EQ(host.waitEvent().key, Key::Escape);
  EXPECT_EQ(idleCalls, 1);
  EXPECT_EQ(host.waitEvent().key, Key::Escape);
  EXPECT_EQ(host.waitEvent().type, EventType::Quit);
  EXPECT_EQ(idleCalls, 2);
}

TEST(HeadlessHost, PollEventNeverCallsIdleHandler) {
  HeadlessHost host;
  int idleCalls = 0;
  host.setIdleHandler([&] { ++idleCalls; });
  host.pushClick({1, 2});

  ASSERT_TRUE(host.pollEvent().has_value());
  ASSERT_TRUE(host.pollEvent().has_value());
  EXPECT_FALSE(host.pollEvent().has_value());
  EXPECT_EQ(idleCalls, 0);
}

// The clock stands still until it is moved on, or time is let pass and the program then waits
// for input with no work left; past midnight it starts the day again, and the hundredths stay as
// they were.
TEST(HeadlessHost, TheClockMovesOnlyWhenAdvanced) {
  const struct {
    TimeOfDay start;
    int seconds;
    TimeOfDay after;
  } cases[] = {
      {{10, 0, 0, 0}, 10, {10, 0, 10, 0}},  {{10, 59, 55, 25}, 7, {11, 0, 2, 25}},
      {{23, 59, 59, 99}, 1, {0, 0, 0, 99}}, {{0, 0, 0, 0}, 86400 + 61, {0, 1, 1, 0}},
      {{12, 0, 0, 0}, 0, {12, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    HeadlessHost host(c.start);
    EXPECT_EQ(host.timeOfDay(), c.start);
    host.advanceClock(c.seconds);
    EXPECT_EQ(host.timeOfDay(), c.after) << c.seconds;

    HeadlessHost passing(c.start);
    int idleCalls = 0;
    passing.setIdleHandler([&] { ++idleCalls; });
    passing.letTimePass(c.seconds);
    EXPECT_EQ(passing.timeOfDay(), c.start);
    EXPECT_EQ(passing.waitEvent().type, EventType::Quit);
    EXPECT_EQ(passing.timeOfDay(), c.after) << c.seconds;
    EXPECT_EQ(idleCalls, 1);
  }
}

// While the program works between slices, time let pass follows the real time and the script
// waits; the slice after the last second sees the clock at its end, and only then does the
// script go on.
TEST(HeadlessHost, TimeLetPassFollowsTheRealTimeWhileTheProgramWorks) {
  HeadlessHost host({10, 0, 0, 0});
  int idleCalls = 0;
  host.setIdleHandler([&] { ++idleCalls; });
  host.letTimePass(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  host.betweenSlices();
  EXPECT_NE(host.timeOfDay(), (TimeOfDay{10, 0, 0, 0}));
  EXPECT_EQ(idleCalls, 0);
  while (host.timeOfDay() != TimeOfDay{10, 0, 1, 0}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    host.betweenSlices();
  }
  EXPECT_EQ(idleCalls, 0);
  host.betweenSlices();
  EXPECT_EQ(idleCalls, 1);
  EXPECT_EQ(host.timeOfDay(), (TimeOfDay{10, 0, 1, 0}));
}

TEST(HeadlessHost, PresentKeepsLastFrameAndTitleAndCountsFrames) {
  HeadlessHost host;
  gfx::Bitmap first(ScreenWidth, ScreenHeight, gfx::colors::White);
  gfx::Bitmap second(ScreenWidth, ScreenHeight, gfx::colors::Black);
  second.set(639, 479, gfx::colors::Red);

  host.present(first, "One");
  host.present(second, "Two");

  EXPECT_EQ(host.framesPresented(), 2);
  EXPECT_EQ(host.lastTitle(), "Two");
  EXPECT_EQ(host.lastFrame(), second);
}

}  // namespace
}  // namespace host
