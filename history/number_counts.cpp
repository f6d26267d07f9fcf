#include "history/number_counts.h"

namespace history {

namespace {
void countDraw(NumberCounts& counts, const Draw& draw) {
  for (std::uint8_t number : draw)
    ++counts[number];
}
}  // namespace

NumberCounts countRecentRows(const DrawHistory& history, int firstRow, int lastRow) {
  NumberCounts counts{};
  for (int row = firstRow; row <= lastRow; ++row)
    countDraw(counts, history.recentRow(row));
  return counts;
}

NumberCounts countArchive(const DrawHistory& history, int firstIndex, int lastIndex) {
  NumberCounts counts{};
  for (int index = firstIndex; index <= lastIndex; ++index)
    countDraw(counts, history.archiveEntry(index));
  return counts;
}

}  // namespace history
