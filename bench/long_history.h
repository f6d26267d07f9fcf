#pragma once

#include <vector>

#include "history/draw_calendar.h"
#include "history/draw_history.h"

namespace bench_support {

// The longest history the calendar can date (18 808 draws), of draws that cycle through
// every number.
inline history::DrawHistory longestHistory() {
  std::vector<history::Draw> draws(history::LastServedIndex + 1);
  for (std::size_t k = 0; k < draws.size(); ++k)
    for (std::size_t c = 0; c < 5; ++c)
      draws[k][c] = static_cast<std::uint8_t>(1 + (k * 7 + c * 6) % 30);
  return history::DrawHistory::fromArchive(draws);
}

}  // namespace bench_support
