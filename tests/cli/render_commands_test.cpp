#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/view_state.h"
#include "platform/gfx/png_writer.h"
#include "resources/command_ids.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/command_line_text.h"

namespace cli_testing {
namespace {

using test_support::commandLine;
using test_support::Menu;
using test_support::Press;

constexpr gfx::Color Purple{127, 0, 127};

class RenderCommandsTest : public ::testing::Test {
 protected:
  CliRunner cli;
};

TEST_F(RenderCommandsTest, FrequencyChartBarsMatchTheFrequencyFigures) {
  const CliRun figures = cli.run({"frequency", "--span", "12", "--format", "json"});
  ASSERT_EQ(figures.exitCode, 0) << figures.err;
  const auto json = nlohmann::json::parse(figures.out);
  ASSERT_EQ(cli.run(commandLine("render", Press{ids::FrequencyAnalysesButton},
                                Press{ids::SpanButtons.id(5)}, "--out", cli.scratchFile("f.png")))
                .exitCode,
            0);
  const gfx::Bitmap screen = gfx::readPng(cli.scratchFile("f.png"));
  ASSERT_EQ(screen.width(), 640);
  const int minCount = json["minCount"];
  const int pixelsPerCount = json["pixelsPerCount"];
  for (int n = 1; n <= 30; ++n) {
    const int count = json["counts"][n - 1];
    const int height = (count - minCount) * pixelsPerCount;
    const int top = height == 0 ? 356 : 355 - height;
    // Client (x, y) stands at screen (x + 1, y + 39).
    const int x = 19 * n + 44 + 1;
    EXPECT_EQ(screen.at(x, std::min(top, 355) + 39), Purple) << n;
    if (height > 0) {
      EXPECT_NE(screen.at(x, top - 1 + 39), Purple) << n;
    }
  }
}

TEST_F(RenderCommandsTest, ClientAreaAloneIs638By440) {
  ASSERT_EQ(cli.run(commandLine("render", Press{ids::RandomGeneratorButton}, "--client", "--out",
                                cli.scratchFile("c.png")))
                .exitCode,
            0);
  const gfx::Bitmap client = gfx::readPng(cli.scratchFile("c.png"));
  EXPECT_EQ(client.width(), 638);
  EXPECT_EQ(client.height(), 440);
}

TEST_F(RenderCommandsTest, InspectShowsStateWindowsMenusAndButtons) {
  const CliRun run = cli.run(commandLine("inspect", Press{ids::RegressionAnalysesButton},
                                         Menu{ids::NumberItems.id(17)}, "--time", "10:20:30.40"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["viewState"], static_cast<int>(app::ViewState::RegressionAnalyzer));
  EXPECT_EQ(json["testedNumber"], 17);
  EXPECT_EQ(json["drawsToTest"], 1);
  ASSERT_EQ(json["windows"].size(), 2u);
  EXPECT_EQ(json["windows"][0]["title"], "Velmoria 'Pick 5' Lottery Analyzer");
  EXPECT_EQ(json["windows"][1]["title"], "Regression Analyzer");
  const auto& about = json["windows"][0]["items"][0]["items"][0];
  EXPECT_EQ(about["id"], ids::AboutItem);
  EXPECT_EQ(about["grayed"], true);
  EXPECT_EQ(json["windows"][1]["items"][0]["text"], "Number to Test");
  EXPECT_EQ(json["windows"][1]["items"][0]["items"][1]["text"], "   8    9  10  11  12  13  14");
  EXPECT_EQ(json["clientOrigin"], (nlohmann::json{{"x", 1}, {"y", 39}}));
  EXPECT_EQ(json["buttons"][0], (nlohmann::json{{"id", ids::NumberDownButton},
                                                {"caption", "Number DOWN"},
                                                {"x", 7},
                                                {"y", 395},
                                                {"width", 208},
                                                {"height", 40},
                                                {"enabled", true},
                                                {"chosen", false}}));
  EXPECT_TRUE(json["dialog"].is_null());
  EXPECT_EQ(json["randomSet"].size(), 5u);
}

TEST_F(RenderCommandsTest, InspectShowsAnOpenDialog) {
  const auto json =
      nlohmann::json::parse(cli.run(commandLine("inspect", Menu{ids::RandomGeneratorHelp})).out);
  EXPECT_EQ(json["dialog"]["caption"], "Random Number Generator Help");
  EXPECT_EQ(json["dialog"]["texts"][0], "Generate a Set of 5 Random Numbers.");
  EXPECT_EQ(json["buttons"][0]["caption"], "OK");
}

TEST_F(RenderCommandsTest, InspectShowsTheEntrySlotsAndTheKeyboardFocus) {
  // The entry of the next draw: 17 and 5 typed, the focus frame moved to 6.
  const auto entry = nlohmann::json::parse(
      cli.run(commandLine("inspect", Press{ids::DataEntryButton}, Press{ids::DrawAheadButton},
                          Press{ids::OpenResultButton}, "--key", "1", "--key", "7", "--key", "5",
                          "--key", "Space", "--key", "Down"))
          .out);
  EXPECT_EQ(entry["entrySlots"], (nlohmann::json{0, 0, 0, 5, 17}));
  EXPECT_EQ(entry["focus"], (nlohmann::json{{"gridNumber", 6}}));
  const auto tabbed =
      nlohmann::json::parse(cli.run({"inspect", "--key", "Tab", "--key", "Tab"}).out);
  EXPECT_EQ(tabbed["focus"], (nlohmann::json{{"control", ids::RegressionAnalysesButton}}));
  EXPECT_TRUE(tabbed["entrySlots"].is_null());
  EXPECT_TRUE(nlohmann::json::parse(cli.run({"inspect"}).out)["focus"].is_null());
}

TEST_F(RenderCommandsTest, ACloseRequestIsScriptedAndItsQuestionShown) {
  const auto asked = nlohmann::json::parse(
      cli.run(commandLine("inspect", Press{ids::DataEntryButton}, Press{ids::OpenResultButton},
                          "--key", "5", "--key", "Space", "--close-request"))
          .out);
  EXPECT_EQ(asked["dialog"]["caption"], "Enter New Data");
  // Unchanged numbers: the program ends, and inspect shows it without windows.
  const CliRun ended =
      cli.run(commandLine("inspect", Press{ids::DataEntryButton}, "--close-request"));
  ASSERT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_TRUE(nlohmann::json::parse(ended.out)["windows"].empty());
  // The action's number as the message prints it.
  const CliRun late = cli.run({"inspect", "--close-request", "--press", "1000"});
  EXPECT_NE(late.exitCode, 0);
  EXPECT_NE(late.err.find("--press 1000: the program ended after action 1 of 2"), std::string::npos)
      << late.err;
}

TEST_F(RenderCommandsTest, TheTimeOfDayFixesTheRandomSet) {
  const auto first = nlohmann::json::parse(cli.run({"inspect", "--time", "08:15:00.07"}).out);
  const auto again = nlohmann::json::parse(cli.run({"inspect", "--time", "08:15:00.07"}).out);
  EXPECT_EQ(first["randomSet"], again["randomSet"]);
}

TEST_F(RenderCommandsTest, AnActionThatCannotApplyStopsWithCode2) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message names the failing action as the command line gave it, by number.
  const Case cases[] = {
      {{"inspect", "--press", "9999"}, "--press 9999"},
      {{"inspect", "--press", "1000", "--menu", "12"}, "--menu 12"},
      {{"inspect", "--menu", "4242"}, "--menu 4242"},
      {{"inspect", "--click", "700,10"}, "--click 700,10"},
      {{"inspect", "--key", "Hyper"}, "--key Hyper"},
      {{"inspect", "--time", "25:00:00.00"}, "--time 25:00:00.00"},
      {{"render", "--press", "1000"}, "--out"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli.run(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST_F(RenderCommandsTest, AScriptThatEndsTheProgramEarlyIsAFailureAndClaimsNoPicture) {
  const std::string png = cli.scratchFile("ended.png");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message names the failing action as the command line gave it, by number.
  const Case cases[] = {
      {{"--builtin", "render", "--press", "1010", "--out", png},
       "the program ended after action 1 of 1; no picture was written"},
      {{"--builtin", "render", "--press", "1010", "--press", "1001", "--out", png},
       "--press 1001: the program ended after action 1 of 2"},
      {{"--builtin", "inspect", "--press", "1001", "--close-request", "--press", "1002"},
       "--press 1002: the program ended after action 2 of 3"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli.run(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(png));
  }
}

TEST_F(RenderCommandsTest, FrequencyFormats) {
  const CliRun csv = cli.run({"frequency", "--span", "52", "--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "span,number,count,minCount,maxCount,pixelsPerCount,labelEvery");
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 31);
  const CliRun text = cli.run({"frequency"});
  ASSERT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.out.substr(0, 15), "Past 208 Draws\n");
  EXPECT_EQ(cli.run({"frequency", "--span", "100"}).exitCode, 2);
}

}  // namespace
}  // namespace cli_testing
