#include <gtest/gtest.h>

#include "platform/gfx/font.h"
#include "platform/ui/text_wrap.h"
#include "play/backtest.h"
#include "player/rule_test_window.h"
#include "resources/command_ids.h"
#include "tests/player/player_session.h"
#include "tests/support/pixel_probe.h"

namespace {

using program::Action;
using test_support::PlayerSession;
namespace colors = gfx::colors;

// The actions that replace the text of the box of the first or the last draw of the open Test a
// Rule window with `text`, as a user does: a click at the box's right end puts the caret after
// the text, Backspace erases it, and the text is typed.
std::vector<Action> typeDraw(int id, const std::string& text) {
  std::vector<Action> actions{Action::click({156, id == ids::FirstDrawBox ? 338 : 360})};
  actions.insert(actions.end(), 6, Action::key("Backspace"));
  actions.push_back(Action::type(text));
  return actions;
}

std::vector<Action> joined(std::vector<std::vector<Action>> parts) {
  std::vector<Action> all{Action::menu(ids::RuleTestItem)};
  for (const std::vector<Action>& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(RuleTestWindow, ShowsTheBacktestOfTheRuleSetsAndDrawsChosen) {
  const struct {
    std::vector<Action> actions;
    play::Rule rule;
    int sets;
    int from;
    int to;
  } cases[] = {
      {joined({}), play::Rule::Hot, 1, 208, 221},
      {joined({{Action::press(ids::RuleButtons.id(3)), Action::press(ids::SetsUpButton)}}),
       play::Rule::Overdue, 2, 208, 221},
      {joined({{Action::press(ids::RuleButtons.id(6))},
               typeDraw(ids::FirstDrawBox, "100"),
               typeDraw(ids::LastDrawBox, "150")}),
       play::Rule::Random, 1, 100, 150},
      {joined({typeDraw(ids::LastDrawBox, "212"), {Action::press(ids::SetsDownButton)}}),
       play::Rule::Hot, 1, 208, 212},
      // Until a first draw is typed, it is the rule's own first.
      {joined({{Action::press(ids::RuleButtons.id(7)), Action::press(ids::RuleButtons.id(6))}}),
       play::Rule::Random, 1, 0, 221},
      // A rule that cannot start at the first draw chosen starts where it can.
      {joined({{Action::press(ids::RuleButtons.id(7))},
               typeDraw(ids::FirstDrawBox, "10"),
               typeDraw(ids::LastDrawBox, "20"),
               {Action::press(ids::RuleButtons.id(2))}}),
       play::Rule::Cold, 1, 208, 208},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(play::ruleName(c.rule)) + " " + std::to_string(c.from) + ".." +
                 std::to_string(c.to));
    PlayerSession p;
    p.run(c.actions, [&] {
      const auto& w = p.active<player::RuleTestWindow>();
      play::BacktestOptions options;
      options.rule = c.rule;
      options.sets = c.sets;
      options.from = c.from;
      options.to = c.to;
      const play::BacktestFigures expected = play::runBacktest(history::shippedHistory(), options);
      EXPECT_EQ(w.problem(), "");
      EXPECT_EQ(w.figures().matches, expected.matches);
      EXPECT_EQ(w.figures().from, c.from);
      EXPECT_EQ(w.figures().to, c.to);
      EXPECT_EQ(w.figures().summary, expected.summary);
      EXPECT_EQ(w.firstDrawBox().text(), std::to_string(c.from));
      EXPECT_EQ(w.lastDrawBox().text(), std::to_string(c.to));
      const gfx::Bitmap client = p.session.activeClientArea();
      EXPECT_TRUE(test_support::textAt(client, 10, 330, "First draw:", colors::DarkBlue,
                                       colors::LightGray));
      EXPECT_TRUE(test_support::textAt(client, 170, 204,
                                       "draws " + std::to_string(expected.from) + ".." +
                                           std::to_string(expected.to) + ": " +
                                           std::to_string(expected.draws) + " draws tested, " +
                                           std::to_string(expected.sets) + " sets",
                                       colors::DarkBlue, colors::LightGray));
      // The verdict alone under the mean, whole, and nothing after it.
      const std::vector<std::string> verdict =
          ui::wrapText(expected.summary, 460, gfx::Font::system());
      for (std::size_t i = 0; i < verdict.size(); ++i)
        EXPECT_TRUE(test_support::textAt(client, 170, 262 + 16 * static_cast<int>(i), verdict[i],
                                         colors::DarkRed, colors::LightGray))
            << verdict[i];
      const int below = 262 + 16 * static_cast<int>(verdict.size()) + 2;
      for (int y = below; y < 394; ++y)
        for (int x = 170; x < 630; ++x)
          ASSERT_EQ(client.at(x, y), colors::LightGray) << x << "," << y;
      // The rule shown wears the chosen frame inside its button; the others do not.
      for (int i = 0; i < ids::RuleButtons.count; ++i)
        EXPECT_EQ(client.at(11, 6 + 40 * i + 20) == colors::Red,
                  play::AllRules[static_cast<std::size_t>(i)] == c.rule)
            << "rule button " << i + 1;
    });
  }
}

TEST(RuleTestWindow, DrawsThatCannotBeTestedAreSaidAndNothingIsShownForThem) {
  const struct {
    std::vector<Action> actions;
    std::string said;
  } cases[] = {
      {joined({typeDraw(ids::FirstDrawBox, "207")}),
       "Type the first draw to test: a number from 208 to 221"},
      {joined({typeDraw(ids::FirstDrawBox, "x")}),
       "Type the first draw to test: a number from 208 to 221"},
      {joined({{Action::press(ids::RuleButtons.id(6))}, typeDraw(ids::FirstDrawBox, "222")}),
       "Type the first draw to test: a number from 0 to 221."},
      {joined({typeDraw(ids::FirstDrawBox, "215"), typeDraw(ids::LastDrawBox, "214")}),
       "Type the last draw to test: a number from 215 (the first)"},
      {joined({typeDraw(ids::LastDrawBox, "")}),
       "Type the last draw to test: a number from 208 (the first)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    PlayerSession p;
    p.run(c.actions, [&] {
      const auto& w = p.active<player::RuleTestWindow>();
      EXPECT_EQ(w.figures().sets, 0);
      EXPECT_TRUE(w.problem().starts_with(c.said)) << w.problem();
      EXPECT_TRUE(test_support::textAt(p.session.activeClientArea(), 170, 20, c.said, colors::Red,
                                       colors::LightGray));
    });
  }
}

// The tickets rule plays every ticket: the sets buttons are grayed, take no press and no Tab
// stop, and come back with another rule.
TEST(RuleTestWindow, TheTicketsRuleSaysSoWhenNoTicketIsPlayed) {
  PlayerSession p;
  p.run({Action::menu(ids::RuleTestItem), Action::press(ids::RuleButtons.id(7)),
         Action::click({397, 415})},
        [&] {
          EXPECT_EQ(p.active<player::RuleTestWindow>().figures().sets, 0);
          EXPECT_TRUE(test_support::textAt(p.session.activeClientArea(), 170, 20,
                                           "No stored ticket is played for the draws tested: add",
                                           colors::DarkBlue, colors::LightGray));
          EXPECT_TRUE(test_support::textAt(p.session.activeClientArea(), 372, 407, "Sets UP",
                                           colors::DarkGray, colors::LightGray))
              << "grayed";
          EXPECT_EQ(p.active<player::RuleTestWindow>().options().sets, 1) << "no click taken";
        });
  PlayerSession another;
  another.run({Action::menu(ids::RuleTestItem), Action::press(ids::RuleButtons.id(7)),
               Action::press(ids::RuleButtons.id(1)), Action::press(ids::SetsUpButton)},
              [&] {
                EXPECT_EQ(another.active<player::RuleTestWindow>().options().sets, 2);
                // The left of the "S" (the caption's focus frame runs along the text's top).
                EXPECT_EQ(another.session.activeClientArea().at(372, 411), colors::Black);
              });
}

}  // namespace
