// pick5-cli inspect reaches every state of the player's windows, from a script of the user's
// actions alone: the tickets listed, chosen and asked about, each phase of a wheel's search (its
// time run out too, and under the window's help), the draws a rule is tested on, the span judged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "player/player_grid.h"
#include "tests/cli/cli_json.h"
#include "tests/support/command_line_text.h"
#include "views/shared/number_grid.h"

namespace cli_testing {
namespace {

using test_support::commandLine;
using test_support::Menu;
using test_support::Press;

// Clicks on the numbers first..last of the player's windows' grid.
std::vector<std::string> numbersClicked(int first, int last) {
  std::vector<std::string> args;
  const views::NumberGrid grid(player::GridOffset);
  for (int n = first; n <= last; ++n) {
    const gfx::Point p = grid.clickPoint(n);
    test_support::appendArgs(args, test_support::Click{p.x, p.y});
  }
  return args;
}

struct StateCase {
  std::string name;
  // A command of pick5-cli that prepares the stored files, if any.
  std::vector<std::string> before;
  std::vector<std::string> actions;
  std::string pointer;  // where in inspect's JSON
  nlohmann::json value;
};

std::vector<StateCase> stateCases() {
  // 12 numbers, 2-if-3: no record is published, and the search does not reach the lower bound.
  const std::vector<std::string> searching =
      commandLine(Menu{ids::BuildWheelItem}, numbersClicked(1, 12),
                  Press{ids::GuaranteeButtons.id(2)}, Press{ids::BuildWheelButton});
  const std::vector<std::string> wheel8 =
      commandLine(Menu{ids::BuildWheelItem}, numbersClicked(1, 8),
                  Press{ids::GuaranteeButtons.id(6)}, Press{ids::BuildWheelButton});
  const std::vector<std::string> stored{"tickets", "add", "1", "2", "3", "4", "5", "--label", "a"};
  return {
      {"no tickets",
       {},
       commandLine(Menu{ids::MyTicketsItem}),
       "/player/tickets/rows",
       nlohmann::json::array()},
      {"a stored ticket selected", stored, commandLine(Menu{ids::MyTicketsItem}),
       "/player/tickets/ticket/id", 1},
      {"its check over every draw", stored, commandLine(Menu{ids::MyTicketsItem}),
       "/player/tickets/ticket/check/draws", 222},
      {"numbers chosen",
       {},
       commandLine(Menu{ids::MyTicketsItem}, numbersClicked(3, 5)),
       "/player/tickets/chosen",
       {0, 0, 3, 4, 5}},
      {"a label typed",
       {},
       commandLine(Menu{ids::MyTicketsItem}, "--click", "100,336", "--type", "lucky"),
       "/player/tickets/label",
       "lucky"},
      {"a ticket added",
       {},
       commandLine(Menu{ids::MyTicketsItem}, numbersClicked(1, 5), Press{ids::AddTicketButton}),
       "/player/tickets/rows/0",
       "1: 1, 2, 3, 4, 5  (draws 222 on)"},
      {"the question before a removal", stored,
       commandLine(Menu{ids::MyTicketsItem}, Press{ids::RemoveTicketButton}), "/dialog/caption",
       "My Tickets"},
      {"no wheel yet", {}, commandLine(Menu{ids::BuildWheelItem}), "/player/wheel/search", nullptr},
      {"a search under way", {}, searching, "/player/wheel/search/phase", "searching"},
      {"a search under way beneath the help",
       {},
       commandLine(searching, "--key", "F1"),
       "/player/wheel/search/phase",
       "searching"},
      {"found at the best known size", {}, wheel8, "/player/wheel/search/reachedTarget", true},
      {"found when the time ran out",
       {},
       commandLine(searching, "--wait", "10"),
       "/player/wheel/search/phase",
       "found"},
      {"said to end at the best known size, found here",
       {},
       commandLine(searching, "--wait", "10"),
       "/player/wheel/search/outcome",
       "Found 4 tickets, the best known size; no fewer in 10 s."},
      {"its time",
       {},
       commandLine(searching, "--wait", "10"),
       "/player/wheel/search/seconds",
       10.0},
      {"cancelled",
       {},
       commandLine(searching, Press{ids::CancelWheelButton}),
       "/player/wheel/search/phase",
       "cancelled"},
      {"kept as tickets",
       {},
       commandLine(wheel8, Press{ids::KeepWheelButton}),
       "/player/wheel/ticketsKept",
       20},
      {"a rule tested",
       {},
       commandLine(Menu{ids::RuleTestItem}, Press{ids::RuleButtons.id(6)}),
       "/player/backtest/rule",
       "random"},
      {"the last draw typed",
       {},
       commandLine(Menu{ids::RuleTestItem}, "--click", "156,360", "--key", "Backspace", "--key",
                   "Backspace", "--type", "15"),
       "/player/backtest/to",
       215},
      {"draws that cannot be tested",
       {},
       commandLine(Menu{ids::RuleTestItem}, "--click", "156,338", "--key", "Backspace", "--key",
                   "Backspace"),
       "/player/backtest/firstDrawBox",
       "2"},
      {"a span judged",
       {},
       commandLine(Menu{ids::NumberSignificanceItem}, Press{ids::SpanButtons.id(5)}),
       "/player/significance/draws",
       12},
      {"all draws judged",
       {},
       commandLine(Menu{ids::NumberSignificanceItem}, Press{ids::AllDrawsButton}),
       "/player/significance/draws",
       222},
  };
}

TEST(PlayerWindowsInspection, ReachesEveryStateOfThePlayersWindows) {
  // Cases of the same script share one run: a wait lasts its seconds.
  std::map<std::pair<std::vector<std::string>, std::vector<std::string>>, nlohmann::json> runs;
  for (const StateCase& c : stateCases()) {
    SCOPED_TRACE(c.name);
    auto run = runs.find({c.before, c.actions});
    if (run == runs.end()) {
      CliRunner cli;
      if (!c.before.empty()) {
        ASSERT_EQ(cli.run(c.before).exitCode, 0);
      }
      run = runs.emplace(std::pair{c.before, c.actions},
                         jsonOf(cli, commandLine("inspect", "--time", "10:00:00.00", c.actions)))
                .first;
    }
    const nlohmann::json& inspected = run->second;
    const nlohmann::json::json_pointer at(c.pointer);
    ASSERT_TRUE(inspected.contains(at)) << inspected.dump();
    EXPECT_EQ(inspected[at], c.value);
  }
}

// A tickets file that cannot be read is said, and kept aside whole.
TEST(PlayerWindowsInspection, ShowsWhyTheTicketsCannotBeRead) {
  CliRunner cli;
  ASSERT_EQ(cli.run({"tickets", "add", "1", "2", "3", "4", "5"}).exitCode, 0);
  const std::filesystem::path folder = cli.dataHome() / "velmoria-pick5";
  std::ofstream(folder / "tickets.csv", std::ios::app) << "not a ticket\n";
  const std::string damaged = fileText(folder / "tickets.csv");
  const nlohmann::json inspected = jsonOf(cli, commandLine("inspect", Menu{ids::MyTicketsItem}));
  const std::string problem = inspected["player"]["tickets"]["problem"];
  EXPECT_NE(problem.find("is damaged"), std::string::npos) << problem;
  EXPECT_EQ(inspected["player"]["tickets"]["rows"], nlohmann::json::array());
  int keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("tickets.csv.damaged-")) {
      ++keptAside;
      EXPECT_EQ(fileText(entry.path()), damaged);
    }
  EXPECT_EQ(keptAside, 1);
}

}  // namespace
}  // namespace cli_testing
