#include "play/backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "figures/conjunction_analyzer.h"
#include "figures/frequency_analyzer.h"
#include "figures/overdue_chart.h"
#include "figures/regression_analyzer.h"
#include "platform/base/verify.h"
#include "play/backtest_verdict.h"
#include "stats/p_value_text.h"
#include "tests/support/history_fixtures.h"

namespace play {
namespace {

using history::Draw;

// The five numbers with the highest scores, a tie to the lower number, ascending.
Draw bestFive(const std::function<double(int)>& score) {
  std::vector<int> numbers(30);
  for (int n = 1; n <= 30; ++n)
    numbers[static_cast<std::size_t>(n - 1)] = n;
  std::stable_sort(numbers.begin(), numbers.end(),
                   [&](int a, int b) { return score(a) > score(b); });
  Draw set{};
  for (std::size_t c = 0; c < 5; ++c)
    set[c] = static_cast<std::uint8_t>(numbers[c]);
  std::sort(set.begin(), set.end());
  return set;
}

// The history as it stood before draw t: what the views showed then.
history::DrawHistory before(const history::DrawHistory& history, int t) {
  std::vector<Draw> draws;
  for (int i = 0; i < t; ++i)
    draws.push_back(history.archiveEntry(i));
  return history::DrawHistory::fromArchive(draws);
}

// A run's figures and what the rule chose at every draw, in order.
struct TracedRun {
  BacktestFigures figures;
  std::vector<TracedDraw> trace;
};

TracedRun tracedRun(const history::DrawHistory& history, BacktestOptions options) {
  TracedRun run;
  options.onDraw = [&](const TracedDraw& draw) { run.trace.push_back(draw); };
  run.figures = runBacktest(history, options);
  return run;
}

TracedRun traced(const history::DrawHistory& history, Rule rule, int drawsToTest) {
  BacktestOptions options;
  options.rule = rule;
  options.drawsToTest = drawsToTest;
  return tracedRun(history, options);
}

// At every draw each rule picks what its view showed over the draws before it.
TEST(Backtest, EachRulePicksWhatItsViewShowedBeforeTheDraw) {
  const history::DrawHistory history = test_support::randomHistory(236, 5);
  for (const int k : {1, 3, 5}) {
    const TracedRun hot = traced(history, Rule::Hot, k);
    const TracedRun cold = traced(history, Rule::Cold, k);
    const TracedRun overdue = traced(history, Rule::Overdue, k);
    const TracedRun regression = traced(history, Rule::Regression, k);
    const TracedRun companions = traced(history, Rule::FrequentCompanions, k);
    ASSERT_EQ(hot.trace.size(), 28u);
    for (std::size_t i = 0; i < hot.trace.size(); i += 9) {
      const int t = hot.trace[i].draw;
      const history::DrawHistory then = before(history, t);
      const auto counts = figures::computeFrequencyFigures(then, k).numberCounts;
      const auto count = [&](int n) { return counts[static_cast<std::size_t>(n)]; };
      EXPECT_EQ(hot.trace[i].sets[0], bestFive(count)) << "hot at " << t;
      EXPECT_EQ(cold.trace[i].sets[0], bestFive([&](int n) { return -count(n); }))
          << "cold at " << t;
      const figures::OverdueFigures chart = figures::computeOverdueFigures(then);
      EXPECT_EQ(overdue.trace[i].sets[0],
                bestFive([&](int n) { return chart.rating[static_cast<std::size_t>(n)]; }))
          << "overdue at " << t;
      EXPECT_EQ(regression.trace[i].sets[0], bestFive([&](int n) {
                  return figures::computeRegressionFigures(then, n)
                      .spans[static_cast<std::size_t>(k - 1)]
                      .slope;
                }))
          << "regression at " << t;
      int mostDrawn = 1;
      for (int n = 2; n <= 30; ++n)
        if (count(n) > count(mostDrawn))
          mostDrawn = n;
      const figures::ConjunctionFigures conjunction =
          figures::computeConjunctionFigures(then, mostDrawn, k);
      EXPECT_EQ(companions.trace[i].sets[0], bestFive([&](int n) {
                  return n == mostDrawn ? 1e9
                                        : conjunction.numberCounts[static_cast<std::size_t>(n)];
                }))
          << "companions at " << t;
      for (const TracedRun* f : {&hot, &cold, &overdue, &regression, &companions})
        EXPECT_EQ(f->trace[i].matches[0],
                  static_cast<int>(std::count_if(
                      f->trace[i].sets[0].begin(), f->trace[i].sets[0].end(),
                      [&](int n) { return history::drawHolds(history.archiveEntry(t), n); })));
    }
  }
}

// The twelve draws before draw 220 hold only 1..5, so the cold rule picks 6..10; draw 220 is
// 6..10 itself. A rule that saw draw 220 would count 6..10 once and pick 11..15 instead.
TEST(Backtest, NeverSeesTheDrawItIsTestedOn) {
  std::vector<Draw> draws;
  const history::DrawHistory base = test_support::randomHistory(208, 2);
  for (int i = 0; i < 208; ++i)
    draws.push_back(base.archiveEntry(i));
  for (int i = 0; i < 12; ++i)
    draws.push_back({1, 2, 3, 4, 5});
  draws.push_back({6, 7, 8, 9, 10});
  const history::DrawHistory history = history::DrawHistory::fromArchive(draws);
  BacktestOptions options;
  options.rule = Rule::Cold;
  options.drawsToTest = 5;
  options.from = 220;
  const TracedRun f = tracedRun(history, options);
  ASSERT_EQ(f.trace.size(), 1u);
  EXPECT_EQ(f.trace[0].draw, 220);
  EXPECT_EQ(f.trace[0].sets[0], (Draw{6, 7, 8, 9, 10}));
  EXPECT_EQ(f.trace[0].matches[0], 5);
  EXPECT_EQ(f.figures.matches[5], 1);
}

TEST(Backtest, CountsEverySetAgainstChance) {
  const history::DrawHistory history = test_support::randomHistory(400, 3);
  BacktestOptions options;
  options.rule = Rule::Hot;
  options.sets = 3;
  const BacktestFigures f = runBacktest(history, options);
  EXPECT_EQ(f.from, 208);
  EXPECT_EQ(f.to, 399);
  EXPECT_EQ(f.draws, 192);
  EXPECT_EQ(f.sets, 576);
  std::int64_t total = 0;
  for (std::int64_t m : f.matches)
    total += m;
  EXPECT_EQ(total, 576);
  EXPECT_DOUBLE_EQ(f.expected[0], 576 * 53130.0 / 142506);
  EXPECT_TRUE(f.verdict.starts_with("No better than chance: ") ||
              f.verdict.starts_with("Better than chance: ") ||
              f.verdict.starts_with("Worse than chance: "))
      << f.verdict;

  options.from = 207;
  EXPECT_THROW(runBacktest(history, options), std::invalid_argument);
}

// A walk from the first draw to the last chosen is the whole walk's trace cut to those draws,
// and it stops there; a last draw the history lacks, or one before the first, is refused.
TEST(Backtest, StopsAtTheLastDrawChosen) {
  const history::DrawHistory history = test_support::randomHistory(300, 6);
  for (const Rule rule : {Rule::Overdue, Rule::Random}) {
    BacktestOptions options;
    options.rule = rule;
    options.sets = 2;
    const TracedRun whole = tracedRun(history, options);
    options.from = 250;
    options.to = 260;
    // The random rule's generator starts afresh at the first draw, so only a walk from the same
    // first draw gives the same sets.
    const TracedRun cut = tracedRun(history, options);
    EXPECT_EQ(cut.figures.from, 250);
    EXPECT_EQ(cut.figures.to, 260);
    EXPECT_EQ(cut.figures.draws, 11);
    ASSERT_EQ(cut.trace.size(), 11u);
    EXPECT_EQ(cut.trace.back().draw, 260);
    if (rule == Rule::Overdue) {
      for (std::size_t i = 0; i < cut.trace.size(); ++i)
        EXPECT_EQ(cut.trace[i].sets, whole.trace[250 - 208 + i].sets);
    }
    options.from = -1;
    options.to = 220;
    const TracedRun start = tracedRun(history, options);
    ASSERT_FALSE(start.trace.empty());
    EXPECT_EQ(start.trace.back().draw, 220);
    EXPECT_EQ(start.trace.back().sets, whole.trace[start.trace.size() - 1].sets);
  }
  BacktestOptions options;
  options.rule = Rule::Random;
  for (const auto& [from, to] : {std::pair{0, 300}, std::pair{100, 99}, std::pair{0, 1000}}) {
    options.from = from;
    options.to = to;
    EXPECT_THROW(runBacktest(history, options), std::invalid_argument) << from << ".." << to;
  }
  options.from = 299;
  options.to = 299;
  EXPECT_EQ(runBacktest(history, options).draws, 1);
}

TEST(Backtest, RandomSetsFollowTheSeedAndTicketsTheirDraws) {
  const history::DrawHistory history = test_support::randomHistory(300, 4);
  BacktestOptions options;
  options.rule = Rule::Random;
  options.seed = 7;
  const TracedRun firstRun = tracedRun(history, options);
  const BacktestFigures& first = firstRun.figures;
  EXPECT_EQ(first.from, 0);
  EXPECT_EQ(first.draws, 300);
  EXPECT_EQ(tracedRun(history, options).trace[5].sets, firstRun.trace[5].sets);
  options.seed = 8;
  EXPECT_NE(runBacktest(history, options).matches, first.matches);

  const std::vector<history::Ticket> tickets{
      {1, "always", {1, 2, 3, 4, 5}, std::nullopt, std::nullopt},
      {2, "a while", {6, 7, 8, 9, 10}, 100, 149}};
  options.rule = Rule::Tickets;
  options.tickets = tickets;
  const TracedRun played = tracedRun(history, options);
  EXPECT_EQ(played.figures.draws, 300);
  EXPECT_EQ(played.figures.sets, 350);
  EXPECT_EQ(played.trace[100].sets.size(), 2u);
  EXPECT_EQ(played.trace[150].sets.size(), 1u);

  options.tickets = {};
  const BacktestFigures none = runBacktest(history, options);
  EXPECT_EQ(none.sets, 0);
  EXPECT_TRUE(none.verdict.starts_with("Nothing to test")) << none.verdict;
}

// Five numbers that none of draws first..last holds.
Draw numbersNoneOf(const history::DrawHistory& history, int first, int last) {
  Draw missing{};
  std::size_t found = 0;
  for (std::uint8_t n = 1; n <= 30 && found < 5; ++n) {
    bool drawn = false;
    for (int t = first; t <= last; ++t)
      drawn = drawn || history::drawHolds(history.archiveEntry(t), n);
    if (!drawn)
      missing[found++] = n;
  }
  VERIFY(found == 5);
  return missing;
}

// The verdicts a sample cannot carry, each case a row: what the backtest says instead.
TEST(BacktestVerdict, SaysNoMoreThanTheSampleCarries) {
  const history::DrawHistory history = test_support::randomHistory(240, 6);
  const std::vector<history::Ticket> equalToTheLast{
      {1, "", history.archiveEntry(239), 239, std::nullopt}};
  const std::vector<history::Ticket> neverMatching{
      {1, "", numbersNoneOf(history, 237, 239), 237, std::nullopt}};
  const std::vector<history::Ticket> none;
  struct Case {
    const char* what;
    Rule rule;
    int sets;
    std::span<const history::Ticket> tickets;
    const char* verdictStart;
    bool interval;
  };
  const Case cases[] = {
      // A 1-in-142 506 match is not called a fair draw: the exact test takes the chi-square's
      // place, p = 1/142 506.
      {"a ticket equal to the draw", Rule::Tickets, 1, equalToTheLast,
       "Better than chance: ", true},
      // Six hot sets hold all thirty numbers: five matches at every draw, whatever is drawn.
      {"every number played", Rule::Hot, 6, none, "Nothing to test: at every draw", false},
      // Three sets with no match: no result of three sets could show a rule worse than chance.
      {"three sets, no match", Rule::Tickets, 1, neverMatching, "Too few draws to judge: ", true},
      {"no set at all", Rule::Tickets, 1, none, "Nothing to test: the rule chose no set", false},
      {"one set a draw", Rule::Hot, 1, none, "", true},
      {"two random sets", Rule::Random, 2, none, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BacktestOptions options;
    options.rule = c.rule;
    options.sets = c.rule == Rule::Tickets ? 1 : c.sets;
    options.tickets = c.tickets;
    const BacktestFigures f = runBacktest(history, options);
    EXPECT_TRUE(f.verdict.starts_with(c.verdictStart)) << f.verdict;
    EXPECT_FALSE(f.sentence.empty());
    // The short verdict finds the same and does not repeat the mean shown beside it.
    const std::string finding = f.verdict.substr(0, f.verdict.find(':'));
    if (f.sets > 0) {
      EXPECT_TRUE(f.summary.starts_with(finding)) << f.summary;
      EXPECT_EQ(f.summary.find("interval"), std::string::npos) << f.summary;
    }
    EXPECT_EQ(f.summary.back(), '.') << f.summary;
    EXPECT_EQ(f.summary.find(". "), std::string::npos) << f.summary;
    EXPECT_EQ(f.fit.exact, f.sets > 0 && f.sets <= stats::MostExactSets && !f.matchesFixed);
    if (c.interval) {
      EXPECT_GE(f.meanMatches.low, 0);
      EXPECT_LE(f.meanMatches.high, 5);
      EXPECT_LT(f.meanMatches.low, f.meanMatches.high);
      EXPECT_NE(f.verdict.find("95 % interval"), std::string::npos) << f.verdict;
    } else {
      EXPECT_EQ(f.verdict.find("interval"), std::string::npos) << f.verdict;
    }
  }
}

TEST(BacktestVerdict, GivesTheExactPAndTheDrawsADifferenceWouldNeed) {
  const history::DrawHistory history = test_support::randomHistory(240, 6);
  BacktestOptions options;
  options.rule = Rule::Tickets;
  const std::vector<history::Ticket> last{{1, "", history.archiveEntry(239), 239, std::nullopt}};
  options.tickets = last;
  const BacktestFigures equal = runBacktest(history, options);
  EXPECT_NEAR(equal.fit.pValue, 1.0 / 142506, 1e-15);
  EXPECT_NEAR(equal.meanMatches.low, 5 * std::pow(0.025, 0.2), 1e-9);
  EXPECT_EQ(equal.meanMatches.high, 5);

  // Three sets, no match: 15 numbers played, (5/6)^15 = 0.065 is above 2.5 %, each side's half
  // of the level; (5/6)^21 = 0.022 is below it: 21 numbers, 4.2 sets, 5 draws of one set.
  const std::vector<history::Ticket> never{
      {1, "", numbersNoneOf(history, 237, 239), 237, std::nullopt}};
  options.tickets = never;
  const BacktestFigures few = runBacktest(history, options);
  EXPECT_FALSE(few.reach.reachable);
  EXPECT_EQ(drawsNeeded(few), 5);
  EXPECT_NE(few.verdict.find("would need about 5 draws"), std::string::npos) << few.verdict;
  EXPECT_NE(few.sentence.find("too few draws to judge"), std::string::npos) << few.sentence;
  EXPECT_EQ(few.summary, "Too few draws to judge (exact p " + stats::pValueText(few.fit.pValue) +
                             "): a difference this size would need about 5 draws.");
}

// Tickets that hold all thirty numbers once at some draws and twice at others: no draw's matches
// can vary, though the sets a draw differ.
TEST(BacktestVerdict, SaysSoWhenEveryDrawsTicketsHoldEveryNumberEqually) {
  const history::DrawHistory history = test_support::randomHistory(210, 4);
  std::vector<history::Ticket> tickets;
  for (int copy = 0; copy < 2; ++copy)
    for (std::uint8_t first = 1; first <= 26; first += 5)
      tickets.push_back(
          {static_cast<int>(tickets.size()) + 1,
           "",
           {first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
            static_cast<std::uint8_t>(first + 3), static_cast<std::uint8_t>(first + 4)},
           copy == 0 ? std::optional<int>() : std::optional<int>(209),
           std::nullopt});
  BacktestOptions options;
  options.rule = Rule::Tickets;
  options.tickets = tickets;
  const BacktestFigures f = runBacktest(history, options);
  EXPECT_EQ(f.sets, 6 * 210 + 6);
  EXPECT_TRUE(f.matchesFixed);
  EXPECT_EQ(f.verdict,
            "Nothing to test: at every draw its sets held each number equally often, so they "
            "matched the same count of numbers in all whatever was drawn (0.833 a set, chance's "
            "own).");
}

TEST(BacktestVerdict, KeepsTheSpanOnlyForTheRulesThatReadIt) {
  const history::DrawHistory history = test_support::randomHistory(220, 2);
  for (Rule rule : AllRules) {
    BacktestOptions options;
    options.rule = rule;
    options.drawsToTest = 5;
    EXPECT_EQ(runBacktest(history, options).span,
              readsSpan(rule) ? std::optional<int>(12) : std::nullopt)
        << ruleName(rule);
  }
}

}  // namespace
}  // namespace play
