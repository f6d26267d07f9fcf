// The cases of the report that asked for honest figures, each a row: what the commands say now.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_json.h"

namespace cli_testing {
namespace {

TEST(HonestVerdicts, NoVerdictTheSampleCannotCarry) {
  const CliRunner cli;
  // The shipped history's last draw, 221, as a stored ticket played from 221 on.
  ASSERT_EQ(cli.run({"tickets", "add", "5", "6", "18", "23", "24", "--from", "221"}).exitCode, 0);
  struct Case {
    std::vector<std::string> args;
    const char* verdictStart;
    const char* test;  // "exact", "chi-square", or "" for none
    bool interval;
  };
  const Case cases[] = {
      // A 1-in-142 506 match was "No better than chance ... fit a fair draw (p = 1)".
      {{"--rule", "tickets", "--from", "221"}, "Better than chance: ", "exact", true},
      // Six hot sets hold every number: five matches at every draw, no interval.
      {{"--rule", "hot", "--sets", "6"}, "Nothing to test: at every draw", "", false},
      // One draw gave "1.000 to 1.000".
      {{"--rule", "random", "--from", "221"}, "", "exact", true},
      // Two sets a draw over fourteen draws.
      {{"--rule", "cold", "--sets", "2", "--span", "12"}, "", "chi-square", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--builtin", "backtest", "--format", "json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const nlohmann::ordered_json f = jsonOf(cli, args);
    const std::string verdict = f["verdict"];
    SCOPED_TRACE(verdict);
    EXPECT_TRUE(verdict.starts_with(c.verdictStart));
    EXPECT_EQ(verdict.find("fit a fair draw (exact p = 1)"), std::string::npos);
    EXPECT_EQ(f["test"].is_null() ? "" : f["test"].get<std::string>(), c.test);
    const auto& m = f["meanMatches"];
    EXPECT_EQ(!m["low"].is_null(), c.interval);
    if (c.interval) {
      EXPECT_GE(m["low"].get<double>(), 0);
      EXPECT_LE(m["high"].get<double>(), 5);
      EXPECT_LT(m["low"].get<double>(), m["high"].get<double>());
    }
    EXPECT_FALSE(f["sentence"].get<std::string>().empty());
  }
  const nlohmann::ordered_json exact = jsonOf(
      cli, {"--builtin", "backtest", "--rule", "tickets", "--from", "221", "--format", "json"});
  EXPECT_NEAR(exact["pValue"].get<double>(), 1.0 / 142506, 1e-15);

  // No set at all gave "0.000 to 0.000, p = 1", where the README shows "—".
  const CliRunner empty;
  const nlohmann::ordered_json none =
      jsonOf(empty, {"--builtin", "backtest", "--rule", "tickets", "--format", "json"});
  EXPECT_EQ(none["sets"], 0);
  EXPECT_TRUE(none["meanMatches"]["mean"].is_null());
  EXPECT_TRUE(none["meanMatches"]["low"].is_null());
  EXPECT_TRUE(none["pValue"].is_null());
  EXPECT_TRUE(none["verdict"].get<std::string>().starts_with("Nothing to test"));
}

// Every interval of every rule lies within 0..5, for one to six sets a draw and every span.
TEST(HonestVerdicts, EveryIntervalLiesWithinWhatTheMatchesCanTake) {
  const CliRunner cli;
  for (const char* rule : {"hot", "cold", "regression", "frequent-companions"})
    for (const char* sets : {"1", "2", "6"})
      for (const char* span : {"208", "12"}) {
        const nlohmann::ordered_json f =
            jsonOf(cli, {"--builtin", "backtest", "--rule", rule, "--sets", sets, "--span", span,
                         "--format", "json"});
        const auto& m = f["meanMatches"];
        SCOPED_TRACE(std::string(rule) + " " + sets + " " + span);
        if (m["low"].is_null()) {
          EXPECT_TRUE(f["matchesFixed"].get<bool>());
          continue;
        }
        EXPECT_GE(m["low"].get<double>(), 0);
        EXPECT_LE(m["high"].get<double>(), 5);
        EXPECT_LE(m["low"].get<double>(), m["mean"].get<double>());
        EXPECT_GE(m["high"].get<double>(), m["mean"].get<double>());
      }
}

// The check and the significance end with a sentence that says what the p means.
TEST(HonestVerdicts, EveryPComesWithASentence) {
  const CliRunner cli;
  const CliRun check = cli.run({"--builtin", "check", "--numbers", "5,6,18,23,24"});
  EXPECT_NE(check.out.find("3 or more matched 9 times, 4.870 expected: p = 0.05784\n  These "
                           "numbers matched 3 or more numbers in 9 of 222 draws"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("(p = 0.058) that this is within chance"), std::string::npos);
  const nlohmann::ordered_json significance =
      jsonOf(cli, {"--builtin", "significance", "--span", "104", "--format", "json"});
  const std::string sentence = significance["sentence"];
  for (const char* part :
       {"Over the last 104 draws, 1 number is", "allowing for the 30 numbers looked at",
        "number 20, drawn 4 times", "6 spans of the same draws",
        "no likelier than any other to be drawn next"})
    EXPECT_NE(sentence.find(part), std::string::npos) << sentence << "\n  lacks: " << part;
}

}  // namespace
}  // namespace cli_testing
