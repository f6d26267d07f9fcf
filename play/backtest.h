#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/tickets.h"
#include "play/rules.h"
#include "stats/binomial_reach.h"
#include "stats/match_statistics.h"

namespace play {

// What the rule chose for one draw and how each set matched it.
struct TracedDraw {
  int draw = 0;
  std::vector<history::Draw> sets;
  std::vector<int> matches;
};

struct BacktestOptions {
  Rule rule = Rule::Hot;
  int drawsToTest = 3;     // the span the rules read: 1..5 for 208, 104, 52, 24, 12 draws
  int from = -1;           // the first draw tested; -1: defaultFrom(rule)
  int to = -1;             // the last draw tested; -1: the newest
  int sets = 1;            // sets chosen a draw (the tickets rule plays every ticket played for it)
  std::uint32_t seed = 1;  // the random rule's generator
  std::span<const history::Ticket> tickets;  // the tickets rule's
  // Called with what the rule chose at each draw, as soon as it is matched (nothing is kept, so
  // that the memory does not grow with the draws and the sets).
  std::function<void(const TracedDraw&)> onDraw;
};

// The first draw a rule can be tested on by default: 208 for the rules that read the recent
// table (the 208 draws before the draw), 0 for random and tickets.
int defaultFrom(Rule rule);

struct BacktestFigures {
  Rule rule = Rule::Hot;
  std::optional<int> span;  // the span length the rule read; none for a rule that reads none
  int from = 0;             // the draws tested: from..to
  int to = -1;
  int draws = 0;                          // the draws for which the rule chose a set
  int sets = 0;                           // sets matched against a draw, over all draws
  std::array<std::int64_t, 6> matches{};  // entry k: the sets that matched their draw in k numbers
  std::array<double, 6> expected{};       // the same under a fair draw: sets x P(k)
  // Every draw's sets held each number equally often (six ranked sets hold all thirty once), so
  // their matches in all were the same whatever was drawn: there is nothing to test.
  bool matchesFixed = false;
  stats::MeanMatches meanMatches;
  // The chi-square of the pooled classes, or the exact test when it would have no degree of
  // freedom left (a few sets).
  stats::GoodnessOfFit fit;
  // The numbers played (5 a set) as trials that the draw holds: whether a mean as far from
  // chance's as this one, in its direction, could be told from chance with so few sets, and how
  // many numbers played the same mean would need.
  stats::BinomialReach reach;
  std::string verdict;   // the figures' verdict, one sentence
  std::string sentence;  // what it means for a player, one plain sentence
  std::string summary;   // the verdict in one short sentence, beside the figures
};

// Walks forward through the history: for every draw t from `from` on, the rule chooses its sets
// from the draws before t alone (as the views showed them then), and each set is matched with
// draw t, up to the last draw `to`. Throws std::invalid_argument for a start the rule cannot be
// tested from, or a last draw that the history does not hold or that comes before the first.
BacktestFigures runBacktest(const history::DrawHistory& history, const BacktestOptions& options);

}  // namespace play
