#include "cli/wheel_command.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli/cli_error.h"
#include "cli/cli_options.h"
#include "cli/cli_streams.h"
#include "cli/decimal_argument.h"
#include "cli/money_output.h"
#include "cli/output_forms.h"
#include "cli/output_options.h"
#include "cli/wheel_arguments.h"
#include "cli/wheel_coverage_command.h"
#include "cli/wheel_table_command.h"
#include "packaging/manual/man_page.h"
#include "play/money.h"
#include "wheels/best_known_wheels.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_runner.h"
#include "wheels/wheel_targets.h"
#include "wheels/wheel_verification.h"

namespace {

// The largest wheel, every 5 of 30 numbers, takes about 2 MB as text.
constexpr std::size_t MaxTicketFileBytes = 16 << 20;

struct WheelArguments {
  std::string numbers;
  std::string guarantee;
  std::string seconds = "10";
  std::string seed = "1";
  std::string threads;  // empty: every core
  bool beat = false;
  std::string key;
  std::string filter;
  std::string budget;
  std::string format = "text";
  std::string file;
};

struct Wheel {
  std::vector<int> numbers;
  std::string guarantee;
  std::vector<std::vector<int>> tickets;  // each ascending, the list ascending
  double seconds = 0;
  int lowerBound = 0;
  std::optional<int> bestKnown;
  std::string bestKnownSource;
  std::string stopped;  // why the search ended
  std::vector<int> key;
  std::string filter;  // as given, empty for none
  std::optional<int> budget;
  std::int64_t sets = 0;       // the sets of M of the numbers the guarantee is for
  std::int64_t uncovered = 0;  // of those, the ones no ticket covers (with a budget)
  std::int64_t guaranteedDraws = 0;
};

// Of all draws, as the lottery draws them: five of 1..30.
constexpr int LotteryNumbers = 30;
const std::int64_t AllDraws = wheels::binomial(LotteryNumbers, wheels::TicketSize);

std::string percentText(std::int64_t part, std::int64_t whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%",
                100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

// --numbers and --guarantee, on wheel and on wheel verify: required of whichever of the two runs.
void addProblemOptions(CLI::App& command, WheelArguments& args) {
  command
      .add_option("--numbers", args.numbers, "your numbers, such as 1-12,15,20 (6 to 30 of 1..30)")
      ->type_name("LIST");
  command
      .add_option("--guarantee", args.guarantee,
                  "T-if-M: some ticket holds T of any M drawn numbers that are yours "
                  "(2 <= T <= M <= 5)")
      ->type_name("T-if-M");
}

void requireProblemOptions(const WheelArguments& args) {
  if (args.numbers.empty())
    throw CliError("--numbers is required");
  if (args.guarantee.empty())
    throw CliError("--guarantee is required");
}

wheels::WheelProblem problemOf(const std::vector<int>& numbers, const wheels::Guarantee& g) {
  return {static_cast<int>(numbers.size()), g};
}

std::string ticketText(const std::vector<int>& ticket) {
  std::string text;
  char cell[8];
  for (int n : ticket) {
    std::snprintf(cell, sizeof cell, "%s%2d", text.empty() ? "" : " ", n);
    text += cell;
  }
  return text;
}

std::string numbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers)
    text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

// The money of playing the wheel for one draw, when there is a prize table.
struct WheelMoney {
  const history::PrizeTable& prizes;
  play::MoneyFigures figures;
};

nlohmann::ordered_json json(const Wheel& w, const std::optional<WheelMoney>& money) {
  nlohmann::ordered_json json = {{"numbers", w.numbers},
                                 {"guarantee", w.guarantee},
                                 {"wheel", w.tickets},
                                 {"tickets", w.tickets.size()},
                                 {"seconds", w.seconds},
                                 {"stopped", w.stopped},
                                 {"lowerBound", w.lowerBound},
                                 {"bestKnown", nullptr},
                                 {"bestKnownSource", nullptr},
                                 {"verified", true},
                                 {"key", w.key},
                                 {"filter", nullptr},
                                 {"budget", nullptr},
                                 {"sets", w.sets},
                                 {"uncovered", w.uncovered},
                                 {"guaranteedDraws", w.guaranteedDraws},
                                 {"draws", AllDraws}};
  if (w.bestKnown) {
    json["bestKnown"] = *w.bestKnown;
    json["bestKnownSource"] = w.bestKnownSource;
  }
  if (!w.filter.empty())
    json["filter"] = w.filter;
  if (w.budget)
    json["budget"] = *w.budget;
  if (money) {
    addMoneyJson(json, money->figures, false);
    json["moneySentence"] = play::wheelMoneySentence(money->figures, money->prizes);
  }
  return json;
}

void printCsv(const Wheel& w) {
  std::printf("n1,n2,n3,n4,n5\n");
  for (const std::vector<int>& ticket : w.tickets)
    std::printf("%d,%d,%d,%d,%d\n", ticket[0], ticket[1], ticket[2], ticket[3], ticket[4]);
}

// The text's lines on what the wheel guarantees: the numbers, the key, the filter, the guarantee
// and the draws it holds for.
void printGuaranteeText(const Wheel& w, const wheels::Guarantee& g) {
  std::printf("numbers:    %s\n", numbersText(w.numbers).c_str());
  if (!w.key.empty())
    std::printf("key:        %s: in every ticket\n", numbersText(w.key).c_str());
  if (!w.filter.empty())
    std::printf("filter:     %s: every ticket passes it\n", w.filter.c_str());
  const std::string keyClause = w.key.empty() ? "" : ", " + numbersText(w.key) + " among them";
  const std::string filterClause =
      w.filter.empty() ? ""
                       : " (for the " + countText(w.sets) + " sets of " + std::to_string(g.drawn) +
                             " a passing ticket can hold " + std::to_string(g.match) + " of)";
  std::printf(
      "guarantee:  %s: whenever %d of the drawn numbers are yours%s, a ticket holds %s%d%s\n",
      w.guarantee.c_str(), g.drawn, keyClause.c_str(), g.match == g.drawn ? "" : "at least ",
      g.match, filterClause.c_str());
  std::printf("draws:      %s of the %s draws (%s) hold such %d of your numbers\n",
              countText(w.guaranteedDraws).c_str(), countText(AllDraws).c_str(),
              percentText(w.guaranteedDraws, AllDraws).c_str(), g.drawn);
}

// The text's lines on the search: the tickets against the bounds, what a budget leaves
// uncovered, the check and why the search stopped.
void printSearchText(const Wheel& w, const wheels::Guarantee& g) {
  std::string bestKnown = w.bestKnown ? std::to_string(*w.bestKnown) : "none";
  // A search may do better than the record in print; it says so rather than "at the best known".
  const int fewer = w.bestKnown ? *w.bestKnown - static_cast<int>(w.tickets.size()) : 0;
  if (fewer > 0 && w.uncovered == 0)
    bestKnown += "; " + std::to_string(fewer) + " fewer than that";
  if (w.budget)
    std::printf("tickets:    %zu (budget %d, lower bound %d, best known %s)\n", w.tickets.size(),
                *w.budget, w.lowerBound, bestKnown.c_str());
  else
    std::printf("tickets:    %zu (lower bound %d, best known %s)\n", w.tickets.size(), w.lowerBound,
                bestKnown.c_str());
  if (w.bestKnown)
    std::printf("best known: %s\n", w.bestKnownSource.c_str());
  if (w.uncovered > 0)
    std::printf(
        "covered:    %s of those %s sets of %d (%s); the whole guarantee needs more "
        "tickets\n",
        countText(w.sets - w.uncovered).c_str(), countText(w.sets).c_str(), g.drawn,
        percentText(w.sets - w.uncovered, w.sets).c_str());
  std::printf("verified:   every %d of your numbers checked\n", g.drawn);
  std::printf("search:     %.2f s, stopped at %s\n", w.seconds,
              w.stopped == "time" ? "the time limit" : ("the " + w.stopped).c_str());
}

void printText(const Wheel& w, const wheels::Guarantee& g, const std::optional<WheelMoney>& money) {
  printGuaranteeText(w, g);
  printSearchText(w, g);
  if (money)
    std::printf("money:      %s\n",
                play::wheelMoneySentence(money->figures, money->prizes).c_str());
  std::printf("\n");
  for (const std::vector<int>& ticket : w.tickets)
    std::printf("%s\n", ticketText(ticket).c_str());
}

void print(const Wheel& w, const wheels::Guarantee& g, const std::string& format,
           const std::optional<history::PrizeTable>& prizes) {
  std::optional<WheelMoney> money;
  if (prizes)
    money.emplace(WheelMoney{
        *prizes, play::moneyPerDraw(*prizes, static_cast<std::int64_t>(w.tickets.size()))});
  printOutput(format, {.json = [&] { printJson(json(w, money)); },
                       .csv = [&] { printCsv(w); },
                       .text = [&] { printText(w, g, money); }});
}

// The progress line, rewritten whenever its text changes once the search has run a second, when
// standard error is a terminal.
std::function<void(const wheels::SearchProgress&)> progressLine(int lowerBound) {
  if (!isatty(STDERR_FILENO))
    return {};
  return [lowerBound, shown = std::string()](const wheels::SearchProgress& p) mutable {
    if (p.seconds < 1)
      return;
    char line[96];
    std::snprintf(line, sizeof line, "\rwheel: %.0f s, %d tickets (lower bound %d)   ", p.seconds,
                  p.bestSize, lowerBound);
    if (line != shown)
      std::fputs(line, stderr);
    shown = line;
  };
}

// --threads: 1 to the machine's cores (every core when not given). More would only share the same
// cores and take each one's memory.
int threadsArgument(const std::string& text) {
  const int cores = wheels::availableThreads();
  if (text.empty())
    return cores;
  const int threads = decimalArgument("--threads", text);
  if (threads < 1 || threads > cores)
    throw CliError("--threads " + text + ": expected 1.." + std::to_string(cores) +
                   ", the cores of this machine");
  return threads;
}

// --tickets: 0 when not given.
int budgetArgument(const std::string& text) {
  if (text.empty())
    return 0;
  const int budget = decimalArgument("--tickets", text);
  if (budget < 1)
    throw CliError("--tickets " + text + ": expected a whole number of tickets, 1 or more");
  return budget;
}

// What is known of the wheel before the search: its problem, bounds and the sets it must cover.
Wheel wheelBeforeSearch(const WheelArguments& args, const std::vector<int>& numbers,
                        const wheels::WheelProblem& problem, const wheels::WheelTargets& targets,
                        const wheels::SearchLimits& limits) {
  // The table's records are for wheels without keys or filter.
  const std::optional<wheels::BestKnownWheel> known =
      problem.restricted() ? std::nullopt : wheels::bestKnownWheel(problem);
  return {numbers,
          args.guarantee,
          {},
          0,
          wheels::lowerBound(problem, targets.neededCount()),
          known ? std::optional<int>(known->tickets) : std::nullopt,
          known ? known->source : "",
          "",
          wheels::numbersOf(problem.keys, numbers),
          args.filter,
          limits.budget > 0 ? std::optional<int>(limits.budget) : std::nullopt,
          targets.neededCount(),
          0,
          targets.guaranteedDraws(LotteryNumbers)};
}

// The search's wheel in `w`, once every needed set is checked: all covered, or with a budget too
// small, the count left uncovered.
void takeFound(Wheel& w, const wheels::SearchOutcome& found, const wheels::WheelProblem& problem,
               const wheels::SearchLimits& limits) {
  w.uncovered = static_cast<std::int64_t>(wheels::uncoveredSets(problem, found.wheel).size());
  if ((w.uncovered > 0 && limits.budget == 0) || w.uncovered != found.uncovered ||
      wheels::firstTicketNotAllowed(problem, found.wheel))
    throw CliFailure("the wheel found does not guarantee " + w.guarantee);
  w.seconds = found.seconds;
  w.stopped = !found.reachedTarget                ? "time"
              : limits.targetSize == w.lowerBound ? "lower bound"
                                                  : "best known";
  w.tickets = wheels::ticketsAsNumbers(found.wheel, w.numbers);
}

void runSearch(const WheelArguments& args) {
  requireProblemOptions(args);
  const std::vector<int> numbers = wheelNumbersArgument(args.numbers);
  const wheels::Guarantee g = guaranteeArgument(args.guarantee);
  wheels::WheelProblem problem = problemOf(numbers, g);
  wheels::SearchLimits limits;
  limits.seconds = secondsArgument(args.seconds);
  limits.seed = seedArgument(args.seed);
  limits.threads = threadsArgument(args.threads);
  if (!args.key.empty())
    problem.keys = keyArgument(args.key, numbers);
  std::optional<wheels::FilterRule> rule;
  if (!args.filter.empty()) {
    rule.emplace(filterArgument(args.filter), numbers);
    problem.rule = &*rule;
  }
  limits.budget = budgetArgument(args.budget);
  const wheels::WheelTargets targets(problem);
  if (targets.neededCount() == 0)
    throw CliError("--filter " + args.filter +
                   ": no ticket over your numbers passes it and holds " + std::to_string(g.match) +
                   " of any " + std::to_string(g.drawn) + " of them");
  Wheel w = wheelBeforeSearch(args, numbers, problem, targets, limits);
  // Nothing smaller than the best known is to be expected, so the search ends there unless it is
  // asked to try to beat it; nothing smaller than the lower bound exists.
  limits.targetSize = wheels::searchTarget(problem, args.beat);
  const auto progress = progressLine(w.lowerBound);
  const wheels::SearchOutcome found = wheels::searchWheel(problem, limits, progress);
  if (progress && found.seconds >= 1)
    std::fprintf(stderr, "\n");
  takeFound(w, found, problem, limits);
  print(w, g, args.format, storedPrizeTable());
}

void runVerify(const WheelArguments& args) {
  requireProblemOptions(args);
  const std::vector<int> numbers = wheelNumbersArgument(args.numbers);
  const wheels::Guarantee g = guaranteeArgument(args.guarantee);
  std::istringstream in(readInputFile(args.file, MaxTicketFileBytes));
  const std::vector<wheels::PointSet> tickets = ticketsOf(in, inputFileName(args.file), numbers);
  const auto uncovered = wheels::firstUncoveredSet(problemOf(numbers, g), tickets);
  if (!uncovered) {
    std::printf("guaranteed\n");
    return;
  }
  const std::string set = numbersText(wheels::numbersOf(*uncovered, numbers));
  if (g.match == g.drawn)
    std::printf("not guaranteed: no ticket holds %s\n", set.c_str());
  else
    std::printf("not guaranteed: no ticket holds %d of %s\n", g.match, set.c_str());
  std::fflush(stdout);
  throw CliFailure("the tickets do not guarantee " + args.guarantee);
}

// The options of the search: --seconds, --seed, --threads, --key, --filter, --tickets, --beat.
void addSearchOptions(CLI::App& command, WheelArguments& args) {
  command.add_option("--seconds", args.seconds, "stop the search after this long")
      ->type_name("S")
      ->default_str("10");
  command.add_option("--seed", args.seed, "the seed of the search")
      ->type_name("N")
      ->default_str("1");
  command
      .add_option("--threads", args.threads,
                  "searches run at once, at most the cores of this machine")
      ->type_name("K")
      ->default_str("every core");
  command
      .add_option("--key", args.key,
                  "one or two of your numbers to put in every ticket; the guarantee is then for "
                  "the draws that hold them")
      ->type_name("LIST");
  command
      .add_option("--filter", args.filter,
                  "use only tickets whose sum, odd numbers and low numbers (1..15) are in these "
                  "ranges, such as sum=60-100,odd=2-3,low=1-4; the guarantee is then for the "
                  "sets of M a passing ticket can hold T of")
      ->type_name("RULES");
  command
      .add_option("--tickets", args.budget,
                  "at most this many tickets: those that cover the most sets of M of your numbers")
      ->type_name("B");
  command.add_flag("--beat", args.beat,
                   "search for the whole --seconds to try to beat the best known, instead of "
                   "stopping there");
}

CLI::App* registerVerifyCommand(CLI::App& wheel) {
  auto args = std::make_shared<WheelArguments>();
  CLI::App* verify = wheel.add_subcommand(
      "verify", "Whether the tickets of a file (one a line, five numbers) guarantee the match");
  verify->fallthrough(false);
  manual::setExamples(
      *verify, {"pick5-cli wheel verify wheel.csv --numbers 1-12 --guarantee 3-if-3",
                "pick5-cli wheel --numbers 1-9 --guarantee 4-if-4 --format csv | pick5-cli wheel "
                "verify - --numbers 1-9 --guarantee 4-if-4"});
  verify->add_option("file", args->file, "the file of tickets, or - for standard input")
      ->type_name("FILE|-")
      ->required();
  addProblemOptions(*verify, *args);
  verify->callback([args] { runVerify(*args); });
  return verify;
}

}  // namespace

void registerWheelCommand(CLI::App& app) {
  auto args = std::make_shared<WheelArguments>();
  CLI::App* command = app.add_subcommand(
      "wheel",
      "The fewest tickets found that guarantee a match: whenever M drawn numbers are among "
      "yours, some ticket holds T of them");
  manual::setExamples(
      *command, {"pick5-cli wheel --numbers 1-12 --guarantee 3-if-3",
                 "pick5-cli wheel --numbers 3,7,11,14,18,22,25,29 --guarantee 3-if-4 --seconds 2",
                 "pick5-cli wheel --numbers 1-20 --guarantee 3-if-3 --threads 2 --format csv"});
  addProblemOptions(*command, *args);
  addSearchOptions(*command, *args);
  addFormatOption(*command, args->format);
  CLI::App* verify = registerVerifyCommand(*command);
  CLI::App* coverage = registerWheelCoverageCommand(*command);
  CLI::App* table = registerWheelTableCommand(*command);
  command->require_subcommand(0, 1);
  command->callback([args, verify, coverage, table] {
    if (!verify->parsed() && !coverage->parsed() && !table->parsed())
      runSearch(*args);
  });
}
