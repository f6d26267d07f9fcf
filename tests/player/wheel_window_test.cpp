#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/ui/dialog.h"
#include "player/wheel_window.h"
#include "resources/command_ids.h"
#include "tests/player/player_session.h"
#include "wheels/best_known_wheels.h"
#include "wheels/wheel_runner.h"
#include "wheels/wheel_texts.h"
#include "wheels/wheel_tickets.h"

namespace {

using program::Action;
using test_support::clickNumber;
using test_support::PlayerSession;
using test_support::ticket;
using Phase = player::WheelBuild::Phase;

// The guarantee button of T-if-M.
int guaranteeButtonOf(wheels::Guarantee g) {
  for (std::size_t i = 0; i < wheels::AllGuarantees.size(); ++i)
    if (wheels::AllGuarantees[i] == g)
      return ids::GuaranteeButtons.id(static_cast<int>(i) + 1);
  ADD_FAILURE() << "no button";
  return 0;
}

// The window opened, numbers 1..count chosen, the guarantee chosen and Build pressed.
std::vector<Action> buildOf(int count, wheels::Guarantee g) {
  std::vector<Action> actions{Action::menu(ids::BuildWheelItem)};
  for (int n = 1; n <= count; ++n)
    actions.push_back(clickNumber(n));
  actions.push_back(Action::press(guaranteeButtonOf(g)));
  actions.push_back(Action::press(ids::BuildWheelButton));
  return actions;
}

// Steps of the script that do nothing: each lets the search run one more round.
void waitRounds(std::vector<Action>& actions, int rounds) {
  for (int i = 0; i < rounds; ++i)
    actions.push_back(Action::then([] {}));
}

TEST(WheelWindow, FindsTheWheelThatPickFiveCliWheelFindsForTheSameSeed) {
  // 8 numbers, 4-if-4: the search stops at the best known, 20 tickets, in a few rounds.
  const wheels::Guarantee g{4, 4};
  std::vector<Action> actions = buildOf(8, g);
  waitRounds(actions, 200);
  PlayerSession p;
  std::vector<std::vector<int>> shown;
  p.run(actions, [&] {
    const player::WheelBuild* b = p.active<player::WheelWindow>().build();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->phase(), Phase::Found);
    EXPECT_TRUE(b->verified());
    shown = b->tickets();
  });
  const wheels::WheelProblem problem{8, g};
  wheels::SearchLimits limits;
  limits.seed = 1;
  limits.targetSize = wheels::searchTarget(problem, false);
  const wheels::SearchOutcome cli = wheels::searchWheel(problem, limits);
  ASSERT_TRUE(cli.reachedTarget);
  EXPECT_EQ(shown, wheels::ticketsAsNumbers(cli.wheel, {1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(shown.size(), 20u);
}

// A wait lets the search run for its seconds, round after round, the window answering between
// them; the search's clock is the one the wait moved on.
TEST(WheelWindow, AWaitLetsTheSearchRunForItsSeconds) {
  std::vector<Action> actions = buildOf(12, {2, 3});
  PlayerSession p;
  int roundsBefore = 0;
  actions.push_back(
      Action::then([&] { roundsBefore = p.active<player::WheelWindow>().build()->roundsRun(); }));
  actions.push_back(Action::wait(2));
  actions.push_back(Action::then([&] {
    const player::WheelBuild* b = p.active<player::WheelWindow>().build();
    EXPECT_EQ(b->phase(), Phase::Searching);
    EXPECT_DOUBLE_EQ(b->seconds(), 2.0);
    EXPECT_GT(b->roundsRun(), roundsBefore + 5);
  }));
  actions.push_back(Action::press(ids::CancelWheelButton));
  p.run(actions, [&] {
    const player::WheelBuild* b = p.active<player::WheelWindow>().build();
    EXPECT_EQ(b->phase(), Phase::Cancelled);
    EXPECT_DOUBLE_EQ(b->seconds(), 2.0);
  });
}

// A search that reaches its target during a wait ends there, with the wheel of pick5-cli wheel
// for the same seed and threads whatever the machine's speed; the rest of the wait passes at
// once.
TEST(WheelWindow, ASearchThatReachesItsTargetDuringAWaitFindsTheSameWheel) {
  const wheels::Guarantee g{3, 3};
  std::vector<Action> actions = buildOf(12, g);
  actions.push_back(Action::wait(60));
  PlayerSession p;
  p.run(actions, [&] {
    const player::WheelBuild* b = p.active<player::WheelWindow>().build();
    ASSERT_EQ(b->phase(), Phase::Found);
    EXPECT_TRUE(b->reachedTarget());
    EXPECT_LT(b->seconds(), 60);
    EXPECT_EQ(p.session.manager().host().timeOfDay(), (host::TimeOfDay{12, 1, 0, 0}));
    const wheels::WheelProblem problem{12, g};
    wheels::SearchLimits limits;
    limits.seed = 1;
    limits.targetSize = wheels::searchTarget(problem, false);
    const wheels::SearchOutcome cli = wheels::searchWheel(problem, limits);
    ASSERT_TRUE(cli.reachedTarget);
    std::vector<int> numbers(12);
    std::iota(numbers.begin(), numbers.end(), 1);
    EXPECT_EQ(b->tickets(), wheels::ticketsAsNumbers(cli.wheel, numbers));
  });
}

// The Build a Wheel window of the session, active or beneath a dialog.
const player::WheelWindow& wheelWindowOf(PlayerSession& p) {
  for (const ui::Window* window : p.session.manager().topLevelWindows())
    if (const auto* w = dynamic_cast<const player::WheelWindow*>(window))
      return *w;
  throw std::logic_error("no Build a Wheel window");
}

TEST(WheelWindow, ShowsTheSearchUnderWayAndCancelStopsItAtOnce) {
  // 12 numbers, 2-if-3: no record is published, so the search goes on towards the lower bound of
  // 3, which it does not reach, for its 10 seconds.
  std::vector<Action> actions = buildOf(12, {2, 3});
  int roundsWhileSearching = 0;
  actions.push_back(Action::then([&] {}));
  PlayerSession p;
  actions.push_back(Action::then([&] {
    const player::WheelBuild* b = p.active<player::WheelWindow>().build();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->phase(), Phase::Searching);
    EXPECT_EQ(b->lowerBound(), 3);
    EXPECT_EQ(b->bestKnown(), wheels::bestKnownSize({12, {2, 3}}));
    roundsWhileSearching = b->roundsRun();
  }));
  actions.push_back(Action::press(ids::CancelWheelButton));
  waitRounds(actions, 3);
  p.run(actions, [&] {
    const auto& w = p.active<player::WheelWindow>();
    const player::WheelBuild* b = w.build();
    EXPECT_EQ(b->phase(), Phase::Cancelled);
    EXPECT_FALSE(w.hasBackgroundWork());
    // The press was answered after the round under way, and no round ran after it.
    EXPECT_LE(b->roundsRun(), roundsWhileSearching + 2);
    EXPECT_TRUE(b->verified());
    // The best wheel so far is the list's.
    EXPECT_EQ(static_cast<int>(w.list().items().size()), b->bestSize());
  });
}

// The window's help is a modal dialog; the search goes on beneath it, a round a slice, and its
// progress is drawn in the part of the window that the dialog leaves uncovered.
TEST(WheelWindow, SearchesOnWhileADialogIsOpenOverTheWindow) {
  std::vector<Action> actions = buildOf(12, {2, 3});
  PlayerSession p;
  int roundsAtHelp = 0;
  int roundsAtOk = 0;
  actions.push_back(Action::key("F1"));
  actions.push_back(Action::then([&] {
    ASSERT_NE(dynamic_cast<ui::Dialog*>(p.session.manager().activeWindow()), nullptr);
    roundsAtHelp = wheelWindowOf(p).build()->roundsRun();
  }));
  waitRounds(actions, 5);
  actions.push_back(Action::then([&] {
    ASSERT_NE(dynamic_cast<ui::Dialog*>(p.session.manager().activeWindow()), nullptr);
    roundsAtOk = wheelWindowOf(p).build()->roundsRun();
  }));
  actions.push_back(Action::key("Enter"));
  actions.push_back(Action::press(ids::CancelWheelButton));
  p.run(actions, [&] {
    const auto& w = p.active<player::WheelWindow>();
    EXPECT_GE(roundsAtOk - roundsAtHelp, 5);
    EXPECT_EQ(w.build()->phase(), Phase::Cancelled);
    EXPECT_EQ(static_cast<int>(w.list().items().size()), w.build()->bestSize());
  });
}

// Whether Build, Cancel, Keep and a guarantee button of the active wheel window can be pressed.
std::vector<bool> buttonsEnabled(const player::WheelWindow& w) {
  std::vector<bool> enabled;
  for (const int id : {ids::BuildWheelButton, ids::CancelWheelButton, ids::KeepWheelButton,
                       guaranteeButtonOf({2, 2})})
    for (const ui::Window* child : w.children())
      if (child->controlId() == id)
        enabled.push_back(child->enabled());
  return enabled;
}

// What cannot act now is grayed: before a search only Build; during one only Cancel (a press
// of Keep then keeps nothing); once it is cancelled, Build and Keep again.
TEST(WheelWindow, GraysTheButtonsThatCannotActNow) {
  PlayerSession p;
  std::vector<Action> actions = buildOf(12, {2, 3});
  // Right after the window opens.
  actions.insert(actions.begin() + 1, Action::then([&] {
                   EXPECT_EQ(buttonsEnabled(p.active<player::WheelWindow>()),
                             (std::vector<bool>{true, false, false, true}));
                 }));
  actions.push_back(Action::press(ids::KeepWheelButton));
  actions.push_back(Action::then([&] {
    const auto& w = p.active<player::WheelWindow>();
    ASSERT_EQ(w.build()->phase(), Phase::Searching);
    EXPECT_EQ(buttonsEnabled(w), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w.ticketsKept(), 0);
  }));
  actions.push_back(Action::press(ids::CancelWheelButton));
  waitRounds(actions, 2);
  p.run(actions, [&] {
    const auto& w = p.active<player::WheelWindow>();
    EXPECT_EQ(w.build()->phase(), Phase::Cancelled);
    EXPECT_EQ(buttonsEnabled(w), (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(p.keeper->load().tickets.empty());
  });
}

// The guarantee chosen wears the red frame of a chosen option inside its bevel, the others
// none: from the window's opening, after a press, and while a search grays the buttons.
TEST(WheelWindow, MarksTheChosenGuarantee) {
  // Where the red frame's left side runs in each guarantee button, in the client area.
  const auto framed = [](const gfx::Bitmap& client, std::size_t place) {
    const int x = 232 + 80 * static_cast<int>(place % 5) + 4;
    const int y = 6 + 34 * static_cast<int>(place / 5) + 16;
    return client.at(x, y) == gfx::colors::Red;
  };
  const auto framedPlaces = [&](const gfx::Bitmap& client) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < wheels::AllGuarantees.size(); ++i)
      if (framed(client, i))
        places.push_back(i);
    return places;
  };
  PlayerSession p;
  std::vector<Action> actions{Action::menu(ids::BuildWheelItem)};
  std::vector<std::vector<std::size_t>> seen;
  const auto look = [&] {
    const auto& w = p.active<player::WheelWindow>();
    seen.push_back(framedPlaces(p.session.activeClientArea()));
    const auto chosen =
        std::find(wheels::AllGuarantees.begin(), wheels::AllGuarantees.end(), w.guarantee());
    EXPECT_EQ(seen.back(), (std::vector<std::size_t>{
                               static_cast<std::size_t>(chosen - wheels::AllGuarantees.begin())}));
  };
  actions.push_back(Action::then(look));
  actions.push_back(Action::press(guaranteeButtonOf({4, 5})));
  actions.push_back(Action::then(look));
  for (const Action& a : buildOf(12, {2, 3}))
    if (a.kind != Action::Kind::Menu)
      actions.push_back(a);
  actions.push_back(Action::then(look));
  actions.push_back(Action::press(ids::CancelWheelButton));
  p.run(actions, [&] {
    look();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
  });
}

// Typing a number and Enter after each chooses the numbers, one digit or two; Enter once the last
// is confirmed presses Build. A search started in the middle of the typing would drop the rest.
TEST(WheelWindow, EnterBuildsOnlyOnceTheTypedNumbersAreConfirmed) {
  std::vector<Action> typed{Action::menu(ids::BuildWheelItem)};
  for (const char* number : {"1", "2", "3", "4", "5", "6", "10", "11"}) {
    typed.push_back(Action::type(number));
    typed.push_back(Action::key("Enter"));
  }
  const struct {
    std::vector<Action> after;
    bool builds;
  } cases[] = {{{}, false}, {{Action::key("Enter")}, true}};
  for (const auto& c : cases) {
    std::vector<Action> actions = typed;
    actions.insert(actions.end(), c.after.begin(), c.after.end());
    PlayerSession p;
    p.run(actions, [&] {
      const auto& w = p.active<player::WheelWindow>();
      EXPECT_EQ(w.chosenNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 10, 11}));
      ASSERT_EQ(w.build() != nullptr, c.builds);
      if (c.builds) {
        EXPECT_EQ(w.build()->numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 10, 11}));
      }
    });
  }
}

