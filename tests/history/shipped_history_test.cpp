#include "history/shipped_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "history/number_counts.h"
#include "history/stored_draw_block.h"
#include "test_histories.h"

namespace history {
namespace {

using testing_support::slotOf;

class ShippedHistory : public testing::Test {
 protected:
  const DrawHistory history = shippedHistory();

  bool drawn(int index, int number) const {
    const Draw& d = history.archiveEntry(index);
    return std::find(d.begin(), d.end(), number) != d.end();
  }
};

TEST_F(ShippedHistory, HasTheStoredShape) {
  EXPECT_EQ(history.drawCount(), 222);
  EXPECT_EQ(history.ringIndex(), 14);
  EXPECT_EQ(history.ringWraps(), 1);
  ASSERT_EQ(history.block().size(), 2156u);
  EXPECT_EQ(history.block()[2], 15);
  EXPECT_EQ(history.block()[3], 17);
  EXPECT_EQ(history.block()[4], 28);
  EXPECT_EQ(findBlockFault(history.block()), std::nullopt);
}

TEST_F(ShippedHistory, HoldsTheKnownDrawsAtTheirIndices) {
  const std::pair<int, Draw> known[] = {
      {0, {6, 9, 10, 11, 12}},   {1, {7, 12, 14, 16, 29}},  {2, {5, 8, 16, 19, 29}},
      {13, {29, 15, 8, 20, 3}},  {14, {8, 10, 14, 21, 24}}, {61, {23, 19, 27, 12, 22}},
      {208, {4, 6, 12, 13, 25}}, {219, {7, 8, 10, 13, 27}}, {220, {5, 13, 14, 22, 26}},
      {221, {5, 6, 18, 23, 24}},
  };
  for (const auto& [index, numbers] : known)
    EXPECT_EQ(history.archiveEntry(index), numbers) << "index " << index;
}

TEST_F(ShippedHistory, KeepsTheKnownDrawsInRingAndRecentTable) {
  EXPECT_EQ(slotOf(history.block(), 1), history.archiveEntry(208));
  EXPECT_EQ(slotOf(history.block(), 14), history.archiveEntry(221));
  EXPECT_EQ(slotOf(history.block(), 15), history.archiveEntry(14));
  EXPECT_EQ(history.recentRow(1), history.archiveEntry(14));
  EXPECT_EQ(history.recentRow(48), (Draw{23, 19, 27, 12, 22}));
  EXPECT_EQ(history.recentRow(208), history.archiveEntry(221));
}

TEST_F(ShippedHistory, StoresEveryDrawAscendingButTheTwoKeptInDrawnOrder) {
  for (int i = 0; i < history.drawCount(); ++i) {
    const Draw& d = history.archiveEntry(i);
    EXPECT_EQ(findDrawFault(d), std::nullopt) << "index " << i;
    EXPECT_EQ(std::is_sorted(d.begin(), d.end()), i != 13 && i != 61) << "index " << i;
  }
}

TEST_F(ShippedHistory, DrawsEveryNumber24To50Times) {
  const NumberCounts counts = countArchive(history, 0, 221);
  EXPECT_EQ(*std::min_element(counts.begin() + 1, counts.end()), 24);
  EXPECT_EQ(*std::max_element(counts.begin() + 1, counts.end()), 50);
}

// The 'OVERDUE' chart's weighted ratings of the recent rows, before its shift.
TEST_F(ShippedHistory, GivesOverdueRatingsFromMinus7_10ToMinus0_34AndScale48) {
  std::array<double, 31> ratings{};
  for (std::size_t k = 1; k <= 5; ++k) {
    const NumberCounts counts = countRecentRows(history, spanStartRow[k], spanStartRow[k + 1] - 1);
    for (std::size_t n = 1; n <= 30; ++n)
      ratings[n] -=
          static_cast<double>(k) * (counts[n] / static_cast<double>(spanHalf[k]) - 1.0 / 195);
  }
  const double lowest = *std::min_element(ratings.begin() + 1, ratings.end());
  const double highest = *std::max_element(ratings.begin() + 1, ratings.end());
  EXPECT_NEAR(lowest, -7.10, 0.005);
  EXPECT_NEAR(highest, -0.34, 0.005);
  const double range = highest - lowest;
  EXPECT_NEAR(range, 6.76, 0.005);
  EXPECT_EQ(static_cast<int>(331 / range), 48);
  // The coldest number's bar: 4 x trunc(range x 48 x 0.25) pixels.
  EXPECT_EQ(4 * static_cast<int>(range * (48 * 0.25)), 324);
}

TEST_F(ShippedHistory, NeverLeavesANumberOutForMoreThan40Draws) {
  for (int n = 1; n <= 30; ++n) {
    int absent = 0;
    for (int i = 0; i < history.drawCount(); ++i) {
      absent = drawn(i, n) ? 0 : absent + 1;
      ASSERT_LE(absent, 40) << "number " << n << " up to index " << i;
    }
  }
}

TEST_F(ShippedHistory, NeverDrawsANumberInMoreThanFourDrawsInARow) {
  for (int n = 1; n <= 30; ++n) {
    int run = 0;
    for (int i = 0; i < history.drawCount(); ++i) {
      run = drawn(i, n) ? run + 1 : 0;
      ASSERT_LE(run, 4) << "number " << n << " up to index " << i;
    }
  }
}

TEST_F(ShippedHistory, SpreadsTheCountsAsChanceWould) {
  const NumberCounts counts = countArchive(history, 0, 221);
  double squares = 0;
  for (int n = 1; n <= 30; ++n)
    squares += std::pow(counts[static_cast<std::size_t>(n)] - 37.0, 2);
  const double deviation = std::sqrt(squares / 30);
  EXPECT_GE(deviation, 4.5);
  EXPECT_LE(deviation, 7.0);
}

TEST_F(ShippedHistory, RepeatsNoDrawAndNeighboursShareAtMostThreeNumbers) {
  std::set<Draw> seen;
  for (int i = 0; i < history.drawCount(); ++i) {
    Draw sorted = history.archiveEntry(i);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(seen.insert(sorted).second) << "index " << i;
    if (i == 0)
      continue;
    int shared = 0;
    for (std::uint8_t n : history.archiveEntry(i))
      shared += drawn(i - 1, n);
    EXPECT_LE(shared, 3) << "indices " << i - 1 << " and " << i;
  }
}

// The frequency chart counts from the first draw up to any chosen draw; its scale needs two
// different counts.
TEST_F(ShippedHistory, NeverCountsAllNumbersEquallyUpToAnyDraw) {
  NumberCounts counts{};
  for (int i = 0; i < history.drawCount(); ++i) {
    for (std::uint8_t n : history.archiveEntry(i))
      ++counts[n];
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.end());
    EXPECT_NE(*low, *high) << "up to index " << i;
  }
}

}  // namespace
}  // namespace history
