#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/draw.h"
#include "history/draw_calendar.h"
#include "history/span_tables.h"

namespace history {

// The persisted form of the history, byte by byte:
//   0        ringIndex: the ring slot (1..208) that holds the newest draw
//   1        ringWraps: how often the ring has wrapped, (draw count - 1) div 208
//   2..4     spare, never read
//   5s..5s+4 ring slot s = 1..208: the draw with archive index i lives in slot (i mod 208) + 1
//   1045     filler, 0
//   1046+5i  archive entry i = 0..draw count - 1, oldest first; the block ends after the last
namespace block_layout {
inline constexpr std::size_t RingIndex = 0;
inline constexpr std::size_t RingWraps = 1;
inline constexpr std::size_t Spare = 2;
inline constexpr std::size_t Filler = 1045;
inline constexpr std::size_t Archive = 1046;
inline constexpr std::size_t ringSlot(int slot) {
  return 5 * static_cast<std::size_t>(slot);
}
inline constexpr std::size_t archiveEntry(int index) {
  return Archive + 5 * static_cast<std::size_t>(index);
}
}  // namespace block_layout

// What the spare bytes hold in every block this program writes, as in the shipped data.
inline constexpr std::array<std::uint8_t, 3> SpareBytes{15, 17, 28};

// A history holds at least the 208 draws that the views read, and at most as many as the
// calendar can date (the draw count is also a signed 16-bit integer and ringWraps a byte).
inline constexpr int MinDrawCount = RecentRows;
inline constexpr int MaxDrawCount = LastServedIndex + 1;
static_assert(MaxDrawCount <= INT16_MAX && (MaxDrawCount - 1) / RingSlots <= UINT8_MAX);

constexpr std::size_t blockSize(int drawCount) {
  return block_layout::archiveEntry(drawCount);
}

// The archive index of the draw in ring slot `slot` (1..208) of a history of drawCount draws: the
// newest draw whose index i satisfies (i mod 208) + 1 = slot.
constexpr int ringSlotIndex(int slot, int drawCount) {
  const int newestSlot = (drawCount - 1) % RingSlots + 1;
  const int back = (newestSlot - slot + RingSlots) % RingSlots;
  return drawCount - 1 - back;
}

// The five bytes of a draw at this offset of a block.
Draw drawAt(std::span<const std::uint8_t> block, std::size_t offset);
void putDraw(std::span<std::uint8_t> block, std::size_t offset, const Draw& draw);

// The first broken rule of the layout above, or nothing for a sound block: its length, its
// counters, the numbers of every draw, and the agreement of every ring slot with the archive.
std::optional<std::string> findBlockFault(std::span<const std::uint8_t> block);

// The block of a history made of these draws, oldest first. Throws std::invalid_argument when
// they are not MinDrawCount..MaxDrawCount draws of five different numbers 1..30.
std::vector<std::uint8_t> buildBlock(std::span<const Draw> archive);

}  // namespace history
