#include "history/entry_save.h"

#include <exception>

namespace history {

EntrySave saveEntry(const HistoryFile& file, const DrawHistory& asRead, int row,
                    const Draw& numbers) {
  try {
    const HistoryFileLock lock = file.lock();
    LoadedHistory current = file.load();
    // A file that cannot be read, or was damaged and is now kept aside: nothing to build on.
    if (!current.message.empty())
      return {EntrySave::Outcome::Failed, asRead,
              "The entry was not saved: " + current.message + "."};
    if (current.history != asRead)
      return {EntrySave::Outcome::ChangedOutside, std::move(current.history),
              "The history file " + file.path().string() +
                  " was changed by another program since it was read, so the entry was not "
                  "saved."};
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
