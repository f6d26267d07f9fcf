#include "wheels/permutation_group.h"

#include <algorithm>
#include <bit>

namespace wheels {
Permutation identityPermutation() {
  Permutation p{};
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = static_cast<std::int8_t>(i);
  return p;
}

namespace {

// The permutation "first a, then b".
Permutation compose(const Permutation& a, const Permutation& b) {
  Permutation p{};
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = b[static_cast<std::size_t>(a[i])];
  return p;
}

}  // namespace

Permutation permutationOfCycles(const std::vector<std::vector<int>>& cycles) {
  Permutation p = identityPermutation();
  for (const std::vector<int>& cycle : cycles)
    for (std::size_t i = 0; i < cycle.size(); ++i)
      p[static_cast<std::size_t>(cycle[i])] =
          static_cast<std::int8_t>(cycle[(i + 1) % cycle.size()]);
  return p;
}

Permutation permutationOfCycleLengths(const std::vector<int>& cycleLengths) {
  std::vector<std::vector<int>> cycles;
  int first = 0;
  for (int length : cycleLengths) {
    cycles.emplace_back();
    for (int i = 0; i < length; ++i)
      cycles.back().push_back(first + i);
    first += length;
  }
  return permutationOfCycles(cycles);
}

Permutation longCycle(int length) {
  return permutationOfCycleLengths({length});
}

PermutationGroup::PermutationGroup(const std::vector<Permutation>& generators) {
  // Every product of generators: the closure, found breadth first from the identity.
  elements_.push_back(identityPermutation());
  for (std::size_t next = 0; next < elements_.size(); ++next)
    for (const Permutation& generator : generators) {
      const Permutation product = compose(elements_[next], generator);
      if (std::find(elements_.begin(), elements_.end(), product) == elements_.end())
        elements_.push_back(product);
    }
}

PermutationGroup PermutationGroup::cyclic(const std::vector<int>& cycleLengths) {
  return PermutationGroup({permutationOfCycleLengths(cycleLengths)});
}

PointSet PermutationGroup::image(PointSet set, int element) const {
  const Permutation& p = elements_[static_cast<std::size_t>(element)];
  PointSet result = 0;
  for (; set != 0; set &= set - 1)
    result |= PointSet{1} << p[static_cast<std::size_t>(std::countr_zero(set))];
  return result;
}

std::vector<PointSet> PermutationGroup::orbitOf(PointSet set) const {
  std::vector<PointSet> orbit;
  for (int g = 0; g < order(); ++g) {
    const PointSet next = image(set, g);
    if (std::find(orbit.begin(), orbit.end(), next) == orbit.end())
      orbit.push_back(next);
  }
  return orbit;
}

}  // namespace wheels
