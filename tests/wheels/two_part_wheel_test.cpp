#include "wheels/two_part_wheel.h"

#include <gtest/gtest.h>

#include "tests/wheels/wheel_test_support.h"
#include "wheels/search_lane.h"
#include "wheels/wheel_construction.h"

namespace wheels {
namespace {

using testing_support::firstUncoveredByBruteForce;

// Every stage's search always holds a complete covering of its sets, so the guarantee holds
// for any work: a small one runs every stage of every split in a fraction of a second.
std::vector<PointSet> built(const WheelProblem& problem, std::uint64_t seed) {
  TwoPartWheel construction(problem, seed, {1'000'000, 2'000'000, 2'000'000});
  EXPECT_TRUE(construction.wheel().empty());
  while (!construction.finished())
    construction.run(9'000'000);
  return construction.wheel();
}

// The wheel covers every set of four of the numbers in three (checked against each), over an
// odd and an even count (so parts of equal and of unequal sizes), and is the same for the same
// seed.
TEST(TwoPartWheel, ItsWheelGuaranteesThreeOfAnyFour) {
  for (const int points : {17, 20}) {
    const WheelProblem problem{points, {3, 4}};
    const std::vector<PointSet> first = built(problem, 3);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(firstUncoveredByBruteForce(problem, first), std::nullopt) << points;
    EXPECT_EQ(built(problem, 3), first) << points;
  }
}

// It serves three of four over 17 to 20 numbers, never with keys; the construction chosen there.
TEST(TwoPartWheel, ServesThreeOfFourOverSeventeenToTwentyNumbers) {
  for (const int points : {17, 20}) {
    EXPECT_TRUE(TwoPartWheel::applies({points, {3, 4}})) << points;
    const auto construction = constructionFor({points, {3, 4}}, 1);
    EXPECT_NE(dynamic_cast<const TwoPartWheel*>(construction.get()), nullptr) << points;
  }
  for (const WheelProblem& problem :
       {WheelProblem{16, {3, 4}}, WheelProblem{21, {3, 4}}, WheelProblem{18, {3, 3}},
        WheelProblem{18, {4, 5}}, WheelProblem{18, {3, 4}, 1}})
    EXPECT_FALSE(TwoPartWheel::applies(problem)) << problem.points;
}

// A lane whose construction has tried its first split but not the others shows that split's
// wheel, not the greedy one it holds until the construction is done.
TEST(TwoPartWheel, ALaneShowsTheWheelOfTheSplitsTriedSoFar) {
  const WheelProblem problem{20, {3, 4}};
  SearchLane lane(problem, 4, {}, 0, true);
  const int greedy = WheelSearch(problem, 4).bestSize();
  lane.run(180'000'000, 1);
  EXPECT_LT(lane.bestSize(), greedy);
  EXPECT_EQ(firstUncoveredByBruteForce(problem, lane.best()), std::nullopt);
}

}  // namespace
}  // namespace wheels
