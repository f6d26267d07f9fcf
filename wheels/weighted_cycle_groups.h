#pragma once

#include <vector>

#include "wheels/prescribed_groups.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// The groups a lane tries where a ticket must hold fewer of the drawn numbers than are drawn
// (3-if-4 and 4-if-5, on 10 numbers or more, without keys or a filter): one long cycle of all the
// points but none to four, which stay fixed, searched by the weighting in its orbits. The even
// lanes take every member twice (each time from a seed of its own), all from as many tickets as
// the greedy wheel holds, starting at a member of their own; the odd lanes take none. Empty for
// the other problems.
std::vector<PrescribedGroup> weightedCycleGroupsFor(const WheelProblem& problem, int lane);

}  // namespace wheels
