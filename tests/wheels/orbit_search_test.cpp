#include "wheels/orbit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tests/wheels/wheel_test_support.h"
#include "wheels/field_groups.h"
#include "wheels/permutation_group.h"
#include "wheels/prescribed_groups.h"
#include "wheels/search_lane.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_runner.h"
#include "wheels/wheel_search.h"
#include "wheels/wheel_verification.h"

namespace wheels {
namespace {

using testing_support::expectInvariant;
using testing_support::firstUncoveredByBruteForce;
using testing_support::pointsOf;
using testing_support::projectivePlaneOfOrder4;

// The group is one cycle of the first points - fixed points, the rest fixed.
void expectLongCycle(const PrescribedGroup& prescribed, int points, int fixed) {
  const PermutationGroup group(prescribed.generators);
  EXPECT_EQ(group.order(), points - fixed);
  for (int p = 0; p < points; ++p)
    EXPECT_EQ(group.orbitOf(PointSet{1} << p).size(),
              p < points - fixed ? static_cast<std::size_t>(points - fixed) : 1u)
        << points << " " << fixed << " " << p;
}

TEST(PermutationGroup, CyclicGroupsHaveTheOrderAndOrbitsOfTheirCycles) {
  // One permutation with a 3-cycle and a 2-cycle, point 5 fixed: order 6.
  const PermutationGroup group = PermutationGroup::cyclic({3, 2});
  EXPECT_EQ(group.order(), 6);
  EXPECT_EQ(group.orbitOf(pointsOf({0})),
            (std::vector<PointSet>{pointsOf({0}), pointsOf({1}), pointsOf({2})}));
  EXPECT_EQ(group.orbitOf(pointsOf({5})).size(), 1u);
  EXPECT_EQ(group.orbitOf(pointsOf({0, 3})).size(), 6u);
  // Unions of cycles and fixed points are fixed.
  EXPECT_EQ(group.orbitOf(pointsOf({0, 1, 2, 5})).size(), 1u);
  EXPECT_EQ(group.orbitOf(pointsOf({0, 1, 2, 3})).size(), 2u);
}

TEST(PermutationGroup, GeneratorsMakeTheWholeGroup) {
  // A 3-cycle and a transposition of the same three points make all six permutations of them.
  Permutation rotate{}, swap{};
  for (std::size_t i = 0; i < rotate.size(); ++i)
    rotate[i] = swap[i] = static_cast<std::int8_t>(i);
  rotate[0] = 1, rotate[1] = 2, rotate[2] = 0;
  swap[0] = 1, swap[1] = 0;
  const PermutationGroup group({rotate, swap});
  EXPECT_EQ(group.order(), 6);
  EXPECT_EQ(group.orbitOf(pointsOf({0})).size(), 3u);
  EXPECT_EQ(group.orbitOf(pointsOf({0, 1})).size(), 3u);
  EXPECT_EQ(group.image(pointsOf({0, 3}), 0), pointsOf({0, 3}));  // the identity comes first
}

// Both steps, over match 2 to 4 of 3 to 5 numbers and one to three cycles.
TEST(OrbitSearch, FindsInvariantWheelsThatGuaranteeTheirMatch) {
  struct Case {
    WheelProblem problem;
    std::vector<int> cycles;
    int tickets;
  };
  for (const OrbitStep method : {OrbitStep::Annealing, OrbitStep::Weighting})
    for (const Case& c : {Case{{11, {3, 3}}, {11}, 33}, Case{{13, {3, 3}}, {6, 6}, 40},
                          Case{{12, {2, 4}}, {5, 5}, 12}, Case{{16, {3, 3}}, {5, 5, 5}, 80},
                          Case{{13, {4, 5}}, {13}, 78}, Case{{14, {3, 4}}, {13}, 39},
                          Case{{13, {4, 4}}, {6, 6}, 190}}) {
      SCOPED_TRACE(testing::Message()
                   << c.problem.guarantee.match << "-if-" << c.problem.guarantee.drawn << " over "
                   << c.problem.points << (method == OrbitStep::Weighting ? ", weighting" : ""));
      const PermutationGroup group = PermutationGroup::cyclic(c.cycles);
      OrbitSearch search(c.problem, group, c.tickets, 7, method);
      search.run(20'000'000);
      ASSERT_FALSE(search.best().empty());
      EXPECT_LE(static_cast<int>(search.best().size()), c.tickets);
      expectInvariant(group, search.best());
      EXPECT_EQ(firstUncoveredByBruteForce(c.problem, search.best()), std::nullopt);
      for (PointSet ticket : search.best())
        EXPECT_EQ(sizeOf(ticket), TicketSize);
    }
}

TEST(OrbitSearch, TheSameSeedGivesTheSameWheels) {
  for (const OrbitStep method : {OrbitStep::Annealing, OrbitStep::Weighting}) {
    const WheelProblem problem{13, {3, 3}};
    const PermutationGroup group = PermutationGroup::cyclic({13});
    OrbitSearch first(problem, group, 52, 3, method), second(problem, group, 52, 3, method);
    first.run(5'000'000);
    second.run(5'000'000);
    EXPECT_EQ(first.best(), second.best());
    EXPECT_EQ(first.closest(), second.closest());
  }
}

// What each step keeps up to date (cover counts by orbit, the uncovered list, its size and
// weight, the holders of each part, the tickets of each orbit) against a recount, after each of
// several runs: through shrinking, through wheels that leave sets uncovered, with orbits shorter
// than the group (the cycle of 15 maps a set of every third point to itself after 5 steps).
TEST(OrbitSearch, WhatEachStepKeepsAgreesWithARecount) {
  struct Case {
    WheelProblem problem;
    std::vector<int> cycles;
    int tickets;
  };
  for (const OrbitStep method : {OrbitStep::Annealing, OrbitStep::Weighting})
    for (const Case& c : {Case{{16, {4, 5}}, {15}, 123}, Case{{15, {3, 4}}, {14}, 20},
                          Case{{14, {3, 3}}, {7, 7}, 45}, Case{{12, {2, 3}}, {12}, 6}}) {
      SCOPED_TRACE(testing::Message()
                   << c.problem.guarantee.match << "-if-" << c.problem.guarantee.drawn << " over "
                   << c.problem.points << (method == OrbitStep::Weighting ? ", weighting" : ""));
      OrbitSearch search(c.problem, PermutationGroup::cyclic(c.cycles), c.tickets, 11, method);
      EXPECT_TRUE(search.tablesAgreeWithARecount());
      for (int round = 0; round < 4; ++round) {
        search.run(1'000'000);
        EXPECT_TRUE(search.tablesAgreeWithARecount()) << round;
      }
    }
}

TEST(WheelSearch, StartsFromTheGivenTicketsAndCoversWhatTheyMiss) {
  const WheelProblem plane{21, {2, 2}};
  std::vector<PointSet> lines = projectivePlaneOfOrder4();
  EXPECT_EQ(WheelSearch(plane, 1, lines).best(), lines);
  lines.pop_back();
  const WheelSearch search(plane, 1, lines);
  EXPECT_GT(search.bestSize(), 20);
  EXPECT_TRUE(std::equal(lines.begin(), lines.end(), search.best().begin()));
  EXPECT_EQ(firstUncoveredByBruteForce(plane, search.best()), std::nullopt);
}

// The family the program tries for 3-if-3: each even lane first the affine groups of the fields
// of points - 4 to points points, searched completely from the lower bound (each with work of its
// own), then two long cycles with one to four fixed points (the next two in turn), the first from
// the greedy size, the second from the lower bound, and the cycle of every point from the greedy
// size; the odd lanes none; nothing for a restricted
// problem or too few numbers.
TEST(PrescribedGroups, TheEvenLanesTakeTheLongCyclesInTurn) {
  const Guarantee guarantee{3, 3};
  for (const int points : {12, 20, 30})
    for (int lane = 0; lane < 10; ++lane) {
      const WheelProblem problem{points, guarantee};
      std::vector<PrescribedGroup> groups = prescribedGroupsFor(problem, lane);
      if (lane % 2 == 1) {
        EXPECT_TRUE(groups.empty()) << lane;
        continue;
      }
      const auto cycles = std::find_if(
          groups.begin(), groups.end(),
          [](const PrescribedGroup& group) { return group.method == InvariantMethod::Annealing; });
      EXPECT_NE(cycles, groups.begin()) << points << " " << lane;
      for (auto affine = groups.begin(); affine != cycles; ++affine) {
        EXPECT_EQ(affine->method, InvariantMethod::Backtracking);
        EXPECT_EQ(affine->startTickets, lowerBound(problem));
        EXPECT_GT(affine->orbitWork, 0);
        // Transitive on its field's points, which are 0..q-1 for some q of points - 4 to points;
        // the rest fixed.
        const PermutationGroup group(affine->generators);
        const auto q = static_cast<int>(group.orbitOf(PointSet{1}).size());
        EXPECT_GE(q, points - 4);
        EXPECT_GE(group.order(), 3 * points);
        for (int p = 0; p < points; ++p)
          EXPECT_EQ(group.orbitOf(PointSet{1} << p).size(),
                    p < q ? static_cast<std::size_t>(q) : 1u);
      }
      groups.erase(groups.begin(), cycles);
      ASSERT_EQ(groups.size(), 3u);
      expectLongCycle(groups[2], points, 0);
      EXPECT_EQ(groups[2].method, InvariantMethod::Annealing);
      EXPECT_EQ(groups[2].startTickets, 0);
      for (std::size_t i = 0; i < 2; ++i) {
        const int fixed = 1 + (lane + static_cast<int>(i)) % 4;
        expectLongCycle(groups[i], points, fixed);
        EXPECT_EQ(groups[i].method, InvariantMethod::Annealing);
        EXPECT_EQ(groups[i].orbitWork, 0);
      }
      EXPECT_EQ(groups[0].startTickets, 0);
      EXPECT_EQ(groups[1].startTickets, lowerBound(problem));
    }
  for (const WheelProblem& problem : {WheelProblem{20, {2, 2}}, WheelProblem{20, {3, 5}},
                                      WheelProblem{9, {3, 3}}, WheelProblem{20, {3, 3}, 1}})
    EXPECT_TRUE(prescribedGroupsFor(problem, 0).empty()) << problem.points;
}

// Where a ticket holds fewer than are drawn (3-if-4, 4-if-5): each even lane every long cycle
// with none to four fixed points (of 18 and 19 numbers, down to a cycle of 13) twice, from its
// own first member on, all searched by the
// weighting from the greedy size; the odd lanes none; nothing for the other guarantees below
// the draw, a restricted problem or too few numbers.
TEST(PrescribedGroups, WhereTheMatchIsBelowTheDrawTheEvenLanesWeighEveryLongCycleTwice) {
  for (const Guarantee guarantee : {Guarantee{3, 4}, Guarantee{4, 5}})
    for (const auto& [points, members] :
         std::vector<std::pair<int, int>>{{10, 5}, {17, 5}, {18, 6}, {19, 7}, {20, 5}, {30, 5}})
      for (int lane = 0; lane < 6; ++lane) {
        const std::vector<PrescribedGroup> groups = prescribedGroupsFor({points, guarantee}, lane);
        if (lane % 2 == 1) {
          EXPECT_TRUE(groups.empty()) << lane;
          continue;
        }
        ASSERT_EQ(groups.size(), 2u * static_cast<std::size_t>(members)) << points;
        for (std::size_t i = 0; i < groups.size(); ++i) {
          expectLongCycle(groups[i], points, (lane / 2 + static_cast<int>(i)) % members);
          EXPECT_EQ(groups[i].method, InvariantMethod::Weighting);
          EXPECT_EQ(groups[i].startTickets, 0);
        }
      }
  for (const WheelProblem& problem :
       {WheelProblem{20, {2, 3}}, WheelProblem{20, {3, 5}}, WheelProblem{9, {4, 5}},
        WheelProblem{20, {4, 5}, 1}, WheelProblem{20, {3, 4}, 2}})
    EXPECT_TRUE(prescribedGroupsFor(problem, 0).empty()) << problem.points;
}

// A lane that searches an affine group completely leaves it as soon as the search is over, not
// after the group's work: over 19 numbers, x -> a x^s + b of F_16 (a in the subgroup of order 5,
// s a power of x -> x^2; 3 points fixed) has few orbits, the search proves its smallest invariant
// wheel at once, and the lane is in the whole space long before the work allowed is spent. The
// wheel it goes on from is the invariant one (the first group's), and covers.
TEST(SearchLane, LeavesAGroupWhoseCompleteSearchIsOver) {
  const WheelProblem problem{19, {3, 3}};
  const PrescribedGroup affine{affineGenerators({16, 5, true}), InvariantMethod::Backtracking,
                               lowerBound(problem), 400'000'000};
  SearchLane lane(problem, 3, {affine});
  lane.run(2'000'000, 1);
  const std::vector<PointSet> invariant = lane.best();
  EXPECT_EQ(firstUncoveredByBruteForce(problem, invariant), std::nullopt);
  expectInvariant(PermutationGroup(affine.generators), invariant);
  // Work in the whole space now shrinks it; in the orbits it could not (the search there is over).
  lane.run(20'000'000, 1);
  EXPECT_LT(lane.best().size(), invariant.size());
  EXPECT_EQ(firstUncoveredByBruteForce(problem, lane.best()), std::nullopt);
}

// Four of four: every lane two members, searched by weighting from the greedy size; the even
// lanes one cycle of all the points but one and two cycles of (v - 1) / 2, the odd lanes two
// cycles of one point fewer and one cycle of all the points but two; nothing below 15 numbers or
// when restricted.
TEST(PrescribedGroups, EveryLaneTakesCyclesForFourOfFour) {
  const Guarantee fourOfFour{4, 4};
  for (const int points : {15, 16, 19, 30})
    for (int lane = 0; lane < 4; ++lane) {
      SCOPED_TRACE(testing::Message() << points << " numbers, lane " << lane);
      const int half = (points - 1) / 2;
      const std::vector<std::vector<int>> expected =
          lane % 2 == 0 ? std::vector<std::vector<int>>{{points - 1}, {half, half}}
                        : std::vector<std::vector<int>>{{half - 1, half - 1}, {points - 2}};
      const std::vector<PrescribedGroup> groups = prescribedGroupsFor({points, fourOfFour}, lane);
      ASSERT_EQ(groups.size(), expected.size());
      for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].startTickets, 0);
        EXPECT_EQ(groups[i].method, InvariantMethod::Weighting);
        // The orbit of each point is its cycle, or the point alone after the cycles.
        const PermutationGroup group(groups[i].generators);
        int first = 0;
        for (const int length : expected[i]) {
          for (int p = first; p < first + length; ++p)
            EXPECT_EQ(group.orbitOf(PointSet{1} << p).size(), static_cast<std::size_t>(length));
          first += length;
        }
        EXPECT_GE(points - first, 1);
        EXPECT_LE(points - first, 4);
        for (int p = first; p < points; ++p)
          EXPECT_EQ(group.orbitOf(PointSet{1} << p).size(), 1u) << p;
      }
    }
  for (const WheelProblem& problem :
       {WheelProblem{14, fourOfFour}, WheelProblem{16, fourOfFour, 1}})
    for (int lane = 0; lane < 2; ++lane)
      EXPECT_TRUE(prescribedGroupsFor(problem, lane).empty()) << problem.points << " " << lane;
}

