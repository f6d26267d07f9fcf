#include <gtest/gtest.h>

#include <set>

#include "history/draw_history.h"
#include "history/stored_draw_block.h"
#include "test_histories.h"

namespace history {
namespace {

using testing_support::distinctDraws;
using testing_support::slotOf;

constexpr Draw Entry{3, 9, 17, 22, 30};

class ChangeStoredDraw : public testing::TestWithParam<int> {
 protected:
  std::vector<Draw> archive = distinctDraws(222);
  DrawHistory history = DrawHistory::fromArchive(archive);
};

TEST_P(ChangeStoredDraw, WritesTheRowItsArchiveEntryAndItsRingSlot) {
  const int row = GetParam();
  const DrawHistory before = history;
  ASSERT_TRUE(history.store(row, Entry));

  const int index = 222 - 209 + row;
  const int slot = index % 208 + 1;  // draw number index + 1 lives in ((n - 1) mod 208) + 1
  EXPECT_EQ(history.recentRow(row), Entry);
  EXPECT_EQ(history.archiveEntry(index), Entry);
  EXPECT_EQ(slotOf(history.block(), slot), Entry);
  EXPECT_EQ(history.drawCount(), 222);
  EXPECT_EQ(history.ringIndex(), 14);
  EXPECT_EQ(history.ringWraps(), 1);
  for (int other = 1; other <= 209; ++other) {
    if (other == row)
      continue;
    EXPECT_EQ(history.recentRow(other), before.recentRow(other)) << other;
  }

  // Nothing else changed: the result is the history of the corrected archive.
  archive[static_cast<std::size_t>(index)] = Entry;
  EXPECT_EQ(history.block(), DrawHistory::fromArchive(archive).block());
}

// The first and last rows, the row of the shipped draw kept in drawn order, and the rows on
// either side of the ring's seam (slot 208 / slot 1).
INSTANTIATE_TEST_SUITE_P(Rows, ChangeStoredDraw, testing::Values(1, 48, 194, 195, 208),
                         testing::PrintToStringParamName());

struct AdditionCase {
  int drawCount;
  int ringIndexAfter;
  int ringWrapsAfter;
};

class AddDraw : public testing::TestWithParam<AdditionCase> {};

TEST_P(AddDraw, AppendsTheNewestDrawAndMovesTheRing) {
  const AdditionCase& c = GetParam();
  std::vector<Draw> archive = distinctDraws(c.drawCount);
  DrawHistory history = DrawHistory::fromArchive(archive);
  const DrawHistory before = history;

  ASSERT_TRUE(history.store(NewDrawRow, Entry));

  EXPECT_EQ(history.drawCount(), c.drawCount + 1);
  EXPECT_EQ(history.ringIndex(), c.ringIndexAfter);
  EXPECT_EQ(history.ringWraps(), c.ringWrapsAfter);
  EXPECT_EQ(history.drawCount(), history.ringWraps() * 208 + history.ringIndex());
  EXPECT_EQ(history.archiveEntry(c.drawCount), Entry);
  EXPECT_EQ(slotOf(history.block(), history.ringIndex()), Entry);
  EXPECT_EQ(history.block().size(), blockSize(c.drawCount + 1));
  for (int row = 1; row <= 207; ++row)
    EXPECT_EQ(history.recentRow(row), before.recentRow(row + 1)) << "row " << row;
  EXPECT_EQ(history.recentRow(208), Entry);
  EXPECT_EQ(history.recentRow(209), Draw{});

  archive.push_back(Entry);
  EXPECT_EQ(history.block(), DrawHistory::fromArchive(archive).block());
  // The history reloads from its own block exactly as it stands.
  const DrawHistory reloaded = DrawHistory::load(history.block());
  for (int row = 1; row <= 209; ++row)
    EXPECT_EQ(reloaded.recentRow(row), history.recentRow(row));
}

INSTANTIATE_TEST_SUITE_P(RingPositions, AddDraw,
                         testing::Values(AdditionCase{222, 15, 1},
                                         // from slot 208 to slot 1, one more wrap
                                         AdditionCase{208, 1, 1}, AdditionCase{416, 1, 2},
                                         AdditionCase{207 + 208, 208, 1}));

TEST(AddDraw, TwoAdditionsKeepTheirOrder) {
  DrawHistory history = DrawHistory::fromArchive(distinctDraws(222));
  const Draw second{1, 2, 3, 4, 5};
  ASSERT_TRUE(history.store(NewDrawRow, Entry));
  ASSERT_TRUE(history.store(NewDrawRow, second));
  EXPECT_EQ(history.recentRow(207), Entry);
  EXPECT_EQ(history.recentRow(208), second);
  EXPECT_EQ(history.archiveEntry(223), second);
}

// A copy keeps its original's revision; a stored change, an addition, a history built anew (even
// of the same draws) and a shortened one each get one of their own.
TEST(HistoryRevision, NamesWhatTheHistoryHolds) {
  const DrawHistory original = DrawHistory::fromArchive(distinctDraws(222));
  DrawHistory copy = original;
  EXPECT_EQ(copy.revision(), original.revision());
  DrawHistory changed = original;
  ASSERT_TRUE(changed.store(5, Entry));
  DrawHistory added = original;
  ASSERT_TRUE(added.store(NewDrawRow, Entry));
  const DrawHistory rebuilt = DrawHistory::fromArchive(distinctDraws(222));
  ASSERT_EQ(rebuilt, original);
  const DrawHistory shorter = added.withoutNewest(1);
  ASSERT_EQ(shorter, original);
  std::set<std::uint64_t> revisions;
  for (const DrawHistory* h :
       std::initializer_list<const DrawHistory*>{&original, &changed, &added, &rebuilt, &shorter})
    EXPECT_TRUE(revisions.insert(h->revision()).second);
  // A change back to the draw it replaced is still a change.
  ASSERT_TRUE(changed.store(5, original.recentRow(5)));
  EXPECT_TRUE(revisions.insert(changed.revision()).second);
}

struct Refusal {
  const char* name;
  int row;
  Draw numbers;
  const char* error;
};

class RefusedEntry : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedEntry, ChangesNothingAndSaysWhy) {
  DrawHistory history = DrawHistory::fromArchive(distinctDraws(222));
  const DrawHistory before = history;
  const StoreResult result = history.store(GetParam().row, GetParam().numbers);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
  EXPECT_EQ(history, before);
  EXPECT_EQ(history.revision(), before.revision());
  for (int row = 1; row <= 209; ++row)
    EXPECT_EQ(history.recentRow(row), before.recentRow(row));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedEntry,
    testing::Values(Refusal{"EmptyPlace", 209, {0, 3, 9, 17, 22}, "0 is not a lottery number"},
                    Refusal{"AboveThirty", 5, {3, 9, 17, 22, 31}, "31 is not a lottery number"},
                    Refusal{"Repeated", 208, {3, 9, 9, 22, 30}, "9 appears twice"},
                    Refusal{"RowZero", 0, Entry, "not 0"},
                    Refusal{"RowPastTheNewDraw", 210, Entry, "not 210"},
                    Refusal{"NegativeRow", -1, Entry, "not -1"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(RefusedEntry, AnAdditionPastTheLastDateTheCalendarGives) {
  DrawHistory history = DrawHistory::fromArchive(distinctDraws(MaxDrawCount));
  const DrawHistory before = history;
  const StoreResult result = history.store(NewDrawRow, Entry);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("full"), std::string::npos) << result.error;
  EXPECT_EQ(history, before);
  // The draws it holds can still be corrected.
  EXPECT_TRUE(history.store(208, Entry));
}

TEST(AddDraw, ReachesTheLastDateTheCalendarGives) {
  DrawHistory history = DrawHistory::fromArchive(distinctDraws(MaxDrawCount - 1));
  ASSERT_TRUE(history.store(NewDrawRow, Entry));
  EXPECT_EQ(history.drawCount(), MaxDrawCount);
  EXPECT_EQ(history.archiveEntry(LastServedIndex), Entry);
  // The ring's 8-bit fields at the last index: 18807 = 90 x 208 + 87, in slot 88.
  EXPECT_EQ(history.ringIndex(), 88);
  EXPECT_EQ(history.ringWraps(), 90);
  EXPECT_EQ(history.recentRow(208), Entry);
  EXPECT_EQ(DrawHistory::load(history.block()), history);
}

}  // namespace
}  // namespace history