TEST(WheelWindow, KeepsTheWheelAsTicketsFromTheNextDrawBesideTheStoredOnes) {
  std::vector<Action> actions = buildOf(7, {4, 4});
  waitRounds(actions, 50);
  actions.push_back(Action::press(ids::KeepWheelButton));
  // A second press keeps nothing more: Keep is grayed once the wheel is kept.
  actions.push_back(Action::press(ids::KeepWheelButton));
  PlayerSession p({ticket(1, {1, 2, 3, 4, 5})});
  p.run(actions, [&] {
    const auto& w = p.active<player::WheelWindow>();
    const std::vector<history::Ticket> stored = p.keeper->load().tickets;
    EXPECT_EQ(buttonsEnabled(w), (std::vector<bool>{true, false, false, true}));
    ASSERT_EQ(w.ticketsKept(), 9);
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.front(), ticket(1, {1, 2, 3, 4, 5}));
    const std::vector<std::vector<int>> wheel = w.build()->tickets();
    for (std::size_t i = 0; i < wheel.size(); ++i) {
      const history::Ticket& kept = stored[i + 1];
      EXPECT_EQ(std::vector<int>(kept.numbers.begin(), kept.numbers.end()), wheel[i]);
      EXPECT_EQ(kept.from, 222);
      EXPECT_EQ(kept.label, "wheel 4-if-4");
    }
  });
  // A new search offers its own wheel again.
  actions.push_back(Action::press(ids::BuildWheelButton));
  waitRounds(actions, 50);
  PlayerSession q;
  q.run(actions, [&] {
    const auto& w = q.active<player::WheelWindow>();
    EXPECT_EQ(w.ticketsKept(), 0);
    EXPECT_EQ(buttonsEnabled(w), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(q.keeper->load().tickets.size(), 9u);
  });
}

TEST(WheelWindow, BuildsNothingForTooFewNumbersAndKeepsItsChoicesWhileSearching) {
  PlayerSession p;
  std::vector<Action> actions = buildOf(5, {3, 3});
  p.run(actions, [&] { EXPECT_EQ(p.active<player::WheelWindow>().build(), nullptr); });
  PlayerSession q;
  // 12 numbers 2-if-3 searches on towards its lower bound, which it does not reach.
  actions = buildOf(12, {2, 3});
  actions.push_back(clickNumber(20));
  actions.push_back(Action::press(guaranteeButtonOf({2, 2})));
  q.run(actions, [&] {
    const auto& w = q.active<player::WheelWindow>();
    EXPECT_EQ(w.chosenNumbers().size(), 12u);
    EXPECT_EQ(w.guarantee(), (wheels::Guarantee{2, 3}));
  });
}

}  // namespace