// A lane with a prescribed group: its wheel covers, before it leaves the orbits and after, and
// the same seed gives the same wheel.
TEST(SearchLane, WheelsFromThePrescribedGroupGuaranteeTheirMatch) {
  const WheelProblem problem{16, {3, 3}};
  const PrescribedGroup prescribed{
      {permutationOfCycles({{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}})},
      InvariantMethod::Annealing,
      70,
      4'000'000};
  // Twice the group, once from the greedy wheel's size (0): the lane goes through both.
  PrescribedGroup fromGreedy = prescribed;
  fromGreedy.startTickets = 0;
  const std::vector<PrescribedGroup> groups{prescribed, fromGreedy};
  SearchLane first(problem, 5, groups), second(problem, 5, groups);
  for (SearchLane* lane : {&first, &second}) {
    lane->run(1'000'000, 1);
    EXPECT_EQ(firstUncoveredByBruteForce(problem, lane->best()), std::nullopt);
    lane->run(prescribed.orbitWork, 1);
    EXPECT_EQ(firstUncoveredByBruteForce(problem, lane->best()), std::nullopt);
    lane->run(prescribed.orbitWork, 1);
    lane->run(1'000'000, 1);
    EXPECT_EQ(firstUncoveredByBruteForce(problem, lane->best()), std::nullopt);
  }
  EXPECT_EQ(first.best(), second.best());
}

