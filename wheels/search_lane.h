#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wheels/invariant_search.h"
#include "wheels/prescribed_groups.h"
#include "wheels/wheel_construction.h"
#include "wheels/wheel_search.h"

namespace wheels {

// One of the independent searches the runner runs. Where the problem has prescribed groups, it
// searches first among the wheels each of them maps to themselves in turn (OrbitSearch or
// OrbitBacktracking, as the group's method says), then goes on in the whole space (WheelSearch)
// from the best of what they found; else it runs WheelSearch alone. The search in the whole
// space takes the method that suits the problem (WholeSpaceMethod). Every choice depends on the
// work done, never on time, so that a lane is a function of its seed.
class SearchLane {
 public:
  // A budget of 0 is none (see WheelSearch); prescribed groups are used only without one. With
  // `construct` (where a construction serves the problem: constructionFor), the lane first builds
  // that wheel and goes on in the whole space from there.
  SearchLane(const WheelProblem& problem, std::uint64_t seed,
             const std::vector<PrescribedGroup>& prescribed, int budget = 0,
             bool construct = false);

  // Searches for about `work` units, or until it holds a wheel of `target` tickets or fewer.
  void run(std::int64_t work, int target);

  int bestSize() const;
  const std::vector<PointSet>& best() const;
  // The needed drawn sets best() leaves uncovered: 0 but for a budget too small.
  std::int64_t bestUncovered() const;

 private:
  void startGroup();
  void offerStart(const std::vector<PointSet>& tickets);
  void leaveTheGroup();
  void leaveTheOrbits();

  WheelProblem problem_;
  std::uint64_t seed_;
  std::vector<PrescribedGroup> prescribed_;
  // The group being searched (an index into prescribed_) and its search, with the work it has
  // had so far.
  std::size_t group_ = 0;
  std::unique_ptr<InvariantSearch> orbits_;
  std::int64_t orbitWork_ = 0;
  // What the groups searched so far gave: the smallest invariant wheel, and the start they offer
  // the search in the whole space (the smallest wheel once completed greedily).
  std::vector<PointSet> bestInvariant_;
  std::unique_ptr<WheelSearch> bestStart_;
  std::unique_ptr<WheelConstruction> construction_;
  std::unique_ptr<WheelSearch> search_;
};

}  // namespace wheels
