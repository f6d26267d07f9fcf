#pragma once

#include <array>
#include <cstdint>

#include "history/draw_history.h"

namespace history {

// How often each lottery number occurs, indexed by the number; entry 0 belongs to no number.
using NumberCounts = std::array<std::int16_t, 31>;

// Counts over recent rows firstRow..lastRow; nothing when firstRow > lastRow (e.g. from
// spanStartRow[6]).
NumberCounts countRecentRows(const DrawHistory& history, int firstRow, int lastRow);
// Counts over archive indices firstIndex..lastIndex.
NumberCounts countArchive(const DrawHistory& history, int firstIndex, int lastIndex);

}  // namespace history
