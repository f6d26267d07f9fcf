#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <vector>

#include "history/draw.h"
#include "history/draw_history.h"

namespace history {

// Failure messages show a history by its size and newest draw rather than its bytes.
inline void PrintTo(const DrawHistory& history, std::ostream* out) {
  *out << history.drawCount() << " draws, newest " << drawText(history.recentRow(208));
}

}  // namespace history

namespace history::testing_support {

// `count` different sorted draws, the same for the same seed, so that a row or slot taken from
// the wrong place shows.
inline std::vector<Draw> distinctDraws(int count, unsigned seed = 1) {
  std::mt19937 engine(seed);
  std::set<Draw> seen;
  std::vector<Draw> draws;
  while (static_cast<int>(draws.size()) < count) {
    std::vector<std::uint8_t> pool;
    for (std::uint8_t n = 1; n <= 30; ++n)
      pool.push_back(n);
    std::shuffle(pool.begin(), pool.end(), engine);
    Draw draw;
    std::copy_n(pool.begin(), 5, draw.begin());
    std::sort(draw.begin(), draw.end());
    if (seen.insert(draw).second)
      draws.push_back(draw);
  }
  return draws;
}

// The stored block of these draws, laid out byte by byte: counters, spare bytes 15, 17, 28, ring
// slot s at 5s holding the newest draw i with (i mod 208) + 1 = s, filler 0 at 1045, archive
// from 1046.
inline std::vector<std::uint8_t> handBuiltBlock(const std::vector<Draw>& archive) {
  const int count = static_cast<int>(archive.size());
  std::vector<std::uint8_t> block(1046 + 5 * archive.size(), 0);
  block[0] = static_cast<std::uint8_t>((count - 1) % 208 + 1);
  block[1] = static_cast<std::uint8_t>((count - 1) / 208);
  block[2] = 15;
  block[3] = 17;
  block[4] = 28;
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < 5; ++c) {
      const std::uint8_t n = archive[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
      block[static_cast<std::size_t>(1046 + 5 * i + c)] = n;
      block[static_cast<std::size_t>(5 * (i % 208 + 1) + c)] = n;
    }
  return block;
}

// Ring slot 1..208 of a block.
inline Draw slotOf(const std::vector<std::uint8_t>& block, int slot) {
  Draw draw;
  std::copy_n(block.begin() + 5 * slot, 5, draw.begin());
  return draw;
}

}  // namespace history::testing_support
