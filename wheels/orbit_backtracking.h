#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheels/drawn_set_orbits.h"
#include "wheels/invariant_search.h"
#include "wheels/permutation_group.h"
#include "wheels/random_source.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// The search by backtracking for a wheel that a prescribed group maps to itself, where the match
// is of all the drawn numbers (match == drawn: a covering design). Such a wheel of at most B
// tickets is a choice of whole orbits of tickets, B tickets or fewer in all, that covers every
// orbit of drawn sets (the reduction of Kramer and Mesner). The search goes depth first: it takes
// the uncovered orbit of drawn sets that the fewest usable ticket orbits cover, and tries each of
// those, the least wasteful for its size first. Two counting bounds cut a branch:
// - each ticket covers binomial(5, match) drawn sets, so the coverings beyond one for each set
//   can be no more than binomial(5, match) B - binomial(points, match) in all;
// - the tickets through a point, less that point, guarantee a match of one fewer on the other
//   points, so each point is on at least Schönheim's bound of that smaller wheel, and on as many
//   more tickets as its uncovered sets need (binomial(4, match - 1) on each); every ticket adds 5
//   to the points' total.
// How long such a search takes depends a great deal on the order of its choices (a heavy tail),
// so it begins again with a new random order among equals after a number of choices that
// follows Luby's sequence (Luby, Sinclair and Zuckerman, 1993). An attempt that ends before its
// limit has searched every choice: no invariant wheel of B tickets exists. The search begins at
// the B it is given; each wheel found lowers B by one, each proof that none exists raises it by
// one, and it stops when the two meet.
class OrbitBacktracking final : public InvariantSearch {
 public:
  OrbitBacktracking(const WheelProblem& problem, const PermutationGroup& group, int tickets,
                    std::uint64_t seed);

  void run(std::int64_t work) override;

  const std::vector<PointSet>& best() const override { return best_; }
  // No partial wheel is kept: the closest is the best.
  const std::vector<PointSet>& closest() const override { return best_; }
  // Whether the search is over: every invariant wheel smaller than the best is shown impossible.
  bool finished() const override { return finished_; }

 private:
  struct TicketOrbit {
    PointSet representative;
    std::int32_t size;
    // The orbits of drawn sets that its tickets cover.
    std::vector<std::int32_t> drawnOrbits;
    // By orbit of points: how many of its tickets hold that orbit's first point.
    std::vector<std::int32_t> throughPoint;
  };
  struct Choice {
    std::int32_t order;
    std::uint32_t tieBreak;
    std::int32_t ticketOrbit;
    std::int32_t waste;
  };
  // One level of the search: its choices in the order tried, and the drawn orbits that the one
  // being tried covered first.
  struct Level {
    std::vector<Choice> choices;
    std::size_t next = 0;
    std::vector<std::int32_t> newlyCovered;
  };

  void classifyPoints(const PermutationGroup& group);
  void classifyTickets(const PermutationGroup& group);
  void beginAttempt();
  void step();
  Level expand();
  std::optional<Choice> usableChoice(std::size_t ticketOrbit);
  std::int32_t branchOrbit() const;
  void apply(const Choice& choice, Level& level);
  void undo(const Choice& choice, const Level& level);
  void keepWheel();
  void provedImpossible();
  void seek(int tickets);
  std::int32_t& setsThrough(std::int32_t drawnOrbit, std::size_t pointOrbit) {
    return setsThroughPoint_[static_cast<std::size_t>(drawnOrbit) * pointOrbits_.size() +
                             pointOrbit];
  }

  WheelProblem problem_;
  PermutationGroup group_;
  RandomSource random_;
  DrawnSetOrbits drawnOrbits_;
  // The orbits of points: the first point and the size of each.
  std::vector<int> pointOrbits_;
  std::vector<std::int32_t> pointOrbitSize_;
  // By drawn orbit and orbit of points: how many of its sets hold that orbit's first point.
  std::vector<std::int32_t> setsThroughPoint_;
  std::vector<TicketOrbit> ticketOrbits_;
  std::int32_t setsPerTicket_ = 0;
  std::int32_t setsPerTicketAtPoint_ = 0;
  std::int32_t ticketsThroughEachPoint_ = 0;

  // The wheel sought: at most tickets_ tickets; none of impossibleUpTo_ tickets or fewer exists.
  int tickets_ = 0;
  int impossibleUpTo_ = 0;
  bool finished_ = false;
  std::int64_t attempt_ = 0;
  std::int64_t choicesLeft_ = 0;
  // The state of the current attempt.
  std::vector<Level> levels_;
  std::vector<char> covered_;
  int uncoveredOrbits_ = 0;
  std::vector<std::int32_t> uncoveredThroughPoint_;
  std::vector<std::int32_t> ticketsThroughPoint_;
  std::vector<std::int32_t> chosen_;
  int ticketsLeft_ = 0;
  std::int64_t slack_ = 0;
  // Scratch for expand(): by orbit of points, the sets through it left uncovered by a choice; by
  // drawn orbit, how many usable ticket orbits cover it.
  std::vector<std::int32_t> uncoveredAfter_;
  std::vector<std::int32_t> usableCount_;

  std::vector<PointSet> best_;
  std::int64_t work_ = 0;
};

}  // namespace wheels
