#pragma once

#include <string>

#include "history/draw_history.h"
#include "history/history_file.h"

namespace history {

// The outcome of saving an entry into the history file.
struct EntrySave {
  enum class Outcome { Saved, ChangedOutside, Failed };

  Outcome outcome;
  // Saved: the history with the entry, as the file now holds it. ChangedOutside: the history the
  // file holds, written by another program; the entry is not in it. Failed: the history as it was.
  DrawHistory history;
  // ChangedOutside and Failed: why nothing was saved, for the user.
  std::string message;
};

// Stores the entry of recent row `row` (1..208 corrects a draw, 209 adds the next) into `asRead`,
// the history as this program last read or saved the file, and saves the result, all under the
// file's lock. When the file no longer holds `asRead` (another writer saved since), nothing is
// saved and the file's history is handed back, so that a save never undoes another one.
EntrySave saveEntry(const HistoryFile& file, const DrawHistory& asRead, int row,
                    const Draw& numbers);

}  // namespace history
