#include "cli/backtest_command.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/backtest_json.h"
#include "cli/cli_error.h"
#include "cli/decimal_argument.h"
#include "cli/match_table_output.h"
#include "cli/money_output.h"
#include "cli/output_forms.h"
#include "cli/output_options.h"
#include "history/tickets_file.h"
#include "packaging/manual/man_page.h"
#include "platform/base/shown_text.h"
#include "platform/base/verify.h"
#include "play/backtest.h"
#include "play/backtest_verdict.h"
#include "play/money.h"

namespace {

struct BacktestArguments {
  std::string rule;
  std::string span = "52";
  std::string from;
  std::string to;
  std::string sets;
  std::string seed = "1";
  std::string format = "text";
};

// The most sets a draw the random rule chooses; the ranking rules stop at six.
constexpr int MostRandomSets = 1000;

// A figure that the backtest has only when its sets could vary.
nlohmann::ordered_json figureOrNull(bool has, double value) {
  return has ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

// The figures, with the money when there is a prize table; printBacktestJson adds the trace.
nlohmann::ordered_json json(const play::BacktestFigures& f,
                            const std::optional<history::PrizeTable>& prizes) {
  const bool tested = f.sets > 0 && !f.matchesFixed;
  const bool pooled = tested && !f.fit.exact;
  nlohmann::ordered_json out{
      {"rule", play::ruleName(f.rule)},
      {"span", f.span ? nlohmann::ordered_json(*f.span) : nlohmann::ordered_json(nullptr)},
      {"from", f.from},
      {"to", f.to},
      {"draws", f.draws},
      {"sets", f.sets},
      {"matches", f.matches},
      {"expected", f.expected},
      {"matchesFixed", f.matchesFixed},
      {"meanMatches",
       {{"mean", figureOrNull(f.sets > 0, f.meanMatches.mean)},
        {"low", figureOrNull(tested, f.meanMatches.low)},
        {"high", figureOrNull(tested, f.meanMatches.high)},
        {"chance", stats::ChanceMeanMatches}}},
      {"test", tested ? nlohmann::ordered_json(f.fit.exact ? "exact" : "chi-square")
                      : nlohmann::ordered_json(nullptr)},
      {"chiSquare", figureOrNull(tested, f.fit.chiSquare)},
      {"degreesOfFreedom",
       pooled ? nlohmann::ordered_json(f.fit.degreesOfFreedom) : nlohmann::ordered_json(nullptr)},
      {"classes", f.fit.classes},
      {"pooling", f.fit.pooling},
      {"pValue", figureOrNull(tested, f.fit.pValue)},
      {"drawsNeeded", tested && play::drawsNeeded(f) ? nlohmann::ordered_json(*play::drawsNeeded(f))
                                                     : nlohmann::ordered_json(nullptr)},
      {"verdict", f.verdict},
      {"sentence", f.sentence},
      {"summary", f.summary}};
  if (prizes && f.sets > 0) {
    const play::MoneyFigures money = play::moneyOf(*prizes, f.matches);
    addMoneyJson(out, money, true);
    out["moneySentence"] = play::moneySentence(money, *prizes);
  }
  return out;
}

// A figure of the CSV row, empty where the backtest has none.
std::string csvFigure(bool has, double value) {
  if (!has)
    return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

void printCsv(const play::BacktestFigures& f) {
  std::printf(
      "rule,span,from,to,draws,sets,m0,m1,m2,m3,m4,m5,e0,e1,e2,e3,e4,e5,meanMatches,low,"
      "high,test,chiSquare,degreesOfFreedom,pValue\n");
  const std::string span = f.span ? std::to_string(*f.span) : "";
  std::printf("%s,%s,%d,%d,%d,%d", std::string(play::ruleName(f.rule)).c_str(), span.c_str(),
              f.from, f.to, f.draws, f.sets);
  printMatchFields(f.matches, f.expected);
  const bool tested = f.sets > 0 && !f.matchesFixed;
  const char* test = !tested ? "" : f.fit.exact ? "exact" : "chi-square";
  const std::string freedom = tested && !f.fit.exact ? std::to_string(f.fit.degreesOfFreedom) : "";
  std::printf(",%s,%s,%s,%s,%s,%s,%s\n", csvFigure(f.sets > 0, f.meanMatches.mean).c_str(),
              csvFigure(tested, f.meanMatches.low).c_str(),
              csvFigure(tested, f.meanMatches.high).c_str(), test,
              csvFigure(tested, f.fit.chiSquare).c_str(), freedom.c_str(),
              csvFigure(tested, f.fit.pValue).c_str());
}

void printText(const play::BacktestFigures& f, const std::optional<history::PrizeTable>& prizes) {
  const std::string span = f.span ? ", span " + std::to_string(*f.span) : "";
  std::printf("rule %s%s: draws %d..%d, %d draws tested, %d sets\n",
              std::string(play::ruleName(f.rule)).c_str(), span.c_str(), f.from, f.to, f.draws,
              f.sets);
  printMatchTable("", "sets", f.matches, f.expected);
  std::printf("\n");
  if (f.sets > 0 && !f.matchesFixed) {
    std::printf(
        "mean matches %.3f, 95 %% interval %.3f to %.3f (exact, over the %d numbers "
        "played); chance gives %.3f\n",
        f.meanMatches.mean, f.meanMatches.low, f.meanMatches.high, 5 * f.sets,
        stats::ChanceMeanMatches);
    if (f.fit.exact)
      std::printf(
          "exact test over every possible draw (too few sets for a chi-square): "
          "Pearson's statistic %.3f over the classes 0..5, p = %.4g\n",
          f.fit.chiSquare, f.fit.pValue);
    else
      std::printf(
          "goodness of fit: chi-square %.3f, %d degrees of freedom (classes %s), p = %.4g\n",
          f.fit.chiSquare, f.fit.degreesOfFreedom, f.fit.classes.c_str(), f.fit.pValue);
    if (!f.fit.pooling.empty())
      std::printf("%s\n", f.fit.pooling.c_str());
  }
  if (prizes && f.sets > 0) {
    const play::MoneyFigures money = play::moneyOf(*prizes, f.matches);
    std::printf(
        "money: spent %s, won %s, chance's average %s; return per unit staked %.3f, "
        "chance's %.3f\n",
        history::amountText(money.spent, prizes->currency).c_str(),
        history::amountText(money.won, prizes->currency).c_str(),
        history::amountText(static_cast<history::Cents>(std::llround(money.expectedWon)),
                            prizes->currency)
            .c_str(),
        money.returnPerUnit, money.chanceReturnPerUnit);
  }
  std::printf("%s\n%s\n", f.verdict.c_str(), f.sentence.c_str());
  if (prizes && f.sets > 0)
    std::printf("%s\n", play::moneySentence(play::moneyOf(*prizes, f.matches), *prizes).c_str());
}

// --rule, --span, --from, --to, --sets and --seed.
void addBacktestOptions(CLI::App& command, BacktestArguments& args) {
  command.add_option("--rule", args.rule, "the rule that picks the numbers")
      ->type_name("hot|cold|overdue|regression|frequent-companions|random|tickets")
      ->required()
      ->each([](const std::string& text) {
        if (!play::ruleNamed(text))
          throw CliError("--rule " + base::shownValue(text) +
                         ": expected hot, cold, overdue, regression, frequent-companions, random "
                         "or tickets");
      });
  addSpanOption(command, args.span);
  args.span = "52";
  command.get_option("--span")
      ->description(
          "the last so many draws that hot, cold, regression and frequent-companions "
          "read (the other rules take none)")
      ->type_name("208|104|52|24|12")
      ->default_str("52");
  command
      .add_option("--from", args.from,
                  "the first draw tested (default: 208, the first with 208 draws before it; 0 "
                  "for random and tickets)")
      ->type_name("INDEX");
  command.add_option("--to", args.to, "the last draw tested (default: the newest)")
      ->type_name("INDEX");
  command
      .add_option("--sets", args.sets,
                  "sets chosen a draw, at most 6 (random: 1000); the tickets rule plays every "
                  "ticket played for the draw")
      ->type_name("K")
      ->default_str("1");
  command.add_option("--seed", args.seed, "the random rule's seed")
      ->type_name("0..2147483647")
      ->default_str("1");
}

// The span of --span, refused for a rule that reads none (`spanGiven`) and for all draws.
int drawsToTestArgument(const BacktestArguments& args, play::Rule rule, bool spanGiven) {
  if (spanGiven && !play::readsSpan(rule))
    throw CliError(
        "--span: the " + args.rule + " rule reads no span" +
        (rule == play::Rule::Overdue ? " (its ratings are over all 208 recent draws)" : ""));
  const DrawSpan span = spanArgument(args.span, 0);
  if (span.all())
    throw CliError(
        "--span all: the rules read a span of the recent draws, 208, 104, 52, 24 or "
        "12");
  return span.drawsToTest;
}

// The sets a draw of --sets, which the tickets rule does not take.
int setsArgument(const std::string& text, play::Rule rule) {
  if (rule == play::Rule::Tickets)
    throw CliError(
        "--sets: the tickets rule plays the stored tickets, as many as are "
        "played for each draw");
  const int most = rule == play::Rule::Random ? MostRandomSets : play::MostRankedSets;
  return rangedArgument("--sets", text, 1, most);
}

// The rule of --rule and the span it reads.
play::BacktestOptions ruleArguments(const BacktestArguments& args, bool spanGiven) {
  play::BacktestOptions backtest;
  // --rule took only the names of rules.
  const std::optional<play::Rule> rule = play::ruleNamed(args.rule);
  VERIFY(rule.has_value());
  backtest.rule = *rule;
  backtest.drawsToTest = drawsToTestArgument(args, backtest.rule, spanGiven);
  return backtest;
}

// --from, --to, --sets and --seed, for a backtest over `history`.
void addRunArguments(play::BacktestOptions& backtest, const BacktestArguments& args,
                     const history::DrawHistory& history) {
  if (!args.from.empty())
    backtest.from = rangedArgument("--from", args.from, 0, history.drawCount() - 1);
  if (!args.to.empty()) {
    backtest.to = rangedArgument("--to", args.to, 0, history.drawCount() - 1);
    const int from = backtest.from < 0 ? play::defaultFrom(backtest.rule) : backtest.from;
    if (backtest.to < from)
      throw CliError("--to " + args.to + ": the last draw tested comes before the first, " +
                     std::to_string(from));
  }
  if (!args.sets.empty())
    backtest.sets = setsArgument(args.sets, backtest.rule);
  backtest.seed = static_cast<std::uint32_t>(rangedArgument("--seed", args.seed, 0, 2147483647));
}

}  // namespace

void registerBacktestCommand(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<BacktestArguments>();
  CLI::App* command = app.add_subcommand(
      "backtest",
      "Walk a rule forward through the history: at every draw it picks from the draws before "
      "it alone, and its matches are set against what chance gives");
  manual::setExamples(*command, {"pick5-cli backtest --rule overdue",
                                 "pick5-cli backtest --rule hot --span 12 --sets 2 --format json",
                                 "pick5-cli backtest --rule random --seed 7 --format csv"});
  addBacktestOptions(*command, *args);
  addFormatOption(*command, args->format);
  command->callback([&options, args, command] {
    const bool spanGiven = command->get_option("--span")->count() > 0;
    play::BacktestOptions backtest = ruleArguments(*args, spanGiven);
    const history::DrawHistory history = loadHistoryForCli(options);
    addRunArguments(backtest, *args, history);
    std::vector<history::Ticket> tickets;
    if (backtest.rule == play::Rule::Tickets)
      tickets = storedTickets(cliTicketsFile().load());
    backtest.tickets = tickets;
    const std::optional<history::PrizeTable> prizes = storedPrizeTable();
    play::BacktestFigures figures;
    try {
      figures = play::runBacktest(history, backtest);
    } catch (const std::invalid_argument& e) {
      throw CliError("--from " + args->from + ": " + e.what());
    }
    printOutput(args->format,
                {.json = [&] { printBacktestJson(json(figures, prizes), history, backtest); },
                 .csv = [&] { printCsv(figures); },
                 .text = [&] { printText(figures, prizes); }});
  });
}
