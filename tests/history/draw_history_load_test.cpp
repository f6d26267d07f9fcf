#include <gtest/gtest.h>

#include <stdexcept>

#include "history/draw_history.h"
#include "history/number_counts.h"
#include "test_histories.h"

namespace history {
namespace {

using testing_support::distinctDraws;
using testing_support::handBuiltBlock;
using testing_support::slotOf;

struct RingCase {
  int drawCount;
  int ringIndex;
  int ringWraps;
  // Where rows 1 and 208 come from, and the first row taken from slot 1.
  int slotOfRow1;
  int slotOfRow208;
  int firstRowFromSlot1;
};

class StartUpLoad : public testing::TestWithParam<RingCase> {
 protected:
  std::vector<Draw> archive = distinctDraws(GetParam().drawCount);
  std::vector<std::uint8_t> block = handBuiltBlock(archive);
  DrawHistory history = DrawHistory::load(block);
};

TEST_P(StartUpLoad, CountsTheDrawsFromTheCounters) {
  EXPECT_EQ(history.ringIndex(), GetParam().ringIndex);
  EXPECT_EQ(history.ringWraps(), GetParam().ringWraps);
  EXPECT_EQ(history.drawCount(), GetParam().drawCount);
  EXPECT_EQ(history.block(), block);
}

TEST_P(StartUpLoad, UnrollsTheRingOldestFirst) {
  const RingCase& c = GetParam();
  EXPECT_EQ(history.recentRow(1), slotOf(block, c.slotOfRow1));
  EXPECT_EQ(history.recentRow(208), slotOf(block, c.slotOfRow208));
  // Rows run through the slots in order from the one after ringIndex, wrapping after slot 208.
  for (int row = 1; row <= 208; ++row) {
    const int slot = (c.ringIndex + row - 1) % 208 + 1;
    EXPECT_EQ(history.recentRow(row), slotOf(block, slot)) << "row " << row;
  }
  EXPECT_EQ(history.recentRow(c.firstRowFromSlot1), slotOf(block, 1));
}

TEST_P(StartUpLoad, RecentRowsAreTheLast208ArchiveEntries) {
  for (int row = 1; row <= 208; ++row) {
    const int index = history.drawCount() - 209 + row;
    EXPECT_EQ(history.archiveIndexOfRow(row), index);
    EXPECT_EQ(history.recentRow(row), archive[static_cast<std::size_t>(index)]) << "row " << row;
  }
  for (int i = 0; i < history.drawCount(); ++i)
    EXPECT_EQ(history.archiveEntry(i), archive[static_cast<std::size_t>(i)]);
}

TEST_P(StartUpLoad, LeavesTheNewDrawRowEmpty) {
  EXPECT_EQ(history.recentRow(209), Draw{});
}

TEST_P(StartUpLoad, CountsNothingFromSpanStartRowSix) {
  EXPECT_EQ(countRecentRows(history, spanStartRow[6], RecentRows), NumberCounts{});
}

INSTANTIATE_TEST_SUITE_P(
    RingPositions, StartUpLoad,
    testing::Values(
        // Exactly 208 draws: row r from slot r.
        RingCase{208, 208, 0, 1, 208, 1},
        // 209 draws: row 1 from slot 2, row 208 from slot 1.
        RingCase{209, 1, 1, 2, 1, 208},
        // The shipped shape: rows 1..194 from slots 15..208, rows 195..208 from slots 1..14.
        RingCase{222, 14, 1, 15, 14, 195}));

TEST(StartUpLoad, RefusesABlockThatBreaksTheLayout) {
  auto block = handBuiltBlock(distinctDraws(222));
  block[0] = 0;
  EXPECT_THROW(DrawHistory::load(block), std::invalid_argument);
}

TEST(DrawHistoryReads, RefuseRowsAndIndicesOutsideTheTables) {
  const DrawHistory history = DrawHistory::fromArchive(distinctDraws(222));
  EXPECT_THROW(history.recentRow(0), std::out_of_range);
  EXPECT_THROW(history.recentRow(210), std::out_of_range);
  EXPECT_THROW(history.archiveEntry(-1), std::out_of_range);
  EXPECT_THROW(history.archiveEntry(222), std::out_of_range);
}

TEST(NumberCounts, CountEveryNumberOfTheChosenRowsAndEntries) {
  std::vector<Draw> archive = distinctDraws(208);
  archive[206] = {1, 2, 3, 4, 5};
  archive[207] = {1, 2, 3, 29, 30};
  const DrawHistory history = DrawHistory::fromArchive(archive);
  NumberCounts expected{};
  for (int n : {1, 2, 3})
    expected[static_cast<std::size_t>(n)] = 2;
  for (int n : {4, 5, 29, 30})
    expected[static_cast<std::size_t>(n)] = 1;
  EXPECT_EQ(countRecentRows(history, 207, 208), expected);
  EXPECT_EQ(countArchive(history, 206, 207), expected);
}

}  // namespace
}  // namespace history
