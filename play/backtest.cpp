#include "play/backtest.h"

#include <stdexcept>

#include "history/recent_draws.h"
#include "history/span_tables.h"
#include "play/backtest_verdict.h"
#include "play/match_count.h"
#include "stats/number_significance.h"

namespace play {

namespace {

std::vector<history::Draw> chooseSets(const history::DrawHistory& history,
                                      const BacktestOptions& options, std::mt19937& generator,
                                      int draw) {
  switch (options.rule) {
    case Rule::Random:
      return randomSets(generator, options.sets);
    case Rule::Tickets:
      return ticketSets(options.tickets, draw);
    default:
      break;
  }
  const RuleInput input{history::RecentDraws(history, draw), options.drawsToTest};
  switch (options.rule) {
    case Rule::Hot:
      return hotSets(input, options.sets);
    case Rule::Cold:
      return coldSets(input, options.sets);
    case Rule::Overdue:
      return overdueSets(input, options.sets);
    case Rule::Regression:
      return regressionSets(input, options.sets);
    default:
      return frequentCompanionSets(input, options.sets);
  }
}

// The set as a bit mask, bit n for number n.
std::uint32_t maskOf(const history::Draw& set) {
  std::uint32_t mask = 0;
  for (std::uint8_t number : set)
    mask |= 1u << number;
  return mask;
}

// Whether the sets hold every number equally often, so that their matches in all are the same
// for any draw.
bool holdEveryNumberEqually(const std::vector<history::Draw>& sets) {
  std::array<int, 31> times{};
  for (const history::Draw& set : sets)
    for (std::uint8_t number : set)
      ++times[number];
  for (int n = 2; n <= 30; ++n)
    if (times[static_cast<std::size_t>(n)] != times[1])
      return false;
  return true;
}

// What the walk through the draws leaves for the test: each draw's sets while they are few enough
// for the exact test, and whether every draw's sets held every number equally often.
struct Walk {
  std::vector<std::vector<std::uint32_t>> fewSets;
  bool everyDrawFixed = true;
};

// Refuses a first or last draw that the rule or the history cannot test.
void checkDraws(const history::DrawHistory& history, const BacktestOptions& options,
                const BacktestFigures& f) {
  if (readsRecentDraws(options.rule) && f.from < history::RecentRows)
    throw std::invalid_argument("the " + std::string(ruleName(options.rule)) +
                                " rule reads the 208 draws before a draw, so it can be tested "
                                "from draw 208 on, not from " +
                                std::to_string(f.from));
  if (options.to >= history.drawCount())
    throw std::invalid_argument("the history's newest draw is " +
                                std::to_string(history.drawCount() - 1) + ", not " +
                                std::to_string(options.to));
  if (options.to >= 0 && options.to < f.from)
    throw std::invalid_argument("the last draw tested, " + std::to_string(options.to) +
                                ", comes before the first, " + std::to_string(f.from));
}

// The sets of draw `t` against it: their matches counted in `f`, and traced when asked.
void countDraw(const history::DrawHistory& history, const BacktestOptions& options, int t,
               std::vector<history::Draw> sets, BacktestFigures& f, Walk& walk) {
  ++f.draws;
  walk.everyDrawFixed = walk.everyDrawFixed && holdEveryNumberEqually(sets);
  if (f.sets + static_cast<int>(sets.size()) <= stats::MostExactSets) {
    walk.fewSets.emplace_back();
    for (const history::Draw& set : sets)
      walk.fewSets.back().push_back(maskOf(set));
  }
  TracedDraw traced{t, {}, {}};
  for (const history::Draw& set : sets) {
    const int matches = matchesOf(set, history.archiveEntry(t));
    ++f.matches[static_cast<std::size_t>(matches)];
    ++f.sets;
    if (options.onDraw)
      traced.matches.push_back(matches);
  }
  if (options.onDraw) {
    traced.sets = std::move(sets);
    options.onDraw(traced);
  }
}

// The matches against what chance gives, the test, and the verdict.
void judge(BacktestFigures& f, const Walk& walk) {
  f.expected = stats::expectedMatches(f.sets);
  f.meanMatches = stats::meanMatches(f.matches);
  f.matchesFixed = f.draws > 0 && walk.everyDrawFixed;
  f.fit = stats::goodnessOfFit(f.matches, f.expected);
  if (f.fit.degreesOfFreedom == 0 && f.sets > 0 && !f.matchesFixed)
    f.fit = stats::exactMatchFit(walk.fewSets, f.matches);
  // Each direction at half the level, as the two-sided interval takes it.
  f.reach =
      stats::binomialReach(5 * static_cast<std::int64_t>(f.sets), stats::totalMatches(f.matches),
                           stats::NumberChance, stats::SignificanceLevel / 2);
  f.verdict = backtestVerdict(f);
  f.sentence = backtestSentence(f);
  f.summary = backtestSummary(f);
}

}  // namespace

int defaultFrom(Rule rule) {
  return readsRecentDraws(rule) ? history::RecentRows : 0;
}

BacktestFigures runBacktest(const history::DrawHistory& history, const BacktestOptions& options) {
  BacktestFigures f;
  f.rule = options.rule;
  if (readsSpan(options.rule))
    f.span = history::spanLength[static_cast<std::size_t>(options.drawsToTest)];
  f.from = options.from < 0 ? defaultFrom(options.rule) : options.from;
  f.to = options.to < 0 ? history.drawCount() - 1 : options.to;
  checkDraws(history, options, f);
  std::mt19937 generator(options.seed);
  Walk walk;
  for (int t = f.from; t <= f.to; ++t) {
    std::vector<history::Draw> sets = chooseSets(history, options, generator, t);
    if (!sets.empty())
      countDraw(history, options, t, std::move(sets), f, walk);
  }
  judge(f, walk);
  return f;
}

}  // namespace play
