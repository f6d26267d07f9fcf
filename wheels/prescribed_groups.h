#pragma once

#include <cstdint>
#include <vector>

#include "wheels/permutation_group.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// How a lane searches among the wheels a prescribed group maps to themselves: OrbitSearch with
// either of its steps, or OrbitBacktracking.
enum class InvariantMethod { Annealing, Weighting, Backtracking };

// A group to prescribe for a problem's wheels: its generators, the method of the search in its
// orbits, the number of tickets that search starts from (0: as many as the lane's greedy wheel)
// and the work it may spend there before the lane goes on (0: a share of the time the runner
// allows the orbits, which it sets).
struct PrescribedGroup {
  std::vector<Permutation> generators;
  InvariantMethod method = InvariantMethod::Annealing;
  int startTickets = 0;
  std::int64_t orbitWork = 0;
};

// The groups search `lane` (0, 1, ...) tries for this problem, one after the other, from the
// family the program tries on every problem of its kind. Where a ticket must hold fewer of the
// drawn numbers than are drawn, those of weightedCycleGroupsFor; for 3-if-3, first the affine
// groups of the fields of as many points or up to four fewer that have few orbits
// (field_groups.h), searched completely, then one cycle of all the points but one to four, which
// stay fixed, searched by annealing: the even lanes take them, two cycles each, in turn, then the
// cycle of all the points; the odd
// lanes take none, so that where no group helps half the searches still go on as fast as the
// search alone. Empty where the family does not help (the orbit phase would only take time).
// For four of four: fourOfFourGroups, on every lane.
std::vector<PrescribedGroup> prescribedGroupsFor(const WheelProblem& problem, int lane);

}  // namespace wheels
