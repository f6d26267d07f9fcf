#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wheels/best_at_random.h"
#include "wheels/index_list.h"
#include "wheels/random_source.h"
#include "wheels/wheel_problem.h"
#include "wheels/wheel_targets.h"

namespace wheels {

// How the search in the whole space takes its steps (see WheelSearch).
enum class WholeSpaceMethod { Annealing, Weighting };

// The search for a small wheel: a greedy start, then a local search on the drawn sets that no
// ticket covers. The search keeps a fixed number of tickets. Each step takes an uncovered set at
// random and changes one number of a ticket that holds one number too few of it into one of the
// set's, so that the set is covered. Once every set is covered the wheel is kept, the ticket that
// alone covers the fewest sets (the least weight of them) is dropped, and the search goes on one
// ticket smaller. A search that finds no cover for a while begins again from a new greedy wheel
// (or from the wheel it was given).
//
// Annealing, as Nurmela and Östergård describe for covering designs ("Upper bounds for covering
// designs by simulated annealing", 1993): its cost is the number of drawn sets left uncovered; a
// step tries one such change at random and makes it when it uncovers no more sets than it
// covers, else with the probability exp(-increase / temperature).
//
// Weighting, after the weighting local searches for set covering (the uncovered sets as weighted
// constraints, e.g. Gao, Weise and Li, "An efficient local search heuristic with row weighting
// for the unicost set covering problem", 2015): every drawn set has a weight, 1 at first, and the
// cost is the weight of the uncovered ones. A step weighs every change of every ticket that
// would cover the chosen set and makes the best (not one that puts back a number the ticket lost
// in the last few steps); when none lowers the cost, every uncovered set weighs one more, so that
// the sets the search keeps leaving uncovered come to outweigh those that hold it where it is.
// (weighted_step.cpp)
//
// Each ticket and drawn set is a bit mask. Each drawn set keeps how many tickets cover it, and
// each set of match - 1 points the tickets that hold it, so that a step finds its tickets without
// looking at the others and a change visits only the drawn sets whose cover it changes. The
// search is a function of the problem and the seed: the same calls give the same wheels.
//
// With key points or a ticket rule (WheelTargets) it covers only the needed drawn sets and makes
// only allowed tickets: the keys never leave a ticket, and a change to a ticket the rule refuses
// is not made. With a budget of B tickets it goes no smaller than B and, until B tickets cover
// everything, keeps the B tickets that left the fewest sets uncovered.
class WheelSearch {
 public:
  WheelSearch(const WheelProblem& problem, std::uint64_t seed);
  // Starts from the given tickets instead, with greedy tickets added for any set they miss; a
  // search that begins again begins from them again. A budget of 0 is none.
  WheelSearch(const WheelProblem& problem, std::uint64_t seed, const std::vector<PointSet>& start,
              int budget = 0, WholeSpaceMethod method = WholeSpaceMethod::Annealing);

  // Searches for about `work` units (one unit: one drawn set visited), or until it holds a
  // wheel of `target` tickets or fewer (at least 1).
  void run(std::int64_t work, int target);

  // The smallest wheel found (the greedy one until the search betters it); with a budget, until
  // one of at most that many tickets is found, the budget's tickets that leave fewest uncovered.
  const std::vector<PointSet>& best() const { return withinBudget() ? best_ : partial_; }
  int bestSize() const { return static_cast<int>(best().size()); }
  // The needed drawn sets that best() leaves uncovered (0 but for a budget too small).
  std::int64_t bestUncovered() const { return withinBudget() ? 0 : partialUncovered_; }
  std::int64_t steps() const { return steps_; }
  // Whether what the search keeps up to date step by step (each drawn set's count of covering
  // tickets, the uncovered list, the tickets that hold each part, and the weighting's tables)
  // equals a count from the tickets alone. A check for tests: it visits every set and ticket.
  bool tablesAgreeWithARecount() const;

 private:
  struct Change {
    int ticket = -1;
    int out = 0;  // the point that leaves the ticket
    int in = 0;   // the point that joins it
  };

