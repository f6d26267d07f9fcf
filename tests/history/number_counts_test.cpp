#include "history/number_counts.h"

#include <gtest/gtest.h>

#include "history/shipped_history.h"

namespace history {
namespace {

// The count of each number over archive indices first..last, one draw at a time.
NumberCounts countedOneByOne(const DrawHistory& history, int first, int last) {
  NumberCounts counts{};
  for (int index = first; index <= last; ++index)
    for (std::uint8_t number : history.archiveEntry(index))
      ++counts[number];
  return counts;
}

TEST(CountArchive, CountsEveryDrawOfTheRangeWhateverItsLength) {
  const DrawHistory shipped = shippedHistory();
  struct Range {
    int first, last;
  };
  // Lengths 1, 2, odd and even, the whole archive, and ranges at both ends.
  for (const Range r : {Range{0, 0}, Range{0, 1}, Range{5, 9}, Range{5, 10}, Range{0, 221},
                        Range{1, 221}, Range{221, 221}, Range{14, 221}})
    EXPECT_EQ(countArchive(shipped, r.first, r.last), countedOneByOne(shipped, r.first, r.last))
        << r.first << ".." << r.last;
  EXPECT_EQ(countArchive(shipped, 10, 9), NumberCounts{});
  EXPECT_THROW(countArchive(shipped, 0, 222), std::out_of_range);
  EXPECT_THROW(countArchive(shipped, -1, 3), std::out_of_range);
}

}  // namespace
}  // namespace history
