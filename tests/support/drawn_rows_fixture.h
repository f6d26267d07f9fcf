#pragma once

#include <algorithm>
#include <vector>

#include "history/draw_history.h"

namespace test_support {

// A history of exactly 208 draws (recent row r is draw r) in which `number` is drawn in the
// given recent rows only; every other row holds five numbers far from it.
inline history::DrawHistory historyWithNumberInRows(int number, const std::vector<int>& rows) {
  const auto n = static_cast<std::uint8_t>(number);
  const history::Draw without =
      number <= 15 ? history::Draw{16, 17, 18, 19, 20} : history::Draw{1, 2, 3, 4, 5};
  const history::Draw with =
      number <= 15 ? history::Draw{n, 21, 22, 23, 24} : history::Draw{6, 7, 8, 9, n};
  std::vector<history::Draw> draws(208, without);
  for (int row : rows)
    draws[static_cast<std::size_t>(row - 1)] = with;
  for (history::Draw& d : draws)
    std::sort(d.begin(), d.end());
  return history::DrawHistory::fromArchive(draws);
}

}  // namespace test_support
