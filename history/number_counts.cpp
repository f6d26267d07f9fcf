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
  if (firstIndex > lastIndex)
    return counts;
  // The archive is contiguous: both ends checked once, then the draws read in a row. Two tables
  // of the alternate draws keep the increments of one number in consecutive draws apart.
  const Draw* draw = &history.archiveEntry(firstIndex);
  const Draw* const end = &history.archiveEntry(lastIndex) + 1;
  std::array<std::array<std::int32_t, 31>, 2> halves{};
  for (; end - draw >= 2; draw += 2)
    for (std::size_t c = 0; c < 5; ++c) {
      ++halves[0][draw[0][c]];
      ++halves[1][draw[1][c]];
    }
  if (draw != end)
    for (std::uint8_t number : *draw)
      ++halves[0][number];
  for (std::size_t n = 0; n < counts.size(); ++n)
    counts[n] = static_cast<std::int16_t>(halves[0][n] + halves[1][n]);
  return counts;
}

}  // namespace history
