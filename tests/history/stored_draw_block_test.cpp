#include "history/stored_draw_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "test_histories.h"

namespace history {
namespace {

using testing_support::distinctDraws;
using testing_support::handBuiltBlock;

using Block = std::vector<std::uint8_t>;

TEST(BuildBlock, LaysOutCountersSpareBytesRingFillerAndArchive) {
  for (int count : {208, 209, 222, 416, 417}) {
    const auto archive = distinctDraws(count);
    EXPECT_EQ(buildBlock(archive), handBuiltBlock(archive)) << count << " draws";
    EXPECT_EQ(buildBlock(archive).size(), blockSize(count));
  }
}

TEST(BuildBlock, RefusesTooFewDrawsAndBadNumbers) {
  EXPECT_THROW(buildBlock(distinctDraws(207)), std::invalid_argument);
  auto archive = distinctDraws(208);
  archive[100] = {1, 2, 3, 4, 4};
  EXPECT_THROW(buildBlock(archive), std::invalid_argument);
}

TEST(RingSlotIndex, FindsTheNewestDrawOfEachSlot) {
  EXPECT_EQ(ringSlotIndex(1, 222), 208);
  EXPECT_EQ(ringSlotIndex(14, 222), 221);
  EXPECT_EQ(ringSlotIndex(15, 222), 14);
  EXPECT_EQ(ringSlotIndex(208, 208), 207);
  EXPECT_EQ(ringSlotIndex(1, 209), 208);
  EXPECT_EQ(ringSlotIndex(2, 209), 1);
}

TEST(FindBlockFault, AcceptsSoundBlocks) {
  for (int count : {208, 209, 222, 1000})
    EXPECT_EQ(findBlockFault(handBuiltBlock(distinctDraws(count))), std::nullopt) << count;
}

struct Damage {
  const char* name;
  std::function<void(Block&)> apply;
  const char* fault;  // a part of the expected explanation
};

class DamagedBlock : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBlock, IsExplained) {
  Block block = handBuiltBlock(distinctDraws(222));
  GetParam().apply(block);
  const auto fault = findBlockFault(block);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedBlock,
    testing::Values(
        Damage{"Empty", [](Block& b) { b.clear(); }, "0 bytes long"},
        Damage{"ShorterThan208Draws", [](Block& b) { b.resize(2085); }, "2085 bytes long"},
        Damage{"OneByteShort", [](Block& b) { b.pop_back(); }, "take 2156"},
        Damage{"OneByteLong", [](Block& b) { b.push_back(1); }, "take 2156"},
        Damage{"RingIndexZero", [](Block& b) { b[0] = 0; }, "ring index is 0"},
        Damage{"RingIndexPastTheRing", [](Block& b) { b[0] = 209; }, "ring index is 209"},
        Damage{"FewerThan208Draws", [](Block& b) { b[1] = 0; }, "give 14 draws"},
        Damage{"MoreDrawsThanTheCalendarDates", [](Block& b) { b[1] = 255; }, "give 53054 draws"},
        Damage{"CountersDisagreeWithTheLength", [](Block& b) { b[0] = 15; }, "223 draws take 2161"},
        Damage{"Filler", [](Block& b) { b[1045] = 7; }, "filler byte is 7"},
        Damage{"NumberZero", [](Block& b) { b[1046 + 5 * 3] = 0; },
               "draw 3: 0 is not a lottery number"},
        Damage{"NumberAboveThirty", [](Block& b) { b[1046 + 5 * 221 + 4] = 31; },
               "draw 221: 31 is not a lottery number"},
        Damage{"RepeatedNumber", [](Block& b) { b[1046 + 5 * 7 + 1] = b[1046 + 5 * 7]; },
               "draw 7:"},
        Damage{"RingSlotDisagrees",
               [](Block& b) { std::swap(b[5 * 15], b[5 * 16]); },  // slot 15 holds draw 14
               "ring slot 15 does not hold draw 14"},
        Damage{"ArchiveEntryDisagrees",
               [](Block& b) {
                 putDraw(b, 1046 + 5 * 221, {26, 27, 28, 29, 30});
               },
               "ring slot 14 does not hold draw 221"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace history
