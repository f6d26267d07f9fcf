#include "history/draw_history.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "history/lottery_days.h"
#include "history/stored_draw_block.h"

namespace history {

namespace {

// Revisions are handed out by every thread from one count.
std::uint64_t newRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::vector<Day> scheduleDays(int drawCount) {
  std::vector<Day> days(static_cast<std::size_t>(drawCount));
  for (int i = 0; i < drawCount; ++i)
    days[static_cast<std::size_t>(i)] = scheduleDay(i);
  return days;
}

int drawCountOf(std::span<const std::uint8_t> block) {
  return block[block_layout::RingWraps] * RingSlots + block[block_layout::RingIndex];
}

}  // namespace

std::optional<std::string> findDaysFault(std::span<const Day> days, int drawCount) {
  if (days.size() != static_cast<std::size_t>(drawCount))
    return std::to_string(days.size()) + " dates for " + std::to_string(drawCount) + " draws";
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (!isStorableDay(days[i]))
      return "draw " + std::to_string(i) + " is dated " + isoDay(days[i]) + ", not within " +
             isoDay(FirstStorableDay) + ".." + isoDay(LastStorableDay);
    if (i > 0 && days[i] <= days[i - 1])
      return "draw " + std::to_string(i) + " is dated " + isoDay(days[i]) +
             ", not after the date of draw " + std::to_string(i - 1) + ", " + isoDay(days[i - 1]);
  }
  return std::nullopt;
}

DrawHistory DrawHistory::load(std::vector<std::uint8_t> block) {
  if (auto fault = findBlockFault(block))
    throw std::invalid_argument("not a stored draw history: " + *fault);
  std::vector<Day> days = scheduleDays(drawCountOf(block));
  return DrawHistory(std::move(block), std::move(days));
}

DrawHistory DrawHistory::load(std::vector<std::uint8_t> block, std::vector<Day> days) {
  if (auto fault = findBlockFault(block))
    throw std::invalid_argument("not a stored draw history: " + *fault);
  if (auto fault = findDaysFault(days, drawCountOf(block)))
    throw std::invalid_argument("not a stored draw history: " + *fault);
  return DrawHistory(std::move(block), std::move(days));
}

DrawHistory DrawHistory::fromArchive(std::span<const Draw> archive) {
  std::vector<std::uint8_t> block = buildBlock(archive);
  return DrawHistory(std::move(block), scheduleDays(static_cast<int>(archive.size())));
}

DrawHistory DrawHistory::fromArchive(std::span<const Draw> archive, std::span<const Day> days) {
  if (auto fault = findDaysFault(days, static_cast<int>(archive.size())))
    throw std::invalid_argument(*fault);
  return DrawHistory(buildBlock(archive), std::vector<Day>(days.begin(), days.end()));
}

DrawHistory::DrawHistory(std::vector<std::uint8_t> block, std::vector<Day> days)
    : block_(std::move(block)), days_(std::move(days)), revision_(newRevision()) {
  const int drawCount = drawCountOf(block_);
  archive_.resize(static_cast<std::size_t>(drawCount));
  for (int i = 0; i < drawCount; ++i)
    archive_[static_cast<std::size_t>(i)] = drawAt(block_, block_layout::archiveEntry(i));
  totals_ = CumulativeCounts(archive_);
  unrollRing();
}

std::uint8_t DrawHistory::ringIndex() const {
  return block_[block_layout::RingIndex];
}
std::uint8_t DrawHistory::ringWraps() const {
  return block_[block_layout::RingWraps];
}

// Row 1 receives the slot after ringIndex (the oldest draw in the ring), row 208 slot ringIndex.
void DrawHistory::unrollRing() {
  int slot = ringIndex();
  for (int row = 1; row <= RecentRows; ++row) {
    slot = slot % RingSlots + 1;
    recent_[static_cast<std::size_t>(row)] = drawAt(block_, block_layout::ringSlot(slot));
  }
  recent_[NewDrawRow] = Draw{};
}