  bool withinBudget() const { return budget_ == 0 || static_cast<int>(best_.size()) <= budget_; }
  void keepIfBest();
  void keepPartialIfBest();
  void shrinkToBudget();
  bool allowedChange(int ticket, int out, int in) const;
  void addTicket(PointSet ticket);
  void dropTicket(int index);
  void begin();
  void buildGreedyWheel();
  PointSet greedyTicketThrough(int drawnSet);
  void step();
  void annealingStep();
  void weightingStep();
  // A weighting step's weighing of the changes of one ticket towards the target set: what each
  // change of an `out` for an `in` gains, by the joined parts or by the uncovered sets.
  using ChangeGains = std::array<std::array<std::int64_t, TicketSize>, TicketSize>;
  // The changes a step weighs, the best of them chosen at random among equals.
  using WeighedChanges = BestAtRandom<std::int64_t, Change>;
  void weighTicket(int index, PointSet target, WeighedChanges& changes);
  void addJoinedGains(int index, PointSet outs, PointSet ins, ChangeGains& gain);
  void addUncoveredGains(PointSet ticket, PointSet outs, PointSet ins, ChangeGains& gain);
  void weighUncovered();
  // Weighting's bookkeeping: the ticket that alone covers a set, and the weight each ticket
  // would lose with each of its points.
  void noteCover(int drawnSet, int index, bool covering);
  void recountLoss(int index);
  void addLoss(int index, int drawnSet, std::int64_t sign);
  void moveLoss(int from, int to);
  std::int64_t keptWhenJoining(int index, int out, int in);
  bool weightingTablesAgreeWithARecount() const;
  std::int64_t weightOf(int drawnSet) const {
    return weight_.empty() ? 1 : weight_[static_cast<std::size_t>(drawnSet)];
  }
  void apply(const Change& change);
  Change changeTowards(PointSet target);
  int randomPointOf(PointSet set);
  void keepWheelAndShrink();
  bool stalled() const;
  void startAgain();
  int cheapestTicketToDrop();
  void setTemperature();
  void cover(int drawnSet, int index);
  void uncover(int drawnSet, int index);
  void hold(PointSet ticket, int index);
  void release(int index);
  void buildTables(std::size_t sets);
  // Calls f(rank) for each part of match - 1 points of the drawn set of rank `set`.
  template <typename F>
  void forEachPartOfSet(int set, F&& f);

  // Calls f(leaving, joining) with the ranks of the drawn sets that the ticket at `index` stops
  // covering and starts covering when `out` leaves it for `in`: those that meet the ticket's
  // other four points in match - 1 and hold `out` (or `in`), the rest from outside the ticket.
  template <typename F>
  void forEachChangedSet(int index, int out, int in, F&& f);

  // A ticket's parts of match - 1 points (at most C(5, 2)) and their ranks.
  struct TicketParts {
    std::array<PointSet, 10> points{};
    std::array<std::int32_t, 10> rank{};
    int count = 0;
  };
  // The largest match for which a drawn set of match points has the tables below (a table of
  // 4060 parts by 30 points at most).
  static constexpr int MaxTableMatch = 4;

  WheelProblem problem_;
  WholeSpaceMethod method_;
  WheelTargets targets_;
  int budget_;
  int match_;
  int drawn_;
  PointSet all_;
  RandomSource random_;
  std::vector<PointSet> setPoints_;  // by rank
  std::vector<std::int32_t> coverCount_;
  IndexList uncovered_;
  std::vector<PointSet> tickets_;
  // By the rank of a set of match - 1 points, the tickets that hold it.
  std::vector<std::vector<std::int32_t>> holders_;
  // By ticket index, its parts.
  std::vector<TicketParts> ticketParts_;
  // When every drawn set has match points, so that a change of a ticket changes the sets of one
  // of its parts with `out` or `in`: by part rank * points + point, the rank of the drawn set of
  // the part and the point (empty otherwise); and by drawn set, the ranks of its parts.
  std::vector<std::int32_t> joined_;
  std::vector<std::int32_t> setParts_;
  int partsPerSet_ = 0;
  // The chance of making a change that uncovers 1, 2, ... sets more than it covers.
  std::array<double, 16> acceptance_{};
  // Weighting only: by drawn set its weight and the exclusive-or of the indices of the tickets
  // that cover it (the one ticket, where one does); by ticket and the place of a point in it,
  // the weight of the sets the ticket alone covers with exactly `match` of its points, that
  // point among them (the weight lost when the point leaves, but for what keptWhenJoining
  // gives back); the point the ticket last lost and the step until which it may not come back.
  std::vector<std::int64_t> weight_;
  std::vector<std::int32_t> coverers_;
  std::vector<std::array<std::int64_t, TicketSize>> lossByPlace_;
  std::vector<std::int32_t> lastOut_;
  std::vector<std::int64_t> tabuUntil_;
  std::vector<PointSet> start_;  // the tickets it was given to begin with
  std::vector<PointSet> best_;
  std::vector<PointSet> partial_;  // with a budget: its tickets that leave fewest uncovered
  std::int64_t partialUncovered_ = 0;
  std::int64_t steps_ = 0;
  std::int64_t work_ = 0;
  // The work done when the search last began from a greedy wheel, and when it last found a cover.
  std::int64_t startedAt_ = 0;
  std::int64_t coveredAt_ = 0;
};

template <typename F>
void WheelSearch::forEachPartOfSet(int set, F&& f) {
  if (!setParts_.empty()) {
    const std::int32_t* part = &setParts_[static_cast<std::size_t>(set * partsPerSet_)];
    for (int i = 0; i < partsPerSet_; ++i)
      f(part[i]);
    return;
  }
  forEachSubset(setPoints_[static_cast<std::size_t>(set)], match_ - 1,
                [&](PointSet part) { f(rankOf(part)); });
}

}  // namespace wheels
