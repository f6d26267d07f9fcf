#include "program/history_savers.h"

#include <utility>

namespace program {

app::HistorySaver fileSaver(history::HistoryFile file) {
  return [file = std::move(file)](const history::DrawHistory& asRead, int row,
                                  const history::Draw& numbers) {
    return history::saveEntry(file, asRead, row, numbers);
  };
}

app::HistorySaver readOnlySaver() {
  return [](const history::DrawHistory& asRead, int, const history::Draw&) {
    return history::EntrySave{
        history::EntrySave::Outcome::Failed, asRead,
        "The entry was not saved: the shipped history is read-only for this run."};
  };
}

}  // namespace program
