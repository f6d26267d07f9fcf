#include "history/stored_draw_block.h"

#include <algorithm>
#include <stdexcept>

namespace history {

Draw drawAt(std::span<const std::uint8_t> block, std::size_t offset) {
  Draw draw;
  std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), draw.size(), draw.begin());
  return draw;
}

void putDraw(std::span<std::uint8_t> block, std::size_t offset, const Draw& draw) {
  std::copy(draw.begin(), draw.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::optional<std::string> findBlockFault(std::span<const std::uint8_t> block) {
  using namespace block_layout;
  if (block.size() < blockSize(MinDrawCount))
    return "it is " + std::to_string(block.size()) + " bytes long; a history of at least " +
           std::to_string(MinDrawCount) + " draws takes " +
           std::to_string(blockSize(MinDrawCount)) + " or more";
  const int ringIndex = block[RingIndex];
  const int ringWraps = block[RingWraps];
  if (ringIndex < 1 || ringIndex > RingSlots)
    return "its ring index is " + std::to_string(ringIndex) + ", not 1..208";
  const int drawCount = ringWraps * RingSlots + ringIndex;
  if (drawCount < MinDrawCount || drawCount > MaxDrawCount)
    return "its counters give " + std::to_string(drawCount) + " draws, not " +
           std::to_string(MinDrawCount) + ".." + std::to_string(MaxDrawCount);
  if (block.size() != blockSize(drawCount))
    return "it is " + std::to_string(block.size()) + " bytes long, but its " +
           std::to_string(drawCount) + " draws take " + std::to_string(blockSize(drawCount));
  if (block[Filler] != 0)
    return "its filler byte is " + std::to_string(block[Filler]) + ", not 0";
  for (int i = 0; i < drawCount; ++i)
    if (auto fault = findDrawFault(drawAt(block, archiveEntry(i))))
      return "draw " + std::to_string(i) + ": " + *fault;
  for (int slot = 1; slot <= RingSlots; ++slot) {
    const int index = ringSlotIndex(slot, drawCount);
    if (drawAt(block, ringSlot(slot)) != drawAt(block, archiveEntry(index)))
      return "ring slot " + std::to_string(slot) + " does not hold draw " + std::to_string(index);
  }
  return std::nullopt;
}

std::vector<std::uint8_t> buildBlock(std::span<const Draw> archive) {
  if (archive.size() < MinDrawCount || archive.size() > MaxDrawCount)
    throw std::invalid_argument("a history holds " + std::to_string(MinDrawCount) + ".." +
                                std::to_string(MaxDrawCount) + " draws, not " +
                                std::to_string(archive.size()));
  const int drawCount = static_cast<int>(archive.size());
  using namespace block_layout;
  std::vector<std::uint8_t> block(blockSize(drawCount), 0);
  block[RingIndex] = static_cast<std::uint8_t>((drawCount - 1) % RingSlots + 1);
  block[RingWraps] = static_cast<std::uint8_t>((drawCount - 1) / RingSlots);
  std::copy(SpareBytes.begin(), SpareBytes.end(), block.begin() + Spare);
  for (int i = 0; i < drawCount; ++i) {
    const Draw& draw = archive[static_cast<std::size_t>(i)];
    if (auto fault = findDrawFault(draw))
      throw std::invalid_argument("draw " + std::to_string(i) + ": " + *fault);
    putDraw(block, archiveEntry(i), draw);
    // Later draws overwrite earlier ones, so each slot ends with the newest draw of its class.
    putDraw(block, ringSlot(i % RingSlots + 1), draw);
  }
  return block;
}

}  // namespace history
