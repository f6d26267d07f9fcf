#include "views/analysis/skipping_habit.h"

#include <algorithm>

namespace views {

int spanDrawCount(const history::DrawHistory& history, int drawsToTest) {
  if (drawsToTest == AllDrawsSpan)
    return history.drawCount();
  return history::spanLength.at(static_cast<std::size_t>(drawsToTest));
}

SkipCounts CountSkips(const history::DrawHistory& history, int testedNumber, int drawsToTest) {
  SkipCounts counts{};
  const auto addGap = [&counts](int gap) { ++counts[static_cast<std::size_t>(std::min(gap, 99))]; };
  const int drawCount = history.drawCount();
  const int firstCounted = drawCount - spanDrawCount(history, drawsToTest);
  // The archive index just after the number's last draw so far: the gap before its next draw
  // is measured from there.
  int lastPosition = 0;
  for (int i = 0; i < drawCount; ++i) {
    const history::Draw& draw = history.archiveEntry(i);
    if (std::find(draw.begin(), draw.end(), testedNumber) == draw.end())
      continue;
    if (i >= firstCounted)
      addGap(i - lastPosition);
    lastPosition = i + 1;
  }
  if (lastPosition < drawCount)
    addGap(drawCount - lastPosition);
  return counts;
}

}  // namespace views
