#include "history/entry_save.h"

#include <exception>

namespace history {

EntrySave saveEntry(const HistoryFile& file, const DrawHistory& asRead, int row,
                    const Draw& numbers) {
  try {
    const HistoryFileLock lock = file.lock();
    LoadedHistory current = file.load();
    if (current.history != asRead) {
      std::string message = "The history file " + file.path().string() +
                            " was changed by another program since it was read, so the entry "
                            "was not saved. The history has been read again.";
      if (!current.message.empty())
        message += " " + current.message + ".";
      return {EntrySave::Outcome::ChangedOutside, std::move(current.history), std::move(message)};
    }
    DrawHistory changed = asRead;
    if (const StoreResult stored = changed.store(row, numbers); !stored)
      return {EntrySave::Outcome::Failed, asRead, "The entry was not saved: " + stored.error + "."};
    file.save(changed);
    return {EntrySave::Outcome::Saved, std::move(changed), {}};
  } catch (const std::exception& e) {
    return {EntrySave::Outcome::Failed, asRead,
            std::string("The entry was not saved: ") + e.what() + "."};
  }
}

}  // namespace history
