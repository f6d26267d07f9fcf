#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "wheels/drawn_set_orbits.h"
#include "wheels/index_list.h"
#include "wheels/invariant_search.h"
#include "wheels/permutation_group.h"
#include "wheels/random_source.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// The search for a wheel that a prescribed group of permutations maps to itself: the wheel is a
// union of orbits of tickets, so the search chooses only one ticket of each orbit, and the drawn
// sets fall into orbits that are covered or not as a whole. Many of the smallest known covering
// designs are of this kind; the search space is smaller by the order of the group, and an
// invariant wheel is a good start for the search in the whole space (WheelSearch).
//
// A step takes an uncovered orbit of drawn sets, a ticket of the wheel that holds one number too
// few of its first set, and changes one of that ticket's other numbers into one of the set's,
// which replaces the whole orbit of the ticket by the orbit of the changed one (of the same
// size). Once every set is covered the wheel is kept, the orbit whose loss uncovers fewest sets is
// dropped, and the search goes on with fewer tickets. The steps are those of WheelSearch's two
// methods, in the space of orbits:
// - Annealing: the cost is the number of drawn sets left uncovered (each orbit of drawn sets
//   counted by its size); one such change at random, made as the temperature allows.
// - Weighting: each orbit of drawn sets has a weight, 1 at first, and the cost is the weight of
//   the uncovered ones times their size; the step weighs every change of every ticket that would
//   cover the chosen set and makes the best (not one that brings an orbit of tickets back to what
//   it was in the last few steps); when none lowers the cost, every uncovered orbit weighs one
//   more. (orbit_weighted_step.cpp)
enum class OrbitStep { Annealing, Weighting };

class OrbitSearch final : public InvariantSearch {
 public:
  // Starts from a random invariant wheel of `tickets` tickets or just fewer (whole orbits).
  OrbitSearch(const WheelProblem& problem, const PermutationGroup& group, int tickets,
              std::uint64_t seed, OrbitStep method = OrbitStep::Annealing);

  void run(std::int64_t work) override;

  const std::vector<PointSet>& best() const override { return best_; }
  std::int64_t uncoveredSets() const { return uncoveredSets_; }
  // The wheel of the current size that left the fewest sets uncovered.
  const std::vector<PointSet>& closest() const override { return closest_; }
  // Whether what the search keeps up to date step by step (each orbit of drawn sets' count of
  // covering tickets, the uncovered list and its size and weight, the tickets that hold each part,
  // each orbit's tickets) equals a count from the representatives alone. A check for tests.
  bool tablesAgreeWithARecount() const;

 private:
  void clearWheel();
  void buildRandomWheel(int tickets);
  PointSet randomTicketWithOrbit(int size, const std::vector<PointSet>& shortOrbits);
  void addOrbit(PointSet representative);
  void expandOrbit(int orbit);
  void hold(int place);
  void release(int place);
  std::size_t ticketTowards(PointSet target);
  // A change of an orbit of tickets: the ticket whose orbit takes its place.
  struct Change {
    int orbit = -1;
    PointSet changed = 0;
  };
  PointSet randomTarget();
  // One ticket that holds most of the target's points, one of its other points changed into
  // one of the target's, at random.
  Change randomChangeTowards(PointSet target);
  void step();
  void annealingStep();
  void weightingStep();
  // Of an orbit of tickets, the weight of the uncovered sets when `changed` takes the place of
  // its tickets (the orbit taken out of the wheel when this is called).
  std::int64_t uncoveredWeightWith(PointSet changed, int length);
  void replaceOrbit(int orbit, PointSet changed);
  void keepIfClosest();
  void weighUncovered();
  // The least of a ticket's images, the same for every ticket of its orbit.
  PointSet orbitKey(PointSet ticket) const;
  void change(PointSet ticket, int amount);
  void cover(int drawnOrbit);
  void uncover(int drawnOrbit);
  int orbitSize(PointSet ticket) const;
  int randomPointOf(PointSet set);
  void keepWheelAndShrink();

  WheelProblem problem_;
  PermutationGroup group_;
  OrbitStep method_;
  PointSet all_;
  RandomSource random_;
  DrawnSetOrbits drawnOrbits_;
  // Per orbit of drawn sets, the sum over its sets of the tickets that cover each: the orbit is
  // covered when it is above 0.
  std::vector<std::int32_t> coverCount_;
  IndexList uncovered_;
  std::int64_t uncoveredSets_ = 0;
  // Weighting only: by orbit of drawn sets its weight, and the weight of the uncovered ones (each
  // times its size); by orbit of tickets the key of the orbit it last left and the step until
  // which it may not go back to it.
  std::vector<std::int64_t> weight_;
  std::int64_t uncoveredWeight_ = 0;
  std::vector<PointSet> leftOrbit_;
  std::vector<std::int64_t> tabuUntil_;
  std::int64_t steps_ = 0;
  // The wheel: one ticket of each of its orbits, and all the tickets of each orbit kept together
  // (those of orbit i from orbitStart_[i], orbitLength_[i] of them).
  std::vector<PointSet> representatives_;
  std::vector<std::int32_t> orbitStart_;
  std::vector<std::int32_t> orbitLength_;
  std::vector<PointSet> tickets_;
  std::vector<std::int32_t> orbitOfTicket_;
  // By the rank of a set of match - 1 points, the tickets (places in tickets_) that hold it.
  std::vector<std::vector<std::int32_t>> holders_;
  std::vector<PointSet> best_;
  std::vector<PointSet> closest_;
  std::int64_t closestUncovered_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t work_ = 0;
};

}  // namespace wheels
