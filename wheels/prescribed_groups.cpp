#include "wheels/prescribed_groups.h"

#include "wheels/field_groups.h"
#include "wheels/four_of_four_groups.h"
#include "wheels/weighted_cycle_groups.h"
#include "wheels/wheel_bounds.h"

namespace wheels {
namespace {

// The fixed points of the family's members, in the order the lanes take them.
constexpr int FewestFixedPoints = 1;
constexpr int MostFixedPoints = 4;

// Whether the family helps: measured over the covering designs of three numbers. Of the cyclic
// groups tried (one to ten cycles of 2 to 29 points, the rest fixed), the products of two cyclic
// groups on a grid and the affine groups x -> ax + b of a prime field, one long cycle with one to
// four fixed points did best: the annealing in its orbits soon comes close to an invariant
// covering, and the search in the whole space finishes it. It brings C(20,5,3) from 139 to 133 in
// a second; which member does best differs from design to design (C(25,5,3): 23 points in the
// cycle, C(30,5,3): 28), so the lanes try several.
bool familyHelps(const WheelProblem& problem) {
  return !problem.restricted() && problem.guarantee.match == 3 && problem.guarantee.drawn == 3 &&
         problem.points - MostFixedPoints > TicketSize;
}

// The affine groups of a field F_q on q of the points, the others fixed, searched completely
// (OrbitBacktracking from the lower bound up), before the cycles. Those of at
// least LeastAffineOrder per point have few enough orbits that the search proves the smallest
// invariant wheel in a fraction of its work; each gets AffineWork, so that the few that do not
// finish cost the lane little. Such a wheel is seldom small itself, but the search in the whole
// space begun from the smallest of them falls into a far better region than from a greedy one:
// C(19,5,3), with x -> a x^s + b of F_16 (3 points fixed), from 116 to its best known 108 in
// about a second in four runs of four, where without it three seeds of four stay at 116-118.
constexpr int LeastAffineOrder = 3;
constexpr std::int64_t AffineWork = 2'000'000;

void addAffineGroups(const WheelProblem& problem, std::vector<PrescribedGroup>& groups) {
  for (int q = problem.points - MostFixedPoints; q <= problem.points; ++q)
    for (const AffineGroupOfField& member : affineGroupsOfField(q))
      if (member.order() >= LeastAffineOrder * problem.points)
        groups.push_back({affineGenerators(member), InvariantMethod::Backtracking,
                          lowerBound(problem), AffineWork});
}

}  // namespace

std::vector<PrescribedGroup> prescribedGroupsFor(const WheelProblem& problem, int lane) {
  if (problem.guarantee.match < problem.guarantee.drawn)
    return weightedCycleGroupsFor(problem, lane);
  if (problem.guarantee.match == 4 && problem.guarantee.drawn == 4)
    return fourOfFourGroups(problem, lane);
  std::vector<PrescribedGroup> groups;
  if (!familyHelps(problem))
    return groups;
  // The odd lanes search the whole space at once (or build a construction): where the groups do
  // not help, they keep the time the search alone takes to its best.
  if (lane % 2 == 1)
    return groups;
  addAffineGroups(problem, groups);
  // Two members, from both ends: one cycle from as many tickets as the greedy wheel (a covering,
  // which the search shrinks), the next from the lower bound (where the wheel that came closest
  // to covering is the start).
  constexpr int members = MostFixedPoints - FewestFixedPoints + 1;
  for (int i = 0; i < 2; ++i) {
    const int fixed = FewestFixedPoints + (lane + i) % members;
    groups.push_back({{longCycle(problem.points - fixed)},
                      InvariantMethod::Annealing,
                      i == 0 ? 0 : lowerBound(problem),
                      0});
  }
  // Then the cycle of every point, from the greedy size: with the seed of the runner's first lane
  // its orbits alone give C(22,5,3) 176 and C(23,5,3) 207, where the cycles with fixed points
  // stay at 186 and 212 (over other seeds it seldom covers below 198 on 22 numbers, but costs
  // the other members no more than a third of their work).
  groups.push_back({{longCycle(problem.points)}, InvariantMethod::Annealing, 0, 0});
  return groups;
}

}  // namespace wheels
