#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wheels/point_sets.h"

namespace wheels {

// A permutation of the points 0..MaxPoints-1: the image of each point.
using Permutation = std::array<std::int8_t, MaxPoints>;

// The permutation that fixes every point.
Permutation identityPermutation();

// The permutation with these cycles (each a list of points, each point mapped to the next, the
// last to the first); the points of no cycle are fixed.
Permutation permutationOfCycles(const std::vector<std::vector<int>>& cycles);

// The one cycle 0 -> 1 -> ... -> length - 1 -> 0; the points after it are fixed.
Permutation longCycle(int length);
// The permutation whose cycles have the given lengths, on consecutive points from 0 (cycles
// {0..l0-1}, {l0..l0+l1-1}, ...); the points after them are fixed.
Permutation permutationOfCycleLengths(const std::vector<int>& cycleLengths);

// A group of permutations of the points, kept as the list of all its elements (the groups a
// wheel search prescribes have a few hundred elements at most), the identity first.
class PermutationGroup {
 public:
  // The group the generators make.
  explicit PermutationGroup(const std::vector<Permutation>& generators);

  // The cyclic group of permutationOfCycleLengths(cycleLengths).
  static PermutationGroup cyclic(const std::vector<int>& cycleLengths);

  int order() const { return static_cast<int>(elements_.size()); }

  // The image of a set of points under the element of that index.
  PointSet image(PointSet set, int element) const;

  // The distinct images of a set under the group, the set itself first.
  std::vector<PointSet> orbitOf(PointSet set) const;

 private:
  std::vector<Permutation> elements_;
};

}  // namespace wheels
