#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/calendar_day.h"
#include "history/cumulative_counts.h"
#include "history/draw.h"
#include "history/span_tables.h"

namespace history {

// The outcome of storing an entry; on refusal `error` says why and nothing was changed.
struct StoreResult {
  bool stored = false;
  std::string error;

  explicit operator bool() const { return stored; }
};

// Why these are not the days of a history of drawCount draws (one storable day a draw, strictly
// increasing), or nothing when they are.
std::optional<std::string> findDaysFault(std::span<const Day> days, int drawCount);

// The draw history: the stored block (ring and archive), the day of every draw and the recent
// table unrolled from the block. Every change goes through store(), which keeps the block, the
// archive, the days and the recent table in agreement.
class DrawHistory {
 public:
  // The start-up load of a stored block whose draws fall on the days of the drawing schedule.
  // Throws std::invalid_argument naming the first fault of a block that breaks the stored layout
  // (see findBlockFault).
  static DrawHistory load(std::vector<std::uint8_t> block);
  // The same for a block whose draws fall on these days (findDaysFault is checked too).
  static DrawHistory load(std::vector<std::uint8_t> block, std::vector<Day> days);
  // The history of these draws, oldest first, in the stored layout, on the schedule's days.
  static DrawHistory fromArchive(std::span<const Draw> archive);
  // The same on these days, one a draw, strictly increasing.
  static DrawHistory fromArchive(std::span<const Draw> archive, std::span<const Day> days);

  int drawCount() const { return static_cast<int>(archive_.size()); }
  // Recent table row 1..208 (the last 208 draws, oldest first) or 209 (five zeros: the place of
  // the next draw). Throws std::out_of_range for any other row.
  const Draw& recentRow(int row) const;
  // Every draw since the first, index 0..drawCount() - 1. Throws std::out_of_range otherwise.
  const Draw& archiveEntry(int index) const;
  // The archive index of recent row 1..209.
  int archiveIndexOfRow(int row) const { return drawCount() - NewDrawRow + row; }
  // The row of the archive index (1..208 for the last draws, 209 for the next one).
  int rowOfArchiveIndex(int index) const { return index - drawCount() + NewDrawRow; }
  // How often each number was drawn in archive draws first..end - 1 (nothing when end <= first),
  // from running totals kept at every 64th draw: constant time, however long the history.
  // Throws std::out_of_range unless 0 <= first and end <= drawCount().
  NumberCounts countsBetween(int first, int end) const;
  // The day of draw 0..drawCount() - 1. Throws std::out_of_range otherwise.
  Day dayOf(int index) const;
  DrawDate dateOf(int index) const { return drawDateOf(dayOf(index)); }
  Day newestDay() const { return days_.back(); }
  // Every draw's day, oldest first.
  std::span<const Day> days() const { return days_; }
  // The index of the draw stored on `day`, if one is.
  std::optional<int> indexOn(Day day) const;
  std::uint8_t ringIndex() const;
  std::uint8_t ringWraps() const;
  // The stored bytes, as they are persisted.
  const std::vector<std::uint8_t>& block() const { return block_; }
  // Names what the history holds: a copy keeps its original's, while every history built and
  // every stored entry gets one never given before. Equal revisions thus mean equal draws, so a
  // window can keep figures of the history until its revision changes.
  std::uint64_t revision() const { return revision_; }

  // Stores an entry: row 1..208 changes that stored draw, row 209 adds the next draw, which then
  // becomes row 208, on the day after the newest that falls on a weekday of the draws of the
  // newest eight weeks. Refuses numbers that are not five different values 1..30, any other row,
  // and an addition to a full history or past the last storable day.
  StoreResult store(int row, const Draw& numbers);
  // The same, a new draw (row 209) stored on `day`, which must come after the newest draw's.
  StoreResult store(int row, const Draw& numbers, Day day);

  // The history without its `count` newest draws, every other draw on its own day. Throws
  // std::invalid_argument when fewer than MinDrawCount would be left.
  DrawHistory withoutNewest(int count) const;

  bool operator==(const DrawHistory& other) const {
    return block_ == other.block_ && days_ == other.days_;
  }

 private:
  DrawHistory(std::vector<std::uint8_t> block, std::vector<Day> days);
  void unrollRing();
  void change(int row, const Draw& numbers);
  void add(const Draw& numbers, Day day);

  std::vector<std::uint8_t> block_;
  std::vector<Day> days_;
  std::vector<Draw> archive_;
  CumulativeCounts totals_;
  std::array<Draw, NewDrawRow + 1> recent_{};  // index 0 unused
  std::uint64_t revision_;
};

}  // namespace history