// An odd lane through the four-of-four groups (C(15,5,4)): every wheel it holds covers, it ends
// smaller than its greedy start, and the same seed gives the same wheel.
TEST(SearchLane, FourOfFourLanesGoThroughTheirGroups) {
  const WheelProblem problem{15, {4, 4}};
  std::vector<PrescribedGroup> groups = prescribedGroupsFor(problem, 1);
  ASSERT_FALSE(groups.empty());
  for (PrescribedGroup& group : groups)
    group.orbitWork = 4'000'000;
  SearchLane first(problem, 9, groups), second(problem, 9, groups);
  const int greedy = WheelSearch(problem, 9).bestSize();
  for (SearchLane* lane : {&first, &second})
    for (int round = 0; round < 6; ++round) {
      lane->run(2'000'000, 1);
      EXPECT_EQ(firstUncoveredByBruteForce(problem, lane->best()), std::nullopt) << round;
    }
  EXPECT_LT(first.bestSize(), greedy);
  EXPECT_EQ(first.best(), second.best());
}

// The runner with the groups the program tries (C(20,5,3), whose best known 133 the annealing in
// the cycles' orbits reaches in a fraction of a second; 4-if-5 of 13 numbers, by the weighting in
// them): the same seed and thread count give the same wheel, a covering one.
TEST(SearchLane, TheRunnerGivesTheSameWheelForTheSameSeed) {
  struct Case {
    WheelProblem problem;
    int target;
  };
  for (const Case& c : {Case{{20, {3, 3}}, 135}, Case{{13, {4, 5}}, 52}}) {
    ASSERT_FALSE(prescribedGroupsFor(c.problem, 0).empty());
    const SearchOutcome a = searchWheel(c.problem, {600, 2, 4, c.target});
    const SearchOutcome b = searchWheel(c.problem, {600, 2, 4, c.target});
    EXPECT_EQ(a.wheel, b.wheel);
    EXPECT_LE(static_cast<int>(a.wheel.size()), c.target);
    EXPECT_EQ(firstUncoveredByBruteForce(c.problem, a.wheel), std::nullopt);
  }
}

}  // namespace
}  // namespace wheels
