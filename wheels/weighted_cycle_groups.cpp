#include "wheels/weighted_cycle_groups.h"

#include <algorithm>

namespace wheels {
namespace {

constexpr int MostFixedPoints = 4;
constexpr int Members = MostFixedPoints + 1;
constexpr int RunsOfEachMember = 2;
constexpr int ShortestExtraCycle = 13;
constexpr int MostExtraMembers = 2;

// Measured on 3-if-4 and 4-if-5 of 15 to 25 numbers (2 threads, 10 s, three seeds). The
// weighting in the orbits of one long cycle soon comes to an invariant wheel that the search in
// the whole space then shrinks: 4-if-5 of 16 numbers 149 tickets before, 126 now; of 17 numbers
// 203 before, 175 now; of 18 numbers 267 before, 223-255 now. Which member does best differs from
// design to design and from seed to seed (17: the cycle of 14; 16: of 14 or 15; 18: of 15 or 17),
// and a run of the weighting in one member's orbits stops coming closer after a few tens of
// millions of units, so the lane runs each member twice rather than one long. The annealing in
// the same orbits did no better than the search alone (16: 149), nor did the affine groups
// x -> ax + b of a prime field (order 34 to 171 over 18 and 19 numbers), two or three equal
// cycles, or the members started from the lower bound rather than the greedy size. With three
// of four numbers it is never worse than the annealing in the orbits: 19 numbers 58 before, 54
// now.
bool familyHelps(const WheelProblem& problem) {
  const Guarantee& guarantee = problem.guarantee;
  return !problem.restricted() && guarantee.match >= 3 && guarantee.drawn == guarantee.match + 1 &&
         problem.points - MostFixedPoints > TicketSize;
}

// The cycles of v, v - 1, ... points, down to v - 4 and on down to 13 where that adds at most two
// members (18 and 19 numbers). Measured on 4-if-5 (2 threads, 10 s, three seeds): of 19 numbers
// 287-294 tickets against 340 before, from the cycle of 13 or 14; of 18 numbers 223-255 as
// before; over 20 and 22 numbers the cycles of 13 to 16 more made the wheels no smaller (20:
// 425 as before, 60 s) or larger (22: 679 against 672, 60 s), so the members stay five there.
// 3-if-4 of 18 and 19 numbers is as before (43, 53).
int membersFor(int points) {
  const int downTo13 = points - ShortestExtraCycle + 1;
  return downTo13 <= Members + MostExtraMembers ? std::max(Members, downTo13) : Members;
}

}  // namespace

std::vector<PrescribedGroup> weightedCycleGroupsFor(const WheelProblem& problem, int lane) {
  std::vector<PrescribedGroup> groups;
  if (!familyHelps(problem) || lane % 2 == 1)
    return groups;
  const int members = membersFor(problem.points);
  for (int i = 0; i < members * RunsOfEachMember; ++i) {
    const int fixed = (lane / 2 + i) % members;
    groups.push_back({{longCycle(problem.points - fixed)}, InvariantMethod::Weighting, 0, 0});
  }
  return groups;
}

}  // namespace wheels
