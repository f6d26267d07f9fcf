#pragma once

#include <map>
#include <vector>

#include "history/draw_history.h"

namespace test_support {

// A history of exactly 208 draws, so that recent row r is draw r - 1: `filler` in every row but
// the rows given.
inline history::DrawHistory historyWithRows(const history::Draw& filler,
                                            const std::map<int, history::Draw>& rows) {
  std::vector<history::Draw> draws(history::RecentRows, filler);
  for (const auto& [row, draw] : rows)
    draws[static_cast<std::size_t>(row - 1)] = draw;
  return history::DrawHistory::fromArchive(draws);
}

}  // namespace test_support