const Draw& DrawHistory::recentRow(int row) const {
  if (row < 1 || row > NewDrawRow)
    throw std::out_of_range("recent row " + std::to_string(row) + " is not 1..209");
  return recent_[static_cast<std::size_t>(row)];
}

const Draw& DrawHistory::archiveEntry(int index) const {
  if (index < 0 || index >= drawCount())
    throw std::out_of_range("archive index " + std::to_string(index) + " is not 0.." +
                            std::to_string(drawCount() - 1));
  return archive_[static_cast<std::size_t>(index)];
}

NumberCounts DrawHistory::countsBetween(int first, int end) const {
  if (first < 0 || end > drawCount())
    throw std::out_of_range("archive draws " + std::to_string(first) + ".." +
                            std::to_string(end - 1) + " are not within 0.." +
                            std::to_string(drawCount() - 1));
  if (end <= first)
    return {};
  return totals_.between(archive_, first, end);
}

DrawHistory DrawHistory::withoutNewest(int count) const {
  const auto kept = static_cast<std::size_t>(std::max(drawCount() - count, 0));
  return fromArchive(std::span(archive_).first(kept), std::span(days_).first(kept));
}

Day DrawHistory::dayOf(int index) const {
  if (index < 0 || index >= drawCount())
    throw std::out_of_range("archive index " + std::to_string(index) + " is not 0.." +
                            std::to_string(drawCount() - 1));
  return days_[static_cast<std::size_t>(index)];
}

std::optional<int> DrawHistory::indexOn(Day day) const {
  const auto found = std::lower_bound(days_.begin(), days_.end(), day);
  if (found == days_.end() || *found != day)
    return std::nullopt;
  return static_cast<int>(found - days_.begin());
}

StoreResult DrawHistory::store(int row, const Draw& numbers) {
  return store(row, numbers, nextLotteryDay(newestDay(), weekdaysOfNewestWeeks(days_)));
}

StoreResult DrawHistory::store(int row, const Draw& numbers, Day day) {
  if (auto fault = findDrawFault(numbers))
    return {false, *fault};
  if (row >= 1 && row <= RecentRows) {
    change(row, numbers);
    return {true, {}};
  }
  if (row != NewDrawRow)
    return {false, "an entry goes into recent row 1..209, not " + std::to_string(row)};
  if (drawCount() >= MaxDrawCount)
    return {false, "the history is full: it holds " + std::to_string(MaxDrawCount) +
                       " draws, the most it can hold"};
  if (day <= newestDay())
    return {false, "the new draw's date " + isoDay(day) + " is not after " + isoDay(newestDay()) +
                       ", the date of the newest draw"};
  if (day > LastStorableDay)
    return {false, "the new draw's date " + isoDay(day) + " is after " + isoDay(LastStorableDay) +
                       ", the last date a draw may have"};
  add(numbers, day);
  return {true, {}};
}

void DrawHistory::change(int row, const Draw& numbers) {
  const int index = archiveIndexOfRow(row);
  totals_.changed(index, archive_[static_cast<std::size_t>(index)], numbers);
  archive_[static_cast<std::size_t>(index)] = numbers;
  putDraw(block_, block_layout::archiveEntry(index), numbers);
  putDraw(block_, block_layout::ringSlot(index % RingSlots + 1), numbers);
  recent_[static_cast<std::size_t>(row)] = numbers;
  revision_ = newRevision();
}

void DrawHistory::add(const Draw& numbers, Day day) {
  const int index = drawCount();
  archive_.push_back(numbers);
  days_.push_back(day);
  totals_.added(archive_);
  block_.resize(blockSize(index + 1));
  putDraw(block_, block_layout::archiveEntry(index), numbers);
  const int slot = index % RingSlots + 1;
  putDraw(block_, block_layout::ringSlot(slot), numbers);
  block_[block_layout::RingIndex] = static_cast<std::uint8_t>(slot);
  block_[block_layout::RingWraps] = static_cast<std::uint8_t>(index / RingSlots);
  std::copy(recent_.begin() + 2, recent_.begin() + RecentRows + 1, recent_.begin() + 1);
  recent_[RecentRows] = numbers;
  revision_ = newRevision();
}

}  // namespace history
