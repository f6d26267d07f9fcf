#pragma once

#include <vector>

#include "wheels/prescribed_groups.h"
#include "wheels/wheel_problem.h"

namespace wheels {

// The groups search `lane` tries for a match of four of four numbers (covering designs C(v,5,4)),
// each from the size of the greedy wheel: on the even lanes one cycle of all the points but one
// and two equal cycles of (v - 1) / 2 points (one or two fixed points); on the odd lanes two
// equal cycles of one point fewer each (three or four fixed) and one cycle of all the points but
// two. Empty where they do not serve the problem (another guarantee, keys or a filter, too few
// numbers).
std::vector<PrescribedGroup> fourOfFourGroups(const WheelProblem& problem, int lane);

}  // namespace wheels
