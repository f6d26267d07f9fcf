#pragma once

#include <map>
#include <vector>

#include "history/draw_history.h"
#include "tests/support/recent_rows_fixture.h"

namespace test_support {

// A history of exactly 208 draws (recent row r is draw r - 1) in which `number` is drawn in the
// given recent rows only; every other row holds five numbers far from it.
inline history::DrawHistory historyWithNumberInRows(int number, const std::vector<int>& rows) {
  const auto n = static_cast<std::uint8_t>(number);
  const history::Draw without =
      number <= 15 ? history::Draw{16, 17, 18, 19, 20} : history::Draw{1, 2, 3, 4, 5};
  const history::Draw with =
      number <= 15 ? history::Draw{n, 21, 22, 23, 24} : history::Draw{6, 7, 8, 9, n};
  std::map<int, history::Draw> drawnRows;
  for (int row : rows)
    drawnRows[row] = with;
  return historyWithRows(without, drawnRows);
}

}  // namespace test_support
