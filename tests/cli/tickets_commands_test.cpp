#include <gtest/gtest.h>

#include <fstream>

#include "tests/cli/cli_json.h"
#include "tests/cli/cli_runner.h"

namespace cli_testing {
namespace {

std::filesystem::path ticketsFile(const CliRunner& cli) {
  return cli.dataHome() / "velmoria-pick5" / "tickets.csv";
}

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The CSV of the stored tickets: the file without its checksum line, which every save writes.
std::string storedCsv(const CliRunner& cli) {
  const std::string text = fileText(ticketsFile(cli));
  const std::size_t line = text.rfind("# crc32 ");
  EXPECT_NE(line, std::string::npos) << text;
  EXPECT_EQ(text.size() - line, 17u) << text;
  return line == std::string::npos ? text : text.substr(0, line);
}

TEST(TicketsCommands, AddListRemoveAndImportKeepTheStore) {
  const CliRunner cli;
  EXPECT_EQ(cli.run({"tickets", "list"}).out, "no tickets stored\n");
  CliRun r = cli.run({"tickets", "add", "28", "3", "19", "7", "12", "--label", "birthdays"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "ticket 1: 3, 7, 12, 19, 28 \"birthdays\", played for every draw\n");
  r = cli.run({"tickets", "add", "1", "2", "3", "4", "5", "--from", "100", "--to", "0250"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "ticket 2: 1, 2, 3, 4, 5, played for draws 100..250\n");
  EXPECT_EQ(storedCsv(cli),
            "id,label,n1,n2,n3,n4,n5,from,to\n1,birthdays,3,7,12,19,28,,\n2,,1,2,3,4,5,100,250\n");
  const nlohmann::ordered_json list = jsonOf(cli, {"tickets", "list", "--format", "json"});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(keysOf(list[0]), (std::vector<std::string>{"id", "label", "numbers", "from", "to"}));
  EXPECT_TRUE(list[0]["from"].is_null());
  EXPECT_EQ(list[1]["to"], 250);

  EXPECT_EQ(cli.run({"tickets", "remove", "1"}).exitCode, 0);
  EXPECT_EQ(cli.run({"tickets", "remove", "1"}).exitCode, 2);
  r = cli.run({"tickets", "add", "6", "7", "8", "9", "10"});
  EXPECT_EQ(r.out, "ticket 3: 6, 7, 8, 9, 10, played for every draw\n");

  // The list's CSV imports back as it was with --replace, from a file or standard input; the
  // tickets replaced are kept beside the file.
  const std::string csv = cli.run({"tickets", "list", "--format", "csv"}).out;
  const std::string file = fileText(ticketsFile(cli));
  write(cli.scratchFile("tickets.csv"), csv);
  r = cli.run({"tickets", "import", "--replace", cli.scratchFile("tickets.csv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(storedCsv(cli), csv);
  r = cli.run({"tickets", "import", "--replace", "-"}, "n1,n2,n3,n4,n5\n11,12,13,14,15\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("replaced 2 stored with 1 ticket; the replaced ones are kept in "))
      << r.out;
  EXPECT_EQ(storedCsv(cli), "id,label,n1,n2,n3,n4,n5,from,to\n1,,11,12,13,14,15,,\n");
  const std::string kept = r.out.substr(r.out.find(" kept in ") + 9);
  EXPECT_EQ(fileText(kept.substr(0, kept.size() - 1)), file);

  // Without --replace an import adds: without ids the tickets take the next free ones, and an id
  // stored already refuses the import.
  r = cli.run({"tickets", "import", "-"}, "n1,n2,n3,n4,n5\n1,2,3,4,5\n6,7,8,9,10\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "added 2 tickets to the 1 stored\n");
  EXPECT_EQ(storedCsv(cli),
            "id,label,n1,n2,n3,n4,n5,from,to\n1,,11,12,13,14,15,,\n2,,1,2,3,4,5,,\n"
            "3,,6,7,8,9,10,,\n");
  const std::string three = fileText(ticketsFile(cli));
  r = cli.run({"tickets", "import", "-"}, "id,n1,n2,n3,n4,n5\n9,1,2,3,4,5\n3,6,7,8,9,10\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("standard input: ticket id 3 is stored already"), std::string::npos)
      << r.err;
  EXPECT_EQ(fileText(ticketsFile(cli)), three);
}

TEST(TicketsCommands, RefuseBadInputAndChangeNothing) {
  const CliRunner cli;
  ASSERT_EQ(cli.run({"tickets", "add", "1", "2", "3", "4", "5"}).exitCode, 0);
  const std::string before = fileText(ticketsFile(cli));
  struct Case {
    std::vector<std::string> args;
    std::string error;
    int exitCode = 2;  // 1 for a file refused or not read
  };
  write(cli.scratchFile("bad.csv"), "n1,n2,n3,n4,n5\n1,2,3,4,5\n1,2,3,4,31\n");
  // The stored file, one number changed by hand.
  std::string edited = fileText(ticketsFile(cli));
  edited.replace(edited.find(",5,"), 3, ",6,");
  write(cli.scratchFile("edited.csv"), edited);
  const Case cases[] = {
      {{"tickets", "add", "1", "2", "3", "4", "4"}, "twice"},
      {{"tickets", "add", "1", "2", "3", "4", "31"}, "31"},
      {{"tickets", "add", "1", "2", "3", "4", "5", "--label", "a,b"}, "--label: "},
      {{"tickets", "add", "1", "2", "3", "4", "5", "--from", "9", "--to", "3"}, "after to 3"},
      {{"tickets", "add", "1", "2", "3", "4", "5", "--from", "0x10"}, "--from 0x10"},
      {{"tickets", "import", cli.scratchFile("bad.csv")}, "bad.csv: line 3: ", 1},
      {{"tickets", "import", cli.scratchFile("missing.csv")}, "missing.csv", 1},
      {{"tickets", "remove", "7"}, "no ticket has the id 7"},
      {{"tickets", "import", cli.scratchFile("edited.csv")},
       "edited.csv: the checksum does not match the content; a copy edited by hand imports "
       "without its \"# crc32\" line",
       1},
  };
  for (const Case& c : cases) {
    const CliRun r = cli.run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(fileText(ticketsFile(cli)), before) << c.args.back();
  }
}

TEST(TicketsCommands, ADamagedStoreIsKeptAsideAndNamedNotLost) {
  const CliRunner cli;
  ASSERT_EQ(cli.run({"tickets", "add", "1", "2", "3", "4", "5"}).exitCode, 0);
  const std::string hostile =
      "id,label,n1,n2,n3,n4,n5,from,to\n1,x,1,2,3,4,5,,\n1;rm -rf ~,,,,,,,,\n";
  // As with the history: the command fails, saves nothing and names where the file is kept.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"tickets", "add", "6", "7", "8", "9", "10"},
        std::vector<std::string>{"check"}}) {
    write(ticketsFile(cli).string(), hostile);
    const CliRun r = cli.run(args);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("is damaged (line 3: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("it is kept at "), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(ticketsFile(cli)));
  }
  ASSERT_EQ(cli.run({"tickets", "add", "6", "7", "8", "9", "10"}).exitCode, 0);
  EXPECT_EQ(storedCsv(cli), "id,label,n1,n2,n3,n4,n5,from,to\n1,,6,7,8,9,10,,\n");
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ticketsFile(cli).parent_path()))
    if (entry.path().filename().string().starts_with("tickets.csv.damaged-")) {
      ++aside;
      EXPECT_EQ(fileText(entry.path()), hostile);
    }
  EXPECT_EQ(aside, 2);
}

TEST(TicketsCommands, LabelsThatTheFirstReleasesStoredStillLoadAndPrintSafely) {
  const CliRunner cli;
  ASSERT_EQ(cli.run({"tickets", "add", "1", "2", "3", "4", "5"}).exitCode, 0);
  // A file without a checksum, its labels a stray byte, a C1 control and a direction override.
  write(ticketsFile(cli).string(),
        "id,label,n1,n2,n3,n4,n5,from,to\n1,\xFF,1,2,3,4,5,,\n2,a\xC2\x9B"
        "b,6,7,8,9,10,,\n"
        "3,\xE2\x80\xAEx,11,12,13,14,15,,\n");
  const CliRun text = cli.run({"tickets", "list"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(lines(text.out)[0], "ticket 1: 1, 2, 3, 4, 5 \"\\xFF\", played for every draw");
  EXPECT_EQ(lines(text.out)[1], "ticket 2: 6, 7, 8, 9, 10 \"a\\xC2\\x9Bb\", played for every draw");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"tickets", "list", "--format", "json"},
        {"--builtin", "check", "--format", "json"},
        {"--builtin", "check", "--draw", "221", "--format", "json"}}) {
    const CliRun json = cli.run(args);
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_TRUE(nlohmann::json::accept(json.out)) << args[1];
    EXPECT_EQ(json.err, "");
  }
  EXPECT_EQ(jsonOf(cli, {"tickets", "list", "--format", "json"})[0]["label"], "\xEF\xBF\xBD");
  // The next save keeps them, with a checksum now; a new label keeps today's rules.
  ASSERT_EQ(cli.run({"tickets", "add", "16", "17", "18", "19", "20"}).exitCode, 0);
  EXPECT_TRUE(storedCsv(cli).starts_with("id,label,n1,n2,n3,n4,n5,from,to\n1,\xFF,1,2,3,4,5,,\n"));
  EXPECT_EQ(cli.run({"tickets", "add", "1,2,3,4,6", "--label", "\xFF"}).exitCode, 2);
}

TEST(CheckCommand, CountsMatchesBesideChanceAndShowsOneDraw) {
  const CliRunner cli;
  // The shipped history's last draw, 221: 5, 6, 18, 23, 24.
  const nlohmann::ordered_json checked =
      jsonOf(cli, {"--builtin", "check", "--numbers", "5,6,18,23,24", "--format", "json"});
  ASSERT_EQ(checked["tickets"].size(), 1u);
  const auto& t = checked["tickets"][0];
  EXPECT_EQ(t["draws"], 222);
  EXPECT_EQ(t["bestMatches"], 5);
  EXPECT_EQ(t["best"][0]["index"], 221);
  EXPECT_EQ(t["best"][0]["date"], "Wednesday February 26, 1997");
  std::int64_t total = 0;
  for (const auto& m : t["matches"])
    total += m.get<std::int64_t>();
  EXPECT_EQ(total, 222);
  EXPECT_DOUBLE_EQ(t["expected"][5].get<double>(), 222.0 / 142506);
  EXPECT_GT(t["pValue"].get<double>(), 0);
  const auto last12 = jsonOf(
      cli, {"--builtin", "check", "--numbers", "5,6,18,23,24", "--span", "12", "--format", "json"});
  EXPECT_EQ(last12["tickets"][0]["draws"], 12);

  ASSERT_EQ(cli.run({"tickets", "add", "5", "6", "7", "8", "9", "--to", "220"}).exitCode, 0);
  const nlohmann::ordered_json draw =
      jsonOf(cli, {"--builtin", "check", "--draw", "221", "--format", "json"});
  EXPECT_EQ(draw["numbers"], (std::vector<int>{5, 6, 18, 23, 24}));
  EXPECT_EQ(draw["tickets"][0]["played"], false);
  EXPECT_EQ(draw["tickets"][0]["matched"], (std::vector<int>{5, 6}));
  EXPECT_EQ(jsonOf(cli, {"--builtin", "check", "--format", "json"})["tickets"][0]["draws"], 221);

  EXPECT_EQ(cli.run({"check", "--ticket", "9"}).exitCode, 2);
  EXPECT_EQ(cli.run({"check", "--numbers", "1,2,3,4,44"}).exitCode, 2);
  EXPECT_EQ(cli.run({"check", "--draw", "222"}).exitCode, 2);
}

TEST(BacktestCommand, ReportsTheFiguresAndTracesEveryDraw) {
  const CliRunner cli;
  const nlohmann::ordered_json f =
      jsonOf(cli, {"--builtin", "backtest", "--rule", "hot", "--sets", "2", "--format", "json"});
  EXPECT_EQ(keysOf(f), (std::vector<std::string>{"rule",
                                                 "span",
                                                 "from",
                                                 "to",
                                                 "draws",
                                                 "sets",
                                                 "matches",
                                                 "expected",
                                                 "matchesFixed",
                                                 "meanMatches",
                                                 "test",
                                                 "chiSquare",
                                                 "degreesOfFreedom",
                                                 "classes",
                                                 "pooling",
                                                 "pValue",
                                                 "drawsNeeded",
                                                 "verdict",
                                                 "sentence",
                                                 "summary",
                                                 "trace"}));
  EXPECT_EQ(f["span"], 52);
  EXPECT_EQ(f["from"], 208);
  EXPECT_EQ(f["draws"], 14);
  EXPECT_EQ(f["sets"], 28);
  ASSERT_EQ(f["trace"].size(), 14u);
  EXPECT_EQ(f["trace"][0]["draw"], 208);
  EXPECT_EQ(f["trace"][0]["sets"].size(), 2u);
  EXPECT_EQ(f["trace"][0]["matches"].size(), 2u);
  EXPECT_TRUE(f["verdict"].get<std::string>().starts_with("No better than chance: "));
  EXPECT_TRUE(
      f["sentence"].get<std::string>().starts_with("Over 14 draws, 28 sets of the most "
                                                   "drawn numbers of the last 52 draws"))
      << f["sentence"];
  const CliRun text = cli.run({"--builtin", "backtest", "--rule", "hot", "--sets", "2"});
  EXPECT_EQ(lines(text.out).back(), f["sentence"]);
  // A rule that reads no span has none in its report.
  const nlohmann::ordered_json overdue =
      jsonOf(cli, {"--builtin", "backtest", "--rule", "overdue", "--format", "json"});
  EXPECT_TRUE(overdue["span"].is_null());
  EXPECT_EQ(cli.run({"--builtin", "backtest", "--rule", "overdue"}).out.find("span"),
            std::string::npos);

  const struct {
    std::vector<std::string> args;
    const char* error;
  } refused[] = {
      {{"backtest", "--rule", "hot", "--from", "100"}, "from draw 208 on"},
      {{"backtest", "--rule", "hot", "--sets", "7"}, "1..6"},
      {{"backtest", "--rule", "tickets", "--sets", "2"}, "--sets"},
      {{"backtest", "--rule", "random", "--from", "222"},
       "--from 222: out of range; expected 0..221"},
      {{"backtest", "--rule", "random", "--from", "-1"},
       "--from -1: out of range; expected 0..221"},
      {{"backtest", "--rule", "random", "--seed", "-1"},
       "--seed -1: out of range; expected 0..2147483647"},
      {{"backtest", "--rule", "random", "--seed", "2147483648"}, "--seed 2147483648: out of range"},
      {{"backtest", "--rule", "lucky"}, "lucky"},
      {{"backtest", "--rule", "overdue", "--span", "52"}, "--span: the overdue rule reads no span"},
      {{"backtest", "--rule", "random", "--span", "12"}, "--span: the random rule reads no span"},
      {{"backtest", "--rule", "tickets", "--span", "208"},
       "--span: the tickets rule reads no span"},
  };
  for (const auto& c : refused) {
    std::vector<std::string> args{"--builtin"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = cli.run(args);
    EXPECT_EQ(r.exitCode, 2) << c.error;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace cli_testing
