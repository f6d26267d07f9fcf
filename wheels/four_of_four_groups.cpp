#include "wheels/four_of_four_groups.h"

namespace wheels {
namespace {

// Measured over 13 to 20, 24, 27 and 30 numbers (2 threads, 10 s, 60 s where the wheel holds
// over 300 tickets): from 15 numbers on the groups gave smaller wheels than the search alone (16
// numbers the record 404 against 415, 17 numbers 492 against 527, 30 numbers 6003 against 6140);
// over 13 and 14 numbers, where the search alone comes within a ticket or three of the records,
// none smaller (159 and 232 against 158 and 232).
constexpr int FewestPoints = 15;

// Searched by the weighting in the orbits, which did as well as the annealing there or better on
// every size measured (15 numbers 298 against 301, 17 numbers 492 against 511, 18 numbers 676
// against 680, 24 numbers 2346 against 2382).
PrescribedGroup cycles(const std::vector<int>& lengths) {
  return {{permutationOfCycleLengths(lengths)}, InvariantMethod::Weighting, 0, 0};
}

}  // namespace

std::vector<PrescribedGroup> fourOfFourGroups(const WheelProblem& problem, int lane) {
  const int v = problem.points;
  if (problem.restricted() || problem.guarantee.match != 4 || problem.guarantee.drawn != 4 ||
      v < FewestPoints)
    return {};
  // Which member does best differs from design to design (orbits alone, 40 M units: 15 numbers
  // 301 from two cycles of 7, 17 numbers 497 from two cycles of 7 with three fixed points, 18
  // numbers 680 from a cycle of 17, 19 numbers 846 from two cycles of 9), and the search in the
  // whole space alone never did better here, so the odd lanes take groups too: the even lanes
  // the long cycle and the two longest equal cycles, the odd lanes the next ones. Each starts
  // from the greedy wheel's size: from the lower bound, the orbits never cover and the wheel
  // closest to covering, completed, is larger than the greedy one.
  const int half = (v - 1) / 2;
  if (lane % 2 == 0)
    return {cycles({v - 1}), cycles({half, half})};
  return {cycles({half - 1, half - 1}), cycles({v - 2})};
}

}  // namespace wheels
