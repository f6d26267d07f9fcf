#pragma once

#include <cstdint>
#include <vector>

#include "wheels/point_sets.h"

namespace wheels {

// A search among the wheels that a prescribed group maps to themselves, as a search lane runs
// it before it goes on in the whole space: by annealing (OrbitSearch) or by backtracking
// (OrbitBacktracking).
class InvariantSearch {
 public:
  virtual ~InvariantSearch() = default;

  // Searches for about `work` units, each of about the same cost in every search (one drawn set
  // visited, or one orbit of tickets weighed).
  virtual void run(std::int64_t work) = 0;

  // The smallest invariant wheel found, every ticket of it; empty until one covers every set.
  virtual const std::vector<PointSet>& best() const = 0;
  // The wheel the search in the whole space is best begun from when none covers: the one that
  // came closest to covering, or empty for none.
  virtual const std::vector<PointSet>& closest() const = 0;
  // Whether the search has nothing more to find (a complete search that has shown every smaller
  // invariant wheel impossible); a lane then leaves the group at once.
  virtual bool finished() const { return false; }
};

}  // namespace wheels
